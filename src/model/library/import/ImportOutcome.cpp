/*
 * Converts between a picked file's path and the url it is kept under.
 */
#include "library/import/ImportOutcome.h"

#include <system_error>

namespace {
constexpr std::string_view kFileScheme = "file://";
}

std::string MakeLocalSongUrl(const std::string& path) {
    return std::string(kFileScheme) + path;
}

std::string GetLocalSongPath(const std::string& url) {
    return url.starts_with(kFileScheme) ? url.substr(kFileScheme.size()) : url;
}

std::string GetAbsoluteSongPath(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    // Normalising works on the text alone: "/a/./b/../c.mp3" becomes "/a/c.mp3". If absolute
    // fails, the path as given is normalised instead.
    return (error ? file : absolute).lexically_normal().string();
}

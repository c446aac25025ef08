/*
 * Finds the user's home, music and downloads folders. The last two share GetUserFolder, which
 * reads user-dirs.dirs, has ParseUserDir pick one name out of its text, and falls back step by
 * step when that yields no existing folder. Environment and disk are read anew on each call;
 * nothing is cached.
 */
#include "platform/os/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace platform {
namespace {

// Carriage returns are stripped as well, so a file with CRLF line ends parses the same.
std::string_view Trim(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    const size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// The quoted value with its escapes undone; nullopt when it is not one quoted string.
std::optional<std::string> Unquote(std::string_view value) {
    // The size check keeps a lone quote character from serving as both the opening and the closing
    // one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < value.size(); ++i) {
        // An escaped character is copied without being examined, so "a\"b" yields a"b, while a
        // bare quote in the middle refuses the whole value.
        if (value[i] == '\\' && i + 2 < value.size())
            ++i;
        else if (value[i] == '"')
            return std::nullopt;
        out += value[i];
    }
    return out;
}

// The error_code overload turns an unreadable path into false instead of an exception.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}

}  // namespace

std::optional<std::filesystem::path> ParseUserDir(std::string_view text, std::string_view name,
                                                  const std::filesystem::path& home) {
    // Kept until the end of the text, so a later usable assignment replaces it, while a malformed
    // later one leaves it alone.
    std::optional<std::filesystem::path> found;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(start, end - start));
        // Advanced before any of the checks below, so that each continue still moves to the next
        // line. After the last line start passes the text's size and the loop ends.
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || Trim(line.substr(0, equals)) != name)
            continue;
        const std::optional<std::string> value = Unquote(Trim(line.substr(equals + 1)));
        if (!value)
            continue;
        constexpr std::string_view kHome = "$HOME";
        if (std::string_view(*value).starts_with(kHome)) {
            const std::string rest = value->substr(kHome.size());
            // $HOME must be a whole path component: "$HOMEwork/Music" leaves "work/Music" here and
            // is skipped.
            if (!rest.empty() && rest.front() != '/')
                continue;
            if (home.empty())
                continue;
            // The leading slash is cut off because appending an absolute path would replace home:
            // with home /home/u, "$HOME/Music" leaves "/Music" and becomes /home/u/Music.
            found = (rest.size() <= 1 ? home : home / rest.substr(1)).lexically_normal();
        } else if (!value->empty() && value->front() == '/') {
            found = std::filesystem::path(*value).lexically_normal();
        }
    }
    return found;
}

std::filesystem::path GetHomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* result = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result && result->pw_dir)
        return result->pw_dir;
    return {};
}

namespace {

// The user-dirs file's folder `name` when it exists, else `fallback` under the home folder when that
// exists, else the home folder, else the working folder.
std::filesystem::path GetUserFolder(std::string_view name, const char* fallback) {
    const std::filesystem::path home = GetHomeFolder();
    std::filesystem::path config;
    // A relative $XDG_CONFIG_HOME is passed over in favour of ~/.config.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        config = xdg;
    else if (!home.empty())
        config = home / ".config";
    if (!config.empty()) {
        // A missing file needs no check of its own: the text stays empty, no assignment is found,
        // and the fallbacks below apply.
        std::ifstream in(config / "user-dirs.dirs");
        std::ostringstream text;
        text << in.rdbuf();
        if (std::optional<std::filesystem::path> folder = ParseUserDir(text.str(), name, home);
            folder && IsFolder(*folder))
            return *folder;
    }
    if (fallback && !home.empty() && IsFolder(home / fallback))
        return home / fallback;
    if (IsFolder(home))
        return home;
    std::error_code error;
    // Returns an empty path, without throwing, if even the working folder cannot be read.
    return std::filesystem::current_path(error);
}

}  // namespace

std::filesystem::path GetMusicFolder() {
    // With no fallback name, a missing setting leads straight to the home folder; ~/Music is not
    // tried.
    return GetUserFolder("XDG_MUSIC_DIR", nullptr);
}

std::filesystem::path GetDownloadsFolder() {
    return GetUserFolder("XDG_DOWNLOAD_DIR", "Downloads");
}

}  // namespace platform

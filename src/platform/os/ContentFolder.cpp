/*
 * Finds the content folder by testing a short list of places for a marker file. One function
 * gathers the facts from the process and the other applies the rules to them, reaching the disk
 * only through the predicate it is given.
 */
#include "platform/os/ContentFolder.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;

std::optional<fs::path> ChooseContentFolder(const ContentFolderSources& sources, const std::string& marker,
                                            const std::function<bool(const fs::path&)>& exists) {
    if (!sources.contentVariable.empty())
        return fs::path(sources.contentVariable).lexically_normal();
    std::vector<fs::path> candidates;
    if (!sources.executableFolder.empty()) {
        candidates.push_back(sources.executableFolder / "content");
        // For a program in /usr/bin this is /usr/bin/../share/tarvelle/content, returned as
        // /usr/share/tarvelle/content.
        candidates.push_back(sources.executableFolder / ".." / "share" / "tarvelle" / "content");
    }
    if (!sources.sourceFolder.empty())
        candidates.push_back(sources.sourceFolder / "content");
    for (const fs::path& candidate : candidates) {
        if (exists(candidate / marker))
            return candidate.lexically_normal();
    }
    return std::nullopt;
}

std::optional<fs::path> ResolveContentFolder(const fs::path& sourceFolder, const std::string& marker) {
    ContentFolderSources sources;
    // The null check matters, since a std::string cannot be assigned from a null pointer.
    if (const char* variable = std::getenv("TARVELLE_CONTENT"))
        sources.contentVariable = variable;
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read the folder stays empty, which drops both candidates built on it.
    if (!ec)
        sources.executableFolder = executable.parent_path();
    sources.sourceFolder = sourceFolder;
    return ChooseContentFolder(sources, marker, [](const fs::path& file) {
        std::error_code error;
        return fs::is_regular_file(file, error);
    });
}

}  // namespace platform

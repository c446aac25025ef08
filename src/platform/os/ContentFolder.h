#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// Where the game's authored content (the catalogue and its charts) is, from what the environment
// says. Pure, so the rules can be tested.
struct ContentFolderSources {
    std::string contentVariable;             // $TARVELLE_CONTENT, empty when unset
    std::filesystem::path executableFolder;  // folder of the running program, empty when unknown
    std::filesystem::path sourceFolder;      // the source tree the program was built from
};

// The first of these that holds `marker` (a file name such as "catalogue.json"):
//   1. $TARVELLE_CONTENT, taken as given whether or not it holds the marker, so that a wrong
//      setting shows up as a clear missing-file error instead of other content being used;
//   2. <executable folder>/content (a build tree or an unpacked archive);
//   3. <executable folder>/../share/tarvelle/content (an installed layout);
//   4. <source folder>/content (running from the build tree of a checkout).
// nullopt when none holds it. `exists` tells whether a file exists (injected for tests).
std::optional<std::filesystem::path> ChooseContentFolder(
    const ContentFolderSources& sources, const std::string& marker,
    const std::function<bool(const std::filesystem::path&)>& exists);

// ChooseContentFolder on this process: its environment, its executable (/proc/self/exe) and
// `sourceFolder`.
std::optional<std::filesystem::path> ResolveContentFolder(const std::filesystem::path& sourceFolder,
                                                          const std::string& marker);

}  // namespace platform

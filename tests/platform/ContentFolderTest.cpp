/*
 * Checks the order in which the content folder is looked for, first as a pure choice and then on
 * the real disk. ChooseContentFolder gets its candidates as strings and asks a callback whether a
 * file exists, so each table row describes a whole machine with a set of paths.
 * ResolveContentFolder then runs once against the source tree named at build time.
 */
#include "platform/os/ContentFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::ChooseContentFolder;
using platform::ContentFolderSources;

TEST(ContentFolder, VariableThenBesideTheProgramThenInstalledThenSourceTree) {
    const std::string marker = "catalogue.json";
    const struct {
        ContentFolderSources sources;
        std::set<std::string> files;  // the catalogue files that exist
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        // The variable wins even when it holds nothing, so a wrong setting is reported, not ignored.
        {{"/opt/mine/", "/usr/bin", "/src"}, {"/usr/bin/content/catalogue.json"}, "/opt/mine/"},
        {{"", "/build/x", "/src"},
         {"/build/x/content/catalogue.json", "/src/content/catalogue.json"},
         "/build/x/content"},
        {{"", "/usr/bin", "/src"},
         {"/usr/share/tarvelle/content/catalogue.json", "/src/content/catalogue.json"},
         "/usr/share/tarvelle/content"},
        {{"", "/build/x", "/src"}, {"/src/content/catalogue.json"}, "/src/content"},
        {{"", "", "/src"}, {"/src/content/catalogue.json"}, "/src/content"},
        {{"", "/build/x", "/src"}, {}, std::nullopt},
        {{"", "", ""}, {"/content/catalogue.json"}, std::nullopt},
    };
    // In the last row all sources are empty although /content/catalogue.json exists: an empty
    // source is skipped and not read as the root folder.
    for (const auto& c : cases) {
        const auto found = ChooseContentFolder(c.sources, marker, [&](const std::filesystem::path& file) {
            // Normalising first lets a candidate spelled /usr/bin/../share/tarvelle match the
            // entry written as /usr/share/tarvelle.
            return c.files.count(file.lexically_normal().string()) > 0;
        });
        EXPECT_EQ(found, c.expected) << c.sources.contentVariable << "|" << c.sources.executableFolder;
    }
}

TEST(ContentFolder, ThisBuildFindsTheSourceTreesContent) {
    const auto found = platform::ResolveContentFolder(TARVELLE_SOURCE_DIR, "catalogue.json");
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(std::filesystem::is_regular_file(*found / "catalogue.json"));
}

}  // namespace

/*
 * Covers where player data is kept and how one process claims that folder. ChooseDataFolder works
 * only on the strings it is given, plus the working directory for a relative option. The lock
 * tests use real temporary folders: Acquire creates the folder, returns an owner object or
 * nothing, and explains a refusal through the error string.
 */
#include "platform/os/DataFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "testkit/TempFolder.h"

namespace {

using platform::ChooseDataFolder;
using platform::DataFolderLock;
using platform::DataFolderSources;

TEST(DataFolder, ChosenFromOptionThenXdgThenHome) {
    const struct {
        DataFolderSources sources;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {{"/srv/game", "/xdg", "/home/ann"}, "/srv/game"},
        {{"/srv/game/../data/", "", ""}, "/srv/data/"},
        {{"", "/xdg", "/home/ann"}, "/xdg/tarvelle"},
        {{"", "", "/home/ann"}, "/home/ann/.local/share/tarvelle"},
        {{"", "relative/xdg", "/home/ann"}, "/home/ann/.local/share/tarvelle"},  // invalid, ignored
        {{"", "", ""}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChooseDataFolder(c.sources), c.expected)
            << c.sources.dataDirOption << "|" << c.sources.xdgDataHome;
    }
    // A relative option is resolved against the working directory, whereas a relative XDG value is
    // passed over for the home folder.
    EXPECT_EQ(ChooseDataFolder({"rel", "", ""}), std::filesystem::current_path() / "rel");
}

TEST(DataFolderLock, RefusesASecondHolderUntilTheFirstLetsGo) {
    testkit::TempFolder root;
    const std::filesystem::path folder = root / "not" / "yet" / "there";
    std::string error;
    std::optional<DataFolderLock> first = DataFolderLock::Acquire(folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    // Each Acquire opens the lock file anew, so a second holder in this process is refused the same
    // way a second process is.
    EXPECT_FALSE(DataFolderLock::Acquire(folder, error));
    // The holder named in the message is this very process, since `first` still owns the lock.
    EXPECT_NE(error.find("in use by another Tarvelle process (pid " + std::to_string(getpid()) + ")"),
              std::string::npos)
        << error;

    DataFolderLock moved = std::move(*first);
    first.reset();
    EXPECT_FALSE(DataFolderLock::Acquire(folder, error)) << "a moved-from lock must not let go";
    { DataFolderLock gone = std::move(moved); }
    // `gone` took the lock over and died with its block, so the folder is free again although
    // `moved` is still in scope.
    EXPECT_TRUE(DataFolderLock::Acquire(folder, error)) << error;
}

TEST(DataFolderLock, ExplainsAFolderThatCannotBeMade) {
    testkit::TempFolder root;
    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // test runs with.
    std::ofstream(root / "file") << "x";
    std::string error;
    EXPECT_FALSE(DataFolderLock::Acquire(root / "file" / "data", error));
    EXPECT_NE(error.find("cannot create the data folder"), std::string::npos) << error;
}

}  // namespace

// Where the file browser starts: the music folder of the user-dirs file, read without running
// anything.
#include <gtest/gtest.h>

#include "platform/os/UserFolders.h"

namespace {

// Every case is parsed with /home/ana as home, and nullopt means the entry must be ignored. A
// value counts only when it is quoted and either absolute or $HOME followed by a slash, so
// $HOMEMusic is refused. A bare $HOME/ must give /home/ana without a trailing slash, since the two
// compare as different paths.
TEST(UserFoldersTest, TheMusicEntryOfAUserDirsFileInItsTwoForms) {
    const std::filesystem::path home = "/home/ana";
    const struct {
        std::string text;
        std::optional<std::filesystem::path> music;
    } cases[] = {
        {"# written by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
         "/home/ana/Music"},
        {"XDG_MUSIC_DIR=\"/srv/media/M\\\"usic\"", "/srv/media/M\"usic"},
        {"  XDG_MUSIC_DIR = \"$HOME/Música\"  \r\n", "/home/ana/Música"},
        {"XDG_MUSIC_DIR=\"$HOME/\"", "/home/ana"},
        {"XDG_MUSIC_DIR=\"$HOME/a\"\nXDG_MUSIC_DIR=\"$HOME/b\"", "/home/ana/b"},  // the last one wins
        {"XDG_MUSIC_DIR=\"relative/Music\"", std::nullopt},
        {"XDG_MUSIC_DIR=\"$HOMEMusic\"", std::nullopt},
        {"XDG_MUSIC_DIR=$HOME/Music", std::nullopt},  // unquoted
        {"#XDG_MUSIC_DIR=\"$HOME/Music\"", std::nullopt},
        {"XDG_MUSIC_DIRS=\"$HOME/Music\"", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::ParseUserDir(c.text, "XDG_MUSIC_DIR", home), c.music);
    }
    // With no home folder there is nothing to put in place of $HOME, so the entry must not turn
    // into /Music.
    EXPECT_EQ(platform::ParseUserDir("XDG_MUSIC_DIR=\"$HOME/Music\"", "XDG_MUSIC_DIR", {}), std::nullopt);
}

TEST(UserFoldersTest, TheMusicFolderIsAnExistingFolder) {
    // The answer depends on the machine running the test, so only its existence is checked.
    const std::filesystem::path music = platform::GetMusicFolder();
    EXPECT_TRUE(std::filesystem::is_directory(music)) << music;
}

}  // namespace

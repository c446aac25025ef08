#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The player's music folder, where the file browser starts: XDG_MUSIC_DIR of the user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), as `xdg-user-dir MUSIC` reads
// it, when that folder exists; else the home folder; else the working folder. Reads the file
// itself: no program or shell is run.
std::filesystem::path GetMusicFolder();
// The player's downloads folder the same way: XDG_DOWNLOAD_DIR, else ~/Downloads when it exists,
// else the home folder, else the working folder.
std::filesystem::path GetDownloadsFolder();

// The home folder: $HOME, else the password database's entry; empty when neither says.
std::filesystem::path GetHomeFolder();

// The value of `name` (XDG_MUSIC_DIR) in the text of a user-dirs file: a line `NAME="$HOME/Music"`
// or `NAME="/abs/path"` (quoted; `$HOME` only at the start; backslash escapes the next
// character), comments and other lines skipped, the last assignment winning. Nullopt when the name
// is not set or its value is neither form. A value of "$HOME/" alone means the home folder.
std::optional<std::filesystem::path> ParseUserDir(std::string_view text, std::string_view name,
                                                  const std::filesystem::path& home);

}  // namespace platform

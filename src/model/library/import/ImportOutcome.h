#pragma once
#include <filesystem>
#include <string>

#include "library/import/LocalItemInfo.h"

// What became of a picked file, for the player's message and for tools.
struct ImportOutcome {
    enum class Kind {
        Recorded,   // appended to the list
        Duplicate,  // a record with that title is already there: nothing added
        Missing,    // no file at that path: nothing recorded
        NotAudio,   // the file does not decode as audio: nothing recorded
        BadPath,    // the path is not UTF-8 text, so the list could not keep it: nothing recorded
    };
    Kind kind = Kind::Missing;
    LocalItemInfo record;  // the record made (Recorded, Duplicate)
    std::string reason;    // one line, for everything but Recorded

    bool IsRecorded() const { return kind == Kind::Recorded; }
};

// The url an imported file is kept under: "file://" followed by the path as picked.
std::string MakeLocalSongUrl(const std::string& path);
// The path of such a url ("file://" taken off; anything else is returned as it is).
std::string GetLocalSongPath(const std::string& url);
// The path an imported file is kept under: absolute and without "." or ".." parts, so a file
// named from anywhere gets the one url.
std::string GetAbsoluteSongPath(const std::filesystem::path& file);

#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "library/import/browser/FileFilter.h"

// One row of a folder listing.
struct FileEntry {
    std::string name;  // without folders
    bool isFolder = false;
    uintmax_t size = 0;  // bytes; 0 for folders
    std::filesystem::file_time_type modified{};
};

enum class FileSort {
    Name,     // folders first, then A to Z without regard to case
    Newest,   // folders first, the most recently changed first (folders among themselves too)
    Largest,  // folders first (by name: a folder has no size of its own), then the biggest file first
};

// What a row holds, for its icon: by the file's extension.
enum class FileKind { Folder, Audio, Image, Video, Text, Other };
FileKind GetFileKind(const FileEntry& entry);

// The model of the in-game file browser: which folder it shows, what the chosen filter lets
// through, in which order, and which row is selected. Hidden entries (a name starting with a dot)
// and excluded extensions are never listed. Reads the file system only in OpenFolder and Refresh;
// everything else works on the listing it keeps. Main thread.
class FileBrowser {
public:
    explicit FileBrowser(FileDialogSettings settings);

    // Lists `folder`. A folder that cannot be read leaves the browser where it was, with the
    // reason in GetError(); false then.
    bool OpenFolder(const std::filesystem::path& folder);
    bool Refresh() { return OpenFolder(folder_); }
    // Goes where a path typed into the path bar leads: "~" at its start is `home`, a relative path
    // is taken from the folder shown; a folder is opened, a file's folder is opened with the file
    // selected. Anything else leaves the browser where it was, with the reason in GetError().
    bool OpenTypedPath(const std::string& typed, const std::filesystem::path& home);
    // To the parent folder, with the folder left selected; false at the root.
    bool GoUp();

    const FileDialogSettings& GetSettings() const { return settings_; }
    const std::filesystem::path& GetFolder() const { return folder_; }
    const std::vector<FileEntry>& GetEntries() const { return shown_; }
    const std::string& GetError() const { return error_; }

    size_t GetFilterIndex() const { return filter_; }
    void SetFilter(size_t index);
    FileSort GetSort() const { return sort_; }
    void SetSort(FileSort sort);

    std::optional<size_t> GetSelected() const { return selected_; }
    void Select(size_t index);
    // Moves the selection by `delta` rows, stopping at the ends; with none selected, selects the
    // first row (or the last for a negative delta).
    void MoveSelection(int delta);

    // The selected row (or row `index`): a folder is opened, with nothing selected in it (the
    // second click of a double-click must not pick in the folder it opened), and nullopt returned;
    // a file is the pick, returned as its full path.
    std::optional<std::filesystem::path> Activate();
    std::optional<std::filesystem::path> Activate(size_t index);

private:
    void Rebuild(const std::string& keepSelected);

    FileDialogSettings settings_;
    std::filesystem::path folder_;
    std::vector<FileEntry> listing_;  // everything listable in the folder, unfiltered
    std::vector<FileEntry> shown_;
    size_t filter_ = 0;
    FileSort sort_ = FileSort::Name;
    std::optional<size_t> selected_;
    std::string error_;
};

// A byte count as the browser shows it: "812 B", "4.2 KB", "3.7 MB", "1.1 GB".
std::string FormatFileSize(uintmax_t bytes);

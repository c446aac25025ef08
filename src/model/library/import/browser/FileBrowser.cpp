/*
 * Keeps a folder's contents in two layers: the full listing read from disk, and the filtered,
 * sorted rows derived from it. OpenFolder fills the first, and a change of folder, filter or sort
 * goes through Rebuild, which makes the second. The selection is an index into the shown rows, so
 * Rebuild drops it and finds it again by name. Going to a parent, a row's folder or a typed path
 * ends in OpenFolder, which replaces the folder only once the new one has been opened.
 */
#include "library/import/browser/FileBrowser.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Names that differ only in case are ordered by their raw bytes, so "B.mp3" comes before "b.mp3".
// Without this tie-break std::sort, which is not stable, could order them either way.
bool NameBefore(const FileEntry& a, const FileEntry& b) {
    const std::string left = Lower(a.name), right = Lower(b.name);
    return left != right ? left < right : a.name < b.name;
}

}  // namespace

FileBrowser::FileBrowser(FileDialogSettings settings) : settings_(std::move(settings)) {
    filter_ = settings_.defaultFilter < settings_.filters.size() ? settings_.defaultFilter : 0;
}

bool FileBrowser::OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::path target = std::filesystem::absolute(folder, error).lexically_normal();
    // GoUp needs a last component to select the folder it left, and the comparison with folder_
    // needs one spelling per folder. A root such as "/" has no relative path and stays as it is.
    if (!target.has_filename() && target.has_relative_path())
        target = target.parent_path();  // "Music/" is "Music"
    std::filesystem::directory_iterator it(target, std::filesystem::directory_options::skip_permission_denied,
                                           error);
    if (error) {
        error_ = "Cannot open " + target.string() + ": " + error.message();
        return false;
    }
    std::vector<FileEntry> listing;
    for (const std::filesystem::directory_iterator end; it != end; it.increment(error)) {
        if (error)
            break;  // what was listed so far is kept
        const std::string name = it->path().filename().string();
        if (name.empty() || name.front() == '.')
            continue;
        std::error_code statError;
        FileEntry entry{.name = name};
        entry.isFolder = it->is_directory(statError);  // follows links
        if (statError)
            continue;  // a dangling link or a vanished file
        if (!entry.isFolder) {
            // Dropped before the filter is consulted, so no filter can bring an excluded file
            // back; a folder with such a name stays.
            if (HasExtensionIn(name, settings_.excluded))
                continue;
            entry.size = it->file_size(statError);
            // file_size reports failure as the largest uintmax_t, which would sort first under
            // Largest.
            if (statError)
                entry.size = 0;
        }
        // A failure here gives the earliest file time, so the entry is still listed and sorts last
        // among its kind under Newest.
        entry.modified = it->last_write_time(statError);
        listing.push_back(std::move(entry));
    }
    const bool sameFolder = target == folder_;
    // Read before Rebuild clears shown_. A refresh keeps the selection by name; another folder
    // starts with none, even if it has an entry of the same name.
    const std::string keep = sameFolder && selected_ ? shown_[*selected_].name : std::string();
    folder_ = target;
    listing_ = std::move(listing);
    error_.clear();
    Rebuild(keep);
    return true;
}

bool FileBrowser::GoUp() {
    if (!folder_.has_relative_path())
        return false;
    // Taken first, since OpenFolder replaces folder_; the second Rebuild is what selects the
    // folder just left.
    const std::string left = folder_.filename().string();
    if (!OpenFolder(folder_.parent_path()))
        return false;
    Rebuild(left);
    return true;
}

void FileBrowser::SetFilter(size_t index) {
    if (index >= settings_.filters.size() || index == filter_)
        return;
    filter_ = index;
    // The name is passed as a copy: Rebuild clears shown_ before it looks the name up, so a
    // reference into that vector would dangle.
    Rebuild(selected_ ? shown_[*selected_].name : std::string());
}

void FileBrowser::SetSort(FileSort sort) {
    if (sort == sort_)
        return;
    sort_ = sort;
    Rebuild(selected_ ? shown_[*selected_].name : std::string());
}

// An empty keepSelected, or a name the filter now hides, leaves nothing selected.
void FileBrowser::Rebuild(const std::string& keepSelected) {
    shown_.clear();
    const FileFilter* filter = settings_.filters.empty() ? nullptr : &settings_.filters[filter_];
    for (const FileEntry& entry : listing_)
        if (entry.isFolder || !filter || filter->Matches(entry.name))
            shown_.push_back(entry);
    std::sort(shown_.begin(), shown_.end(), [this](const FileEntry& a, const FileEntry& b) {
        if (a.isFolder != b.isFolder)
            return a.isFolder;
        if (sort_ == FileSort::Name)
            return NameBefore(a, b);
        if (sort_ == FileSort::Newest && a.modified != b.modified)
            return a.modified > b.modified;
        if (sort_ == FileSort::Largest && a.size != b.size)
            return a.size > b.size;
        return NameBefore(a, b);
    });
    selected_.reset();
    for (size_t i = 0; i < shown_.size() && !keepSelected.empty(); ++i)
        if (shown_[i].name == keepSelected)
            selected_ = i;
}

void FileBrowser::Select(size_t index) {
    if (index < shown_.size())
        selected_ = index;
}

void FileBrowser::MoveSelection(int delta) {
    if (shown_.empty())
        return;
    if (!selected_) {
        selected_ = delta < 0 ? shown_.size() - 1 : 0;
        return;
    }
    // Signed arithmetic lets a step above row 0 go negative and be clamped instead of wrapping.
    // With 5 rows and row 3 selected, a delta of 4 gives 7, held to 4.
    const long last = static_cast<long>(shown_.size()) - 1;
    selected_ = static_cast<size_t>(std::clamp(static_cast<long>(*selected_) + delta, 0L, last));
}

std::optional<std::filesystem::path> FileBrowser::Activate() {
    if (!selected_)
        return std::nullopt;
    return Activate(*selected_);
}

std::optional<std::filesystem::path> FileBrowser::Activate(size_t index) {
    if (index >= shown_.size())
        return std::nullopt;
    const FileEntry entry = shown_[index];
    const std::filesystem::path path = folder_ / entry.name;
    if (!entry.isFolder)
        return path;
    // On failure the old rows and their selection stay.
    if (OpenFolder(path))
        selected_.reset();
    return std::nullopt;
}

bool FileBrowser::OpenTypedPath(const std::string& typed, const std::filesystem::path& home) {
    std::string text = typed;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.pop_back();
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.erase(text.begin());
    if (text.empty()) {
        error_ = "Type a folder to open";
        return false;
    }
    std::filesystem::path target;
    // The slash is cut as well: "~/Music" gives "Music", because joining home with "/Music" would
    // discard home.
    if (text == "~" || text.starts_with("~/"))
        target = home / text.substr(text.size() > 1 ? 2 : 1);
    else
        target = std::filesystem::path(text);
    // Without this, absolute() in OpenFolder would resolve the path against the process's working
    // directory.
    if (target.is_relative())
        target = folder_ / target;
    std::error_code error;
    if (std::filesystem::is_directory(target, error))
        return OpenFolder(target);
    if (std::filesystem::is_regular_file(target, error)) {
        const std::string name = target.filename().string();
        if (!OpenFolder(target.parent_path()))
            return false;
        for (size_t i = 0; i < shown_.size(); ++i)
            if (shown_[i].name == name)
                selected_ = i;
        return true;
    }
    error_ = "No such folder: " + target.lexically_normal().string();
    return false;
}

FileKind GetFileKind(const FileEntry& entry) {
    if (entry.isFolder)
        return FileKind::Folder;
    if (HasExtensionIn(entry.name, {".mp3", ".wav", ".ogg", ".flac", ".opus", ".m4a", ".aac", ".aiff", ".wma"}))
        return FileKind::Audio;
    if (HasExtensionIn(entry.name, {".png", ".jpg", ".jpeg", ".gif", ".bmp", ".webp", ".svg"}))
        return FileKind::Image;
    if (HasExtensionIn(entry.name, {".mp4", ".mkv", ".webm", ".avi", ".mov"}))
        return FileKind::Video;
    if (HasExtensionIn(entry.name, {".txt", ".md", ".json", ".csv", ".pdf", ".lrc", ".srt", ".xml"}))
        return FileKind::Text;
    return FileKind::Other;
}

std::string FormatFileSize(uintmax_t bytes) {
    if (bytes < 1024)
        return std::to_string(bytes) + " B";
    const char* units[] = {"KB", "MB", "GB", "TB"};
    // 1,572,864 bytes become 1536 KB, then 1.5 MB. The loop stops at the last unit, so larger
    // values stay in TB.
    double value = static_cast<double>(bytes) / 1024.0;
    size_t unit = 0;
    while (value >= 1024.0 && unit + 1 < std::size(units)) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

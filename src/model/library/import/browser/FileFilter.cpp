/*
 * Decides by a file name's extension whether it passes a filter, with HasExtensionIn doing the
 * test on what GetLowerExtension returns, and builds the import dialog's settings.
 */
#include "library/import/browser/FileFilter.h"

#include "core/screens/ScreenTexts.h"

#include <algorithm>
#include <cctype>

std::string GetLowerExtension(std::string_view fileName) {
    // The last dot counts, so "a.tar.gz" gives ".gz".
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    std::string extension(fileName.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

bool HasExtensionIn(std::string_view fileName, const std::vector<std::string>& extensions) {
    const std::string extension = GetLowerExtension(fileName);
    // Only the file's extension has been lowered, so the entries of the list must be lower-case
    // and begin with the dot.
    return !extension.empty() &&
           std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

bool FileFilter::Matches(std::string_view fileName) const {
    return extensions.empty() || HasExtensionIn(fileName, extensions);
}

FileDialogSettings MakeImportDialogSettings() {
    FileDialogSettings settings;
    settings.filters = {{GetScreenText(ScreenText::FilterImages), {".jpg", ".png"}},
                        {GetScreenText(ScreenText::FilterAudio), {".mp3", ".wav"}},
                        {GetScreenText(ScreenText::FilterAllFiles), {}}};
    // An index into the list above, so it must change if the filters are reordered.
    settings.defaultFilter = 1;  // the filter with ".mp3"
    settings.excluded = {".lnk", ".tmp", ".zip", ".rar", ".exe"};
    settings.title = GetScreenText(ScreenText::FileDialogTitle);
    settings.loadButton = GetScreenText(ScreenText::LoadButton);
    settings.cancelButton = GetScreenText(ScreenText::Cancel);
    return settings;
}

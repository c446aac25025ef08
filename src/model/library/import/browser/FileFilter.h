#pragma once
#include <string>
#include <string_view>
#include <vector>

// One choice of the file browser's filter: a name and the extensions it shows (".mp3"; compared
// without regard to case). No extensions: every file.
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;

    bool Matches(std::string_view fileName) const;
};

// What a load dialog offers: its filters, the one chosen at first, the extensions never shown, and
// its texts.
struct FileDialogSettings {
    std::vector<FileFilter> filters;
    size_t defaultFilter = 0;
    std::vector<std::string> excluded;
    std::string title;
    std::string loadButton;
    std::string cancelButton = "Cancel";
};

// Lower-case extension of a file name with its dot (".mp3"); empty for none. A leading dot alone
// (".profile") is no extension.
std::string GetLowerExtension(std::string_view fileName);
bool HasExtensionIn(std::string_view fileName, const std::vector<std::string>& extensions);

// The import's dialog: "Images" (.jpg, .png), "Audio" (.mp3, .wav) and "All Files", Audio chosen,
// links, temporary files, archives and programs hidden; titled "Load File" with "Load" and "Cancel"
// buttons. Names and texts are in the language current at the call.
FileDialogSettings MakeImportDialogSettings();

#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/screens/PanelCore.h"
#include "engine/input/KeyInput.h"
#include "engine/math/Color.h"
#include "library/import/browser/FileBrowser.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

// The in-game file browser: a modal dialog that picks one file. It shows a FileBrowser, a folder
// at a time, with the dialog's filters as buttons and its title and button texts.
//
// Touch and mouse: tap a row to select it, tap it again (or press the load button) to open a
// folder or pick a file; drag the list to scroll. A folder opens with nothing selected, so the
// second click of a double-click never picks in it. The path bar takes a typed folder (or file),
// and the shortcuts open the music, downloads and home folders. Keyboard: arrows, Page Up/Down,
// Home and End move the selection, Enter opens or picks, Backspace goes to the parent folder,
// Escape (the back key) cancels. Load waits for a selection. The reply is called once per opening,
// after the dialog has hidden itself. Main thread.
class FileBrowserUI : public PanelCore {
public:
    static inline FileBrowserUI* instance = nullptr;
    static FileBrowserUI* GetInstance() { return instance; }
    ~FileBrowserUI() override;

    // A folder of thousands of files shows this many rows; a filter narrows the rest down.
    static constexpr size_t kMaxRows = 400;
    // Rows stand this far apart, or a touch target apart where that is more (a phone).
    static constexpr float kRowHeight = 58.0f;
    static constexpr int kPageRows = 8;

    // Scene values.
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtFolder = nullptr;
    engine::ui::InputField* pathField = nullptr;  // shows the folder (in txtFolder); Enter goes there
    engine::ui::Button* loadButton = nullptr;     // dimmed and off while nothing is selected
    engine::ui::Text* txtNotice = nullptr;  // an empty folder, a folder that cannot be read, rows left out
    engine::ui::Text* txtLoad = nullptr;
    engine::ui::Text* txtCancel = nullptr;
    engine::ui::Text* txtSort = nullptr;
    engine::ui::RectTransform* listViewport = nullptr;
    engine::ui::RectTransform* listContent = nullptr;  // rows go here, top-down
    std::vector<engine::ui::Button*> filterButtons;    // one per filter of the dialog, in order
    std::vector<engine::ui::Text*> filterLabels;
    // Where a dialog without a folder of its own starts (the player's music folder); the app sets it.
    std::filesystem::path startFolder;
    // The folder "~" stands for in the path bar.
    std::filesystem::path homeFolder;
    // The shortcut buttons' folders, in the order of their buttons (the app sets both).
    std::vector<std::filesystem::path> shortcutFolders;

    // The picked file's full path, or nullopt when the dialog was cancelled.
    using Reply = std::function<void(std::optional<std::filesystem::path>)>;
    // Shows the dialog on `folder` (empty: startFolder, else the working folder). A dialog still
    // open is cancelled first.
    void OpenDialog(const FileDialogSettings& settings, Reply reply,
                    const std::filesystem::path& folder = {});
    bool IsOpen() const { return model_ != nullptr; }
    const FileBrowser* GetModel() const { return model_.get(); }

    // Controls.
    void OnClickRow(size_t index);
    void OnClickLoad();
    void OnClickCancel();
    void OnClickUp();
    void OnClickFilter(size_t index);
    void OnClickSort();
    void OnClickShortcut(size_t index);
    // The path bar's Enter: opens what was typed, else says why and shows the folder again.
    void OnEnterPath(const std::string& typed);
    void OnKey(engine::Key key);
    void OnBackKey() override { OnClickCancel(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close(std::optional<std::filesystem::path> picked);
    void Pick(std::optional<std::filesystem::path> picked);
    void Rebuild();
    void Restyle();
    void ScrollToSelected();

    std::unique_ptr<FileBrowser> model_;
    Reply reply_;
    std::vector<engine::GameObject*> rows_;
    std::vector<engine::ui::Image*> rowBacks_;
    std::vector<engine::ui::Text*> rowNames_;
    std::vector<engine::ui::Text*> rowSizes_;
    std::vector<engine::ui::Image*> rowIcons_;
    std::vector<engine::Color> rowColors_;  // each icon's own colour, off the selection
    float rowPitch_ = kRowHeight;
    bool keysHeard_ = false;
};

// The pick step of the own-music list: logs "FileBrowser" and opens the browser with the import's
// dialog. When it closes, `onClosed` hears the picked path (nullopt when the player cancelled), and
// then a picked file is raised as FileSelectedEvent, so the caller can arrange what becomes of the
// import first. False (and nothing else) when the home interface has no file browser.
bool AccessBrowser(std::function<void(const std::optional<std::filesystem::path>& picked)> onClosed);

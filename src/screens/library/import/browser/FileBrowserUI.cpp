/*
 * Shows a FileBrowser model as a dialog and turns clicks and keys into calls on it. OpenDialog
 * creates the model and keeps the reply; Close drops both, hides the panel and then answers. The
 * model's existence is what "open" means, so the controls test it first. A change of folder,
 * filter or sort goes through Rebuild, which replaces the rows, while a moved selection needs only
 * Restyle. AccessBrowser at the end connects the dialog to the import.
 */
#include "library/import/browser/FileBrowserUI.h"

#include <algorithm>
#include <system_error>

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/ScreenTexts.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

namespace palette = art::palette;

// Taken out of each row's height, so rows still start exactly rowPitch_ apart.
constexpr float kRowGap = 6.0f;
constexpr float kRowIconSize = 30.0f;
constexpr float kNameLeft = 66.0f;    // room for the icon
constexpr float kNameRight = 176.0f;  // room for the size column

std::string DescribeSort(FileSort sort) {
    switch (sort) {
        case FileSort::Name:
            return GetScreenText(ScreenText::SortByName);
        case FileSort::Newest:
            return GetScreenText(ScreenText::SortByNewest);
        case FileSort::Largest:
            return GetScreenText(ScreenText::SortByLargest);
    }
    // Reached only by a value outside the enumerators; it falls back to the name order's caption.
    return GetScreenText(ScreenText::SortByName);
}

// The row's icon and its colour off the selection, by what the row holds.
std::pair<const char*, engine::Color> IconOf(const FileEntry& entry) {
    switch (GetFileKind(entry)) {
        case FileKind::Folder:
            return {art::sprite::kFolder, palette::kGold};
        case FileKind::Audio:
            return {art::sprite::kMusic, palette::kAccent};
        case FileKind::Image:
            return {art::sprite::kImageFile, palette::kHot};
        case FileKind::Video:
            return {art::sprite::kVideo, palette::kHot};
        case FileKind::Text:
            return {art::sprite::kTextFile, palette::kTextDim};
        case FileKind::Other:
            break;
    }
    return {art::sprite::kFile, palette::kTextDim};
}

}  // namespace

FileBrowserUI::~FileBrowserUI() {
    // Only the registered browser clears the pointer, so destroying a second one leaves the first
    // reachable.
    if (instance == this)
        instance = nullptr;
}

void FileBrowserUI::Awake() {
    // The first browser to wake keeps the place; a later one does not replace it.
    if (!instance || instance == this)
        instance = this;
    Hide();  // shown by OpenDialog
}

// The flag keeps this to one listener however often the panel is enabled; with two, one arrow
// press would move the selection twice.
void FileBrowserUI::OnEnable() {
    if (keysHeard_)
        return;
    engine::KeyInput::Get().pressed.AddListener(this, &FileBrowserUI::OnKey);
    keysHeard_ = true;
}

void FileBrowserUI::OnDisable() {
    if (!keysHeard_)
        return;
    engine::KeyInput::Get().pressed.RemoveListener(this, &FileBrowserUI::OnKey);
    keysHeard_ = false;
}

void FileBrowserUI::OpenDialog(const FileDialogSettings& settings, Reply reply,
                               const std::filesystem::path& folder) {
    // The earlier dialog must be cancelled before the members below are replaced: Close answers
    // through reply_ and resets model_, so run later it would cancel the new dialog instead.
    if (IsOpen())
        Close(std::nullopt);
    model_ = std::make_unique<FileBrowser>(settings);
    reply_ = std::move(reply);
    std::error_code error;
    // First choice is the caller's folder, then startFolder, then the working folder. The
    // error_code overload does not throw; on failure it yields an empty path, which OpenFolder is
    // then given.
    const std::filesystem::path start = !folder.empty()        ? folder
                                        : !startFolder.empty() ? startFolder
                                                               : std::filesystem::current_path(error);
    // A folder that fails to open does not stop the dialog: it still appears, and Rebuild puts the
    // model's error in the notice.
    if (!model_->OpenFolder(start))
        engine::Log::Warning("File browser: " + model_->GetError());
    if (txtTitle)
        txtTitle->text = settings.title;
    if (txtLoad)
        txtLoad->text = settings.loadButton;
    if (txtCancel)
        txtCancel->text = settings.cancelButton;
    // Labels and buttons are separate lists that may differ in length, so each gets its own loop.
    // With three buttons and two filters, the third label is blanked and the third button hidden.
    for (size_t i = 0; i < filterLabels.size(); ++i)
        if (filterLabels[i])
            filterLabels[i]->text = i < settings.filters.size() ? settings.filters[i].name : "";
    for (size_t i = 0; i < filterButtons.size(); ++i)
        if (filterButtons[i])
            filterButtons[i]->GetGameObject().SetActive(i < settings.filters.size());
    // The panel goes through the manager only if the manager knows it by its object's name;
    // otherwise it shows itself, so the dialog also works without a manager.
    if (ManagerUI* manager = ManagerUI::GetInstance();
        manager && manager->GetPanelByName(GetGameObject().GetName()))
        manager->PushPopupPanel(GetGameObject().GetName());
    else
        Show();
    Rebuild();
}

// Everything is put away before the reply runs. By then IsOpen is false and reply_ is empty, so a
// reply may open the next dialog without cancelling itself or being called twice. A call on a
// closed dialog does nothing.
void FileBrowserUI::Close(std::optional<std::filesystem::path> picked) {
    if (!IsOpen())
        return;
    model_.reset();
    Reply reply = std::move(reply_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    reply_ = nullptr;
    Hide();
    if (reply)
        reply(std::move(picked));
}

void FileBrowserUI::Pick(std::optional<std::filesystem::path> picked) {
    if (picked)
        Close(std::move(picked));
    else
        Rebuild();  // a folder was opened
}

// Controls.

void FileBrowserUI::OnClickRow(size_t index) {
    if (!model_)
        return;
    // With nothing selected the optional equals no index, so the first tap on a row selects it and
    // the second activates it.
    if (model_->GetSelected() == index) {
        Pick(model_->Activate(index));
        // Pick may have closed the dialog and destroyed model_, so nothing here may use it
        // afterwards.
        return;
    }
    model_->Select(index);
    Restyle();
}

void FileBrowserUI::OnClickLoad() {
    if (model_)
        Pick(model_->Activate());
}

void FileBrowserUI::OnClickCancel() {
    Close(std::nullopt);
}

void FileBrowserUI::OnClickUp() {
    if (model_ && model_->GoUp())
        Rebuild();
}

void FileBrowserUI::OnClickFilter(size_t index) {
    if (!model_)
        return;
    model_->SetFilter(index);
    Rebuild();
}

void FileBrowserUI::OnClickSort() {
    if (!model_)
        return;
    // Each press moves one step round the cycle: name, newest, largest, then name again.
    const FileSort next = model_->GetSort() == FileSort::Name     ? FileSort::Newest
                          : model_->GetSort() == FileSort::Newest ? FileSort::Largest
                                                                  : FileSort::Name;
    model_->SetSort(next);
    Rebuild();
}

// The buttons and their folders are set separately, so a button without a folder is ignored. If
// the folder cannot be opened, Rebuild still runs and shows the model's error.
void FileBrowserUI::OnClickShortcut(size_t index) {
    if (!model_ || index >= shortcutFolders.size())
        return;
    if (!model_->OpenFolder(shortcutFolders[index]))
        engine::Log::Warning("File browser: " + model_->GetError());
    Rebuild();
}

void FileBrowserUI::OnEnterPath(const std::string& typed) {
    if (!model_)
        return;
    const bool opened = model_->OpenTypedPath(typed, homeFolder);
    const std::string error = opened ? std::string() : model_->GetError();
    // Rebuild writes the notice itself, so the reason for a refused path has to be set after it.
    // It also puts the current folder back in the path bar.
    Rebuild();
    if (!opened && txtNotice)
        txtNotice->text = error;  // the folder shown stays listed; the notice says why
}

void FileBrowserUI::OnKey(engine::Key key) {
    if (!model_ || !IsShown())
        return;
    if (pathField && pathField->IsFocused())
        return;  // the keys are the path bar's while it is edited
    if (engine::KeyInput::Get().IsHandled())
        return;  // a focused control took it
    // Home and End ask for a move by the whole count, further than any two rows are apart: with 20
    // entries the longest distance is 19. MoveSelection is relied on to stop at the ends.
    const int count = static_cast<int>(model_->GetEntries().size());
    switch (key) {
        case engine::Key::Up:
            model_->MoveSelection(-1);
            break;
        case engine::Key::Down:
            model_->MoveSelection(1);
            break;
        case engine::Key::PageUp:
            model_->MoveSelection(-kPageRows);
            break;
        case engine::Key::PageDown:
            model_->MoveSelection(kPageRows);
            break;
        case engine::Key::Home:
            model_->MoveSelection(-count);
            break;
        case engine::Key::End:
            model_->MoveSelection(count);
            break;
        case engine::Key::Enter:
            OnClickLoad();
            // Enter and Backspace return early because their handlers refresh the view themselves,
            // and Enter may have closed the dialog.
            return;
        case engine::Key::Backspace:
            OnClickUp();
            return;
        // These keys do nothing in the list, so the selection and the scroll position stay as they
        // are.
        case engine::Key::Space:
        case engine::Key::Tab:
        case engine::Key::BackTab:
            return;
    }
    Restyle();
    ScrollToSelected();
}

// The view.

void FileBrowserUI::Rebuild() {
    // The row lists run in parallel, with one index for one row, so they are emptied together and
    // refilled together below.
    for (engine::GameObject* row : rows_) engine::Destroy(row);
    rows_.clear();
    rowBacks_.clear();
    rowNames_.clear();
    rowSizes_.clear();
    rowIcons_.clear();
    rowColors_.clear();
    if (!model_)
        return;
    const std::vector<FileEntry>& entries = model_->GetEntries();
    if (pathField)
        pathField->SetText(model_->GetFolder().string(), false);
    else if (txtFolder)
        txtFolder->text = model_->GetFolder().string();
    if (txtSort)
        txtSort->text = DescribeSort(model_->GetSort());

    // Only the rows are capped; the model keeps all its entries. With 1000 entries, 400 rows are
    // built and the notice gives both numbers.
    const size_t shown = std::min(entries.size(), kMaxRows);
    // Kept as a member because ScrollToSelected must measure with the pitch the rows were built
    // with. A touch target of 72 gives a pitch of 72 and rows 66 high; a target of 40 leaves the
    // pitch at 58.
    rowPitch_ = std::max(kRowHeight, engine::ui::UiSystem::FindMinTouchTargetIn(*this));
    if (listContent) {
        engine::GameObject* content = &listContent->GetGameObject();
        for (size_t i = 0; i < shown; ++i) {
            const FileEntry& entry = entries[i];
            art::Box box;
            box.anchorMin = {0.0f, 1.0f};
            box.anchorMax = {1.0f, 1.0f};
            box.pivot = {0.5f, 1.0f};
            // Rows hang from the content's top edge and y grows upwards, so row 2 at a pitch of 58
            // sits at -116.
            box.position = {0.0f, -static_cast<float>(i) * rowPitch_};
            box.size = {-12.0f, rowPitch_ - kRowGap};
            engine::ui::Image* back =
                art::MakeImage(content, "Row", box, palette::kPanelRaised, art::sprite::kPanel);
            // The button covers no area of its own; this image is what the pointer hits.
            back->raycastTarget = true;
            engine::GameObject* row = &back->GetGameObject();
            auto* button = row->AddComponent<engine::ui::Button>();
            // The index is captured by value and refers to the entries as listed now. It stays
            // right because the handlers that change the listing rebuild the rows.
            button->onClick.AddListener(this, [this, i] { OnClickRow(i); });
            const auto [icon, iconColor] = IconOf(entry);
            rowIcons_.push_back(art::MakeImage(
                row, "Icon", art::Box::Anchored({0.0f, 0.5f}, {kRowIconSize, kRowIconSize}, {18.0f, 0.0f}),
                iconColor, icon));
            rowColors_.push_back(iconColor);
            // The box stretches with the row, so its size is what to take off and its position
            // shifts the centre. In a row 1000 wide the name is 1000 - 242 = 758 wide and centred
            // at 500 - 55 = 445, which spans 66 to 824 and leaves 176 on the right.
            art::Box nameBox = art::Box::Fill();  // between the icon and the size column
            nameBox.position = {(kNameLeft - kNameRight) * 0.5f, 0.0f};
            nameBox.size = {-(kNameLeft + kNameRight), 0.0f};
            rowNames_.push_back(art::MakeLabel(row, "Name", nameBox, entry.name, art::fontsize::kBody,
                                               palette::kText, engine::ui::TextAnchor::MiddleLeft));
            rowSizes_.push_back(art::MakeLabel(
                row, "Size", art::Box::Anchored({1.0f, 0.5f}, {150.0f, rowPitch_}, {-18.0f, 0.0f}),
                entry.isFolder ? GetScreenText(ScreenText::FolderEntry) : FormatFileSize(entry.size), art::fontsize::kSmall,
                palette::kTextDim, engine::ui::TextAnchor::MiddleRight));
            rows_.push_back(row);
            rowBacks_.push_back(back);
        }
        listContent->layout.sizeDelta.y = static_cast<float>(shown) * rowPitch_;
        // A new listing starts at the top; ScrollToSelected below moves it only if a selected row
        // would be out of view.
        listContent->layout.anchoredPosition = {};
    }
    if (txtNotice) {
        std::string notice;
        // An error outranks an empty list, which outranks the row cap. If none applies, the empty
        // string clears the previous notice.
        if (!model_->GetError().empty())
            notice = model_->GetError();
        else if (entries.empty())
            notice = GetScreenText(ScreenText::NoMatchingFiles);
        else if (entries.size() > shown)
            notice = "Showing the first " + std::to_string(shown) + " of " + std::to_string(entries.size()) +
                     "; choose a filter to narrow them down";
        txtNotice->text = notice;
    }
    // Restyle indexes the rows just built, and the scroll needs the new pitch and the reset
    // position.
    Restyle();
    ScrollToSelected();
}

void FileBrowserUI::Restyle() {
    if (!model_)
        return;
    // An empty optional matches no index, so without a selection every row gets its normal colours
    // and the load button is dimmed.
    const std::optional<size_t> selected = model_->GetSelected();
    for (size_t i = 0; i < rowBacks_.size(); ++i) {
        const bool on = selected == i;
        rowBacks_[i]->color = on ? palette::kAccent : palette::kPanelRaised;
        rowNames_[i]->color = on ? palette::kTextOnAccent : palette::kText;
        rowSizes_[i]->color = on ? palette::kTextOnAccent : palette::kTextDim;
        rowIcons_[i]->color = on ? palette::kTextOnAccent : rowColors_[i];
    }
    if (loadButton) {
        loadButton->interactable = selected.has_value();
        if (auto* back = loadButton->GetGameObject().GetComponent<engine::ui::Image>())
            back->color.a = selected ? 1.0f : 0.4f;
    }
    for (size_t i = 0; i < filterButtons.size(); ++i) {
        if (!filterButtons[i])
            continue;
        const bool on = i == model_->GetFilterIndex();
        filterButtons[i]->interactable = !on;  // the chosen filter is not chosen again
        if (auto* back = filterButtons[i]->GetGameObject().GetComponent<engine::ui::Image>())
            back->color = on ? palette::kAccent : palette::kPanelRaised;
        if (i < filterLabels.size() && filterLabels[i])
            filterLabels[i]->color = on ? palette::kTextOnAccent : palette::kText;
    }
}

// Moves the list by the least that brings the whole selected row into view. With a pitch of 58 and
// a view of 580, row 12 spans 696 to 754, so from offset 0 the list goes to 174. Going back to row
// 2, its top at 116 lies above 174, so the offset becomes 116. The viewport's sizeDelta.y is taken
// as its height, so its anchors must not stretch vertically.
void FileBrowserUI::ScrollToSelected() {
    if (!model_ || !listContent || !listViewport || !model_->GetSelected())
        return;
    const float top = static_cast<float>(*model_->GetSelected()) * rowPitch_;
    const float bottom = top + rowPitch_;
    const float view = listViewport->layout.sizeDelta.y;
    float& offset = listContent->layout.anchoredPosition.y;
    if (top < offset)
        offset = top;
    else if (bottom > offset + view)
        offset = bottom - view;
    // Scrolling left over from a drag would otherwise carry the list away from the selected row.
    if (auto* scroll = listViewport->GetGameObject().GetComponent<engine::ui::ScrollRect>())
        scroll->motion.Stop();
}

// The pick step.

bool AccessBrowser(std::function<void(const std::optional<std::filesystem::path>& picked)> onClosed) {
    FileBrowserUI* browser = FileBrowserUI::GetInstance();
    if (!browser)
        return false;
    // Logged only once a browser is known to exist, so a false return leaves no trace.
    GameManager::LogAnalyticsEvent("FileBrowser");
    browser->OpenDialog(MakeImportDialogSettings(),
                        [onClosed = std::move(onClosed)](std::optional<std::filesystem::path> picked) {
                            if (onClosed)
                                onClosed(picked);
                            if (picked)
                                GameEventManager::FileSelectedEvent.Invoke(picked->string());
                        });
    // True means that the dialog was opened; whether a file was picked is known only when the
    // reply runs.
    return true;
}

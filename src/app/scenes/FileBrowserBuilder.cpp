/*
 * Builds the dialog once as a tree of widgets on the card and connects it to one FileBrowserUI on
 * the popup's root. Widgets the browser must read or rewrite later go into its fields, and clicks,
 * typed paths and shortcut taps go back to its OnClick and OnEnterPath methods. Filters and
 * shortcuts are known to it by index, so the order of the pushes here is part of the contract. The
 * root is activated at the very end, when the fields and listeners are in place.
 */
#include "app/scenes/FileBrowserBuilder.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "core/screens/ScreenTexts.h"
#include "core/ScreenNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/import/browser/FileBrowserUI.h"
#include "platform/os/UserFolders.h"

namespace app {
namespace {

using art::Box;
namespace palette = art::palette;
namespace fontsize = art::fontsize;

// The dialog's card and its bands, in canvas units from the card's centre (1280 × 720 reference).
constexpr engine::Vector2 kCard{1040.0f, 650.0f};
// Rows are placed by their centres, with up positive and the card reaching from 325 down to -325.
// The folder row covers 226 to 170, the filters 144 to 88, the list 74 to -218 and the buttons
// -238 to -302, so a taller row soon touches its neighbour.
constexpr float kFolderRowY = 198.0f;
constexpr float kFilterRowY = 116.0f;  // a touch target below the folder row on a phone
constexpr float kBarHeight = 56.0f;
// The width also sets the side edges of the other rows: they start at -490 and end at 490.
constexpr engine::Vector2 kList{980.0f, 292.0f};
constexpr float kListY = -72.0f;
constexpr float kButtonRowY = -270.0f;
constexpr engine::Vector2 kFilterButton{176.0f, kBarHeight};
// Buttons advance by 176 + 12, so three cover -490 to 62. A fourth would end at 250, just short of
// the sort button's left edge at 260.
constexpr size_t kFilterSlots = 3;  // the import's dialog has three filters
// Three shortcuts with gaps of 10 end at x = 70, and Cancel begins at 90, so this row has no room
// for a fourth.
constexpr engine::Vector2 kShortcut{180.0f, 64.0f};

}  // namespace

void BuildFileBrowser(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kFileBrowser, kCard, "");
    engine::GameObject* card = popup.card;
    auto* browser = popup.root->AddComponent<FileBrowserUI>();
    browser->txtTitle = popup.title;
    browser->startFolder = platform::GetMusicFolder();
    browser->homeFolder = platform::GetHomeFolder();

    // The button's 96 units and a gap of 16 make the 112 taken off the path bar's width; half of
    // that, 56, moves the bar's centre right so that it still ends at 490.
    art::ButtonParts up = art::MakeButton(
        card, "Up", Box::Centered({96.0f, kBarHeight}, {-kList.x * 0.5f + 48.0f, kFolderRowY}), "",
        art::ButtonStyle::Icon, art::sprite::kBack);
    up.button->onClick.AddListener(browser, &FileBrowserUI::OnClickUp);
    // The path bar: the folder shown, editable; Enter goes where it says.
    engine::ui::Image* pathBack = art::MakeImage(
        card, "FolderBack", Box::Centered({kList.x - 112.0f, kBarHeight}, {56.0f, kFolderRowY}), palette::kNight,
        art::sprite::kPanel);
    // The input field lives on this image's object, so the image must take touches for a tap on
    // the bar to reach the field.
    pathBack->raycastTarget = true;
    browser->txtFolder = art::MakeLabel(&pathBack->GetGameObject(), "Folder", Box::Fill(14), "", fontsize::kSmall,
                                        palette::kText, engine::ui::TextAnchor::MiddleLeft);
    // One label serves as both txtFolder and the field's text, so the folder the browser writes
    // and the path the player types appear in the same place.
    auto* pathField = pathBack->GetGameObject().AddComponent<engine::ui::InputField>();
    pathField->textComponent = browser->txtFolder;
    pathField->onEndEdit.AddListener(browser, [browser](const std::string& typed) { browser->OnEnterPath(typed); });
    browser->pathField = pathField;

    // Centres fall at -402, -214 and -26. Button and label are pushed together, so entry i of both
    // lists belongs to the filter that OnClickFilter(i) receives.
    for (size_t i = 0; i < kFilterSlots; ++i) {
        const float x = -kList.x * 0.5f + kFilterButton.x * (static_cast<float>(i) + 0.5f) +
                        12.0f * static_cast<float>(i);
        art::ButtonParts filter = art::MakeButton(
            card, "Filter", Box::Centered(kFilterButton, {x, kFilterRowY}), " ", art::ButtonStyle::Secondary);
        // The index is captured by value, since the loop variable is gone by the time of a click.
        filter.button->onClick.AddListener(browser, [browser, i] { browser->OnClickFilter(i); });
        browser->filterButtons.push_back(filter.button);
        browser->filterLabels.push_back(filter.label);
    }
    art::ButtonParts sort = art::MakeButton(
        card, "Sort", Box::Centered({230.0f, kBarHeight}, {kList.x * 0.5f - 115.0f, kFilterRowY}), " ",
        art::ButtonStyle::Secondary);
    sort.button->onClick.AddListener(browser, &FileBrowserUI::OnClickSort);
    browser->txtSort = sort.label;

    // The list: a masked scroll view whose content holds the rows, top-down.
    engine::ui::Image* viewportBack = art::MakeImage(card, "List", Box::Centered(kList, {0.0f, kListY}),
                                                     palette::kNight, art::sprite::kPanel);
    viewportBack->raycastTarget = true;  // drags anywhere on the list scroll it
    engine::GameObject* viewport = &viewportBack->GetGameObject();
    viewport->AddComponent<engine::ui::RectMask>();
    // The content hangs from the viewport's top edge: anchors span the full width and the pivot is
    // at the top, so any height given to it later grows downwards. A width of 0 here means exactly
    // as wide as the viewport.
    Box contentBox;
    contentBox.anchorMin = {0.0f, 1.0f};
    contentBox.anchorMax = {1.0f, 1.0f};
    contentBox.pivot = {0.5f, 1.0f};
    contentBox.size = {0.0f, 0.0f};
    engine::GameObject* content = art::MakeRect(viewport, "Content", contentBox);
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = art::GetRect(content);
    scroll->keyScroll = false;  // the browser's keys move its selection, and the list follows it
    browser->listViewport = art::GetRect(viewport);
    browser->listContent = art::GetRect(content);
    // The notice is a child of the card and not of the content, so it neither scrolls with the
    // rows nor gets clipped by the mask.
    browser->txtNotice =
        art::MakeLabel(card, "Notice", Box::Centered({kList.x - 60.0f, 80.0f}, {0.0f, kListY}), "",
                       fontsize::kBody, palette::kTextDim);

    art::ButtonParts cancel =
        art::MakeButton(card, "Cancel", Box::Centered({190.0f, 64.0f}, {185.0f, kButtonRowY}), " ",
                        art::ButtonStyle::Secondary);
    art::ButtonParts load =
        art::MakeButton(card, "Load", Box::Centered({200.0f, 64.0f}, {kList.x * 0.5f - 100.0f, kButtonRowY}),
                        " ", art::ButtonStyle::Primary);
    cancel.button->onClick.AddListener(browser, &FileBrowserUI::OnClickCancel);
    load.button->onClick.AddListener(browser, &FileBrowserUI::OnClickLoad);
    browser->txtCancel = cancel.label;
    browser->txtLoad = load.label;
    browser->loadButton = load.button;

    // Shortcuts to the folders songs are usually in, left of the dialog's buttons.
    const struct {
        const char* name;
        ScreenText caption;
        const char* icon;
        std::filesystem::path folder;
    } shortcuts[] = {{"ToMusic", ScreenText::Music, art::sprite::kMusic, platform::GetMusicFolder()},
                     {"ToDownloads", ScreenText::FolderDownloads, art::sprite::kDownload, platform::GetDownloadsFolder()},
                     {"ToHome", ScreenText::FolderHome, art::sprite::kHome, platform::GetHomeFolder()}};
    // The table's order fixes the meaning of the index: shortcutFolders[i] must be the folder of
    // the button that calls OnClickShortcut(i).
    for (size_t i = 0; i < std::size(shortcuts); ++i) {
        const float x = -kList.x * 0.5f + kShortcut.x * (static_cast<float>(i) + 0.5f) + 10.0f * static_cast<float>(i);
        art::ButtonParts shortcut = art::MakeButton(card, shortcuts[i].name, Box::Centered(kShortcut, {x, kButtonRowY}),
                                                    GetScreenText(shortcuts[i].caption), art::ButtonStyle::Secondary,
                                                    shortcuts[i].icon);
        shortcut.label->fontSize = fontsize::kSmall;  // room for "Téléchargements"
        // The caption is copied into the lambda because the table is a local array that ends with
        // this function, while the label asks for its text again later.
        Localize(shortcut.label, [caption = shortcuts[i].caption] { return GetScreenText(caption); });
        shortcut.button->onClick.AddListener(browser, [browser, i] { browser->OnClickShortcut(i); });
        browser->shortcutFolders.push_back(shortcuts[i].folder);
    }

    // Active, so the dialog wakes with the interface: it claims its instance and hides until opened.
    popup.root->SetActive(true);
}

}  // namespace app

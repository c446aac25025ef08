#include "app/scenes/FileBrowserBuilder.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/ScreenNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "library/import/browser/FileBrowserUI.h"
#include "platform/os/UserFolders.h"

namespace app {
namespace {

using art::Box;
namespace palette = art::palette;
namespace fontsize = art::fontsize;

// The dialog's card and its bands, in canvas units from the card's centre (1280 × 720 reference).
constexpr engine::Vector2 kCard{1040.0f, 650.0f};
constexpr float kFolderRowY = 198.0f;
constexpr float kFilterRowY = 128.0f;
constexpr float kBarHeight = 56.0f;
constexpr engine::Vector2 kList{980.0f, 304.0f};
constexpr float kListY = -66.0f;
constexpr float kButtonRowY = -270.0f;
constexpr engine::Vector2 kFilterButton{176.0f, kBarHeight};
constexpr size_t kFilterSlots = 3;  // the import's dialog has three filters

}  // namespace

void BuildFileBrowser(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kFileBrowser, kCard, "");
    engine::GameObject* card = popup.card;
    auto* browser = popup.root->AddComponent<FileBrowserUI>();
    browser->txtTitle = popup.title;
    browser->startFolder = platform::GetMusicFolder();

    art::ButtonParts up = art::MakeButton(
        card, "Up", Box::Centered({96.0f, kBarHeight}, {-kList.x * 0.5f + 48.0f, kFolderRowY}), "",
        art::ButtonStyle::Icon, art::sprite::kBack);
    up.button->onClick.AddListener(browser, &FileBrowserUI::OnClickUp);
    art::MakeImage(card, "FolderBack", Box::Centered({kList.x - 112.0f, kBarHeight}, {56.0f, kFolderRowY}),
                   palette::kNight, art::sprite::kPanel);
    browser->txtFolder =
        art::MakeLabel(card, "Folder", Box::Centered({kList.x - 140.0f, kBarHeight}, {56.0f, kFolderRowY}),
                       "", fontsize::kSmall, palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);

    for (size_t i = 0; i < kFilterSlots; ++i) {
        const float x = -kList.x * 0.5f + kFilterButton.x * (static_cast<float>(i) + 0.5f) +
                        12.0f * static_cast<float>(i);
        art::ButtonParts filter = art::MakeButton(
            card, "Filter", Box::Centered(kFilterButton, {x, kFilterRowY}), " ", art::ButtonStyle::Secondary);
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
    Box contentBox;
    contentBox.anchorMin = {0.0f, 1.0f};
    contentBox.anchorMax = {1.0f, 1.0f};
    contentBox.pivot = {0.5f, 1.0f};
    contentBox.size = {0.0f, 0.0f};
    engine::GameObject* content = art::MakeRect(viewport, "Content", contentBox);
    auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
    scroll->content = art::GetRect(content);
    browser->listViewport = art::GetRect(viewport);
    browser->listContent = art::GetRect(content);
    browser->txtNotice =
        art::MakeLabel(card, "Notice", Box::Centered({kList.x - 60.0f, 80.0f}, {0.0f, kListY}), "",
                       fontsize::kBody, palette::kTextDim);

    art::ButtonParts cancel =
        art::MakeButton(card, "Cancel", Box::Centered({220.0f, 64.0f}, {170.0f, kButtonRowY}), " ",
                        art::ButtonStyle::Secondary);
    art::ButtonParts load =
        art::MakeButton(card, "Load", Box::Centered({220.0f, 64.0f}, {kList.x * 0.5f - 110.0f, kButtonRowY}),
                        " ", art::ButtonStyle::Primary);
    cancel.button->onClick.AddListener(browser, &FileBrowserUI::OnClickCancel);
    load.button->onClick.AddListener(browser, &FileBrowserUI::OnClickLoad);
    browser->txtCancel = cancel.label;
    browser->txtLoad = load.label;

    // Active, so the dialog wakes with the interface: it claims its instance and hides until opened.
    popup.root->SetActive(true);
}

}  // namespace app

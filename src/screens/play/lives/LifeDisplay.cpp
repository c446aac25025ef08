/*
 * Builds the pill that shows the player's lives and opens the more-lives popup when pressed. Every
 * size is a fraction of the box height, so the pill scales with the box it is given. The object is
 * off while its parts and component fields are put in place, and the LifeUIPanel then drives the
 * texts and calls back when the countdown appears or goes.
 */
#include "play/lives/LifeDisplay.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "core/screens/ManagerUI.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/lives/LifeUIPanel.h"
#include "play/lives/MoreLifeUIPanel.h"

using art::Box;
namespace palette = art::palette;

engine::GameObject* MakeLifeDisplay(engine::GameObject* parent, const Box& box) {
    engine::ui::Image* chip =
        art::MakeImage(parent, "LifeUIPanel", box, palette::kPanelRaised, art::sprite::kButton);
    chip->raycastTarget = true;
    engine::GameObject* object = &chip->GetGameObject();
    object->SetActive(false);  // LifeUIPanel wakes complete, with its texts in place
    const float height = box.size.y;
    const float heart = height * 0.62f;
    art::MakeImage(object, "Heart", Box::Anchored({0, 0.5f}, {heart, heart}, {height * 0.22f, 0}),
                   palette::kHot, art::sprite::kHeart);

    // The texts take the pill right of the heart: the lives centred, or on the upper line while the
    // countdown shows on the lower one.
    const float textLeft = height * 0.3f + heart;
    engine::GameObject* texts = art::MakeRect(
        object, "Texts",
        Box{{0, 0}, {1, 1}, {textLeft / 2 - height * 0.1f, 0}, {-textLeft - height * 0.2f, 0}, {0.5f, 0.5f}});
    auto* lives = object->AddComponent<LifeUIPanel>();
    lives->txtLife = art::MakeLabel(texts, "Lives", Box::Fill(), "", height * 0.46f, palette::kText);
    engine::GameObject* timer =
        art::MakeRect(texts, "Timer", Box::BottomBand(height * 0.46f, height * 0.04f));
    lives->txtTimer = art::MakeLabel(timer, "Time", Box::Fill(), "", height * 0.3f, palette::kTextDim);
    lives->display = timer;
    // Lives move up when the countdown shows.
    lives->onDisplayShown = [label = lives->txtLife, height](bool shown) {
        auto* rect = label->GetRectTransform();
        // Raising the lower anchor to 0.42 leaves the lives the upper 58 percent; 0 restores the
        // full height.
        rect->layout.anchorMin = {0, shown ? 0.42f : 0.0f};
        rect->layout.anchoredPosition = {0, shown ? height * 0.02f : 0.0f};
    };

    auto* button = object->AddComponent<engine::ui::Button>();
    button->onClick.AddListener(lives, [] {
        // Looked up on each press, so the pill can be built before the manager exists.
        if (ManagerUI* manager = ManagerUI::GetInstance())
            manager->PushPopupPanel(MoreLifeUIPanel::kPanelName);
    });
    object->SetActive(true);
    return object;
}

#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class TweenAnimation;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class AlertInGame;
class GiftStorage;

// The gift progress panel of the play scene: a bar filled to the gift points over the maximum and,
// once the count is full, the gift offer with a pulsing gift button. The button spends the points on
// a random locked item of the catalogue, unlocks it and raises OnGotGiftProcess(item id), on which
// the play screen offers to equip it. Once every item is unlocked the points buy `giftCash` cash
// instead, so a claim always gives something. The bar follows new points while the panel is shown.
class ProcessGiftUI final : public engine::Component {
public:
    engine::ui::Image* imgProcess = nullptr;            // the bar; its horizontal scale is the progress
    engine::TweenAnimation* doButtonGetGift = nullptr;  // the gift button's pulse
    engine::GameObject* goRewardPnl = nullptr;          // the gift offer
    float maxWidth = 0.0f;                              // the bar's width when the panel woke
    GiftStorage* giftStatus = nullptr;                  // the session's storage
    engine::ui::Text* txtCount = nullptr;               // optional: the count as "3/10"
    int32_t giftCash = 1000;                            // paid when no item is left to unlock
    AlertInGame* alertInGame = nullptr;                 // optional: says what the cash gift paid

    // Binds the session's storage and shows the progress.
    void Init();
    void UpdateProgress();
    // The gift button.
    void GetGift();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PayCashGift();
    void OnGotPointGift(const int32_t& index);
};

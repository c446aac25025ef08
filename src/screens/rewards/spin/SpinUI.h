#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "chart/RandomSource.h"
#include "core/screens/PanelCore.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"
#include "rewards/spin/SpinPrize.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class GiftSpinUI;

// The lucky spin ("SpinUIPnl"): a spin for 300 cash, or free after a rewarded video (three a day).
// The prize is settled when the spin starts; gift cards then slide past, the last one showing the
// prize, which is paid when that card arrives. Main thread only.
class SpinUI : public PanelCore {
public:
    static constexpr const char* kPanelName = "SpinUIPnl";

    // Scene values (not owned).
    float timeSpin = 2.0f;  // seconds of the card animation
    int32_t roundSpin = 8;  // cards per spin
    engine::Vector2 startPos, endPos, finishPos;  // anchored positions under tfParent
    engine::Transform* tfParent = nullptr;        // the cards' parent
    engine::Prefab gift;                          // a card: carries a GiftSpinUI
    GiftSpinUI* showGift = nullptr;               // the card shown while idle
    engine::ui::Text* txtGold = nullptr;          // the gain label; its parent hides with it
    engine::ui::Button* btnReward = nullptr;      // the free spin
    engine::ui::Text* txtFreeSpins = nullptr;     // free spins left today (optional)
    engine::Transform* tfLogo = nullptr;
    engine::Transform* tfBody = nullptr;

    bool isSpinning = false;

    // Where draws come from (the command's --seed, tests); by default seeded from the device.
    void SetRandomSource(std::unique_ptr<RandomSource> random);

    void OnClickSpinByGold();
    void OnClickRewardSpin();
    void Close();
    bool CheckCountRewardSpinEachDay() const;
    void SetButtonReward(bool isActive);
    void SetEndSpin();
    void ClearItem();
    void Spin();
    void OnBackKey() override { Close(); }

    // The prize of the spin running or last run.
    const std::optional<spin::Prize>& GetLastPrize() const { return prize_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ViewVideo();
    void OnVideoRewardSuccess();
    void Anim();
    void OnPrizeArrived();
    void RefreshRewardButton();
    engine::GameObject* MakeCard(size_t index);

    std::unique_ptr<RandomSource> random_;
    std::optional<spin::Prize> prize_;
    int cardsMade_ = 0;
};

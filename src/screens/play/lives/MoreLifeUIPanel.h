#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/screens/PanelCore.h"
#include "core/ScreenNames.h"
#include "play/lives/LivesOffer.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// The more-lives popup ("MoreLifeUIPnl"): 5 lives for cash, or 2 for a rewarded video. It also
// shows the lives held as hearts and the time to the next life, read from the lives counter every
// quarter second of real time while open. Decisions are in LivesOffer.h, the countdown in
// LifeCountdown.h. Main thread only.
class MoreLifeUIPanel : public PanelCore {
public:
    static constexpr const char* kPanelName = panel::kMoreLife;

    // Scene values (not owned).
    engine::ui::Text* txtCash = nullptr;         // the price
    int32_t cash = kDefaultLivesPrice;           // the price in cash of 5 lives
    engine::ui::Button* btnVidReward = nullptr;  // the video button
    std::vector<engine::ui::Image*> hearts;      // one per life of the maximum, left to right
    engine::ui::Text* txtNextLife = nullptr;     // "Next life in", or that the lives are full
    engine::GameObject* PopItem = nullptr;       // the body that pops in when shown (optional)
    engine::ui::Text* txtTimer = nullptr;        // "04 : 32"; empty when the lives are full

    void OnClickCash();
    void OnClickVideo();
    // The video was watched to the end.
    void OnRewardSuccess();

    // Redraws the hearts and the countdown from the lives counter.
    void RefreshLives();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetVideoInteractable(bool interactable);
    double lastRefresh_ = 0.0;  // real time of the last RefreshLives
};

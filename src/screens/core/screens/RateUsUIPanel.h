#pragma once
#include "core/screens/PanelCore.h"

#include <cstdint>

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Text;
}

// The rating prompt with its one-time gold reward: the first two prompts on which the player
// collects offer rewardCash1, then rewardCash2 gold ("rewardratecount" counts the collections);
// after that only the rate button shows. The reward is given for collecting it, whether or not the
// player then rates.
class RateUsUIPanel : public PanelCore {
public:
    static constexpr int32_t kMaxRewards = 2;
    static constexpr float kRateDelaySeconds = 1.0f;

    // Scene values.
    int32_t rewardCash1 = 500;
    int32_t rewardCash2 = 1000;
    engine::ui::Text* txtCash = nullptr;  // the offer, when set
    engine::GameObject* goReward = nullptr;
    engine::GameObject* goRate = nullptr;
    engine::ParticleSystem* goParticle = nullptr;

    int32_t currReward = 0;

    bool AvailableReward() const;

    void ClickGetReward();
    void RateNow();
    void GoRatePanel();

protected:
    void OnEnable() override;
};

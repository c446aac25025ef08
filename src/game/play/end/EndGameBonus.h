#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The result panel's bonus box: the slices landed on the reward item are paid as gold at once, and a
// watched video multiplies the bonus by `rateBonus` (paying the difference). Each is paid at most
// once for the life of the box, however often the panel is shown or the video answers.
class EndGameBonus final : public engine::Component {
public:
    engine::ui::Text* txtCashBonus = nullptr;
    engine::ui::Text* txtRate = nullptr;
    engine::ui::Button* UpBonus = nullptr;
    int32_t rateBonus = 3;
    int32_t currBonus = 0;

    void Init(int32_t numStar);
    void OnClickUpBonus();
    void OnVideoRewardSuccess();

private:
    bool paid_ = false;
    bool videoPaid_ = false;
};

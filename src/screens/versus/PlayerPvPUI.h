#pragma once
#include "engine/scene/Component.h"
#include "versus/PlayerPvPInfo.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One side of a match result: WIN or LOSE, the name, points, best combo, the cash won or lost.
class PlayerPvPUI final : public engine::Component {
public:
    engine::ui::Text* txtResult = nullptr;
    engine::ui::Text* txtName = nullptr;
    engine::ui::Text* txtPoint = nullptr;
    engine::ui::Text* txtComboCount = nullptr;
    engine::ui::Text* txtGold = nullptr;
    engine::ui::Image* imgIcon = nullptr;

    void Init(const PlayerPvPInfo& info);
};

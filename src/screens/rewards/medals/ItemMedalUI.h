#pragma once
#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One row of the medal panel: the rank's name with its star threshold, and the arrow on the
// player's current rank. Ranks not reached yet are drawn dim with a lock. Main thread only.
class ItemMedalUI : public engine::Component {
public:
    // Scene values (not owned); only txtContent and goArrow are required.
    engine::ui::Text* txtContent = nullptr;
    engine::GameObject* goArrow = nullptr;
    engine::ui::Image* background = nullptr;  // the row's card
    engine::ui::Image* medal = nullptr;       // the medal icon, in the rank's colour when reached
    engine::ui::Image* mark = nullptr;        // a check when reached, a lock when not

    void Init(PlayerRank rank, PlayerRank currRank);
};

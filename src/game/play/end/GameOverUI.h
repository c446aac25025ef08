#pragma once
#include "engine/scene/Component.h"

// The game-over panel: the centre banner while it is shown.
class GameOverUI final : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "app/autoplay/AutoplayFingers.h"
#include "engine/input/MixedFingers.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/scene/Component.h"

#include <memory>

namespace app {

// Plays a watched play for the player to see: the scripted fingers of `tarvelle autoplay` cut every
// node while the song plays (their finger trail drawn as a player's would be). The device's own
// fingers stay in, mixed after the scripted ones, so the pause button still answers; the play scene
// builder adds this component when the session says the play is watched, and the fingers the touch
// input had come back when the scene goes.
class WatchedPlay final : public engine::Component {
protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::ScriptedFingers scripted_;
    engine::MixedFingers mixed_;
    std::unique_ptr<AutoplayFingers> player_;
    bool installed_ = false;
};

}  // namespace app

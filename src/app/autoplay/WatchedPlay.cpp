#include "app/autoplay/WatchedPlay.h"

#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"

namespace app {

void WatchedPlay::Awake() {
    engine::TouchInput& input = engine::TouchInput::Get();
    mixed_.SetSources(&scripted_, input.GetSource());
    input.SetSource(&mixed_);
    installed_ = true;
    // Made now, before the first node, so it plans every wave.
    player_ = std::make_unique<AutoplayFingers>(scripted_, AutoplayStyle{});
}

// After the frame's updates: the next frame's touch reports carry what the player does now, as the
// autoplay command moves its fingers between frames.
void WatchedPlay::LateUpdate() {
    const IngameManager* playfield = IngameManager::GetInstance();
    const AnalysisClock* heard = playfield ? playfield->GetAnalysisClock() : nullptr;
    const engine::Camera* camera = engine::Camera::GetMain();
    if (heard && camera)
        player_->BeforeFrame(heard->GetCurrentFrame(), engine::Engine::Current(), *camera);
}

void WatchedPlay::OnDestroy() {
    player_.reset();
    if (!installed_)
        return;
    if (engine::TouchInput* input = engine::TouchInput::Find(); input && input->GetSource() == &mixed_)
        input->SetSource(mixed_.GetSecond());
    installed_ = false;
}

}  // namespace app

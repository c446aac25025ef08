#pragma once
#include "core/screens/PanelCore.h"
#include "engine/routine/Routine.h"

#include <memory>

namespace engine {
struct AsyncOperation;
class Scene;
}  // namespace engine
namespace engine::ui {
class Image;
}

// The popup that changes scene: each time it is shown it waits kPauseSeconds, then loads the scene
// whose name the session holds (GameManager::sceneName), replacing the current one. It hides itself
// once the new scene has loaded, and the back key does not dismiss it.
//
// The pause is in real time, so a load asked for while the game is paused (time scale 0) still runs.
class LoadingUIPanel : public PanelCore {
public:
    static constexpr float kPauseSeconds = 2.0f;

    engine::ui::Image* progressBar = nullptr;  // optional: filled with GetProgress()

    float GetProgress() const;
    bool HasStartedLoad() const { return operation_ != nullptr; }

    void OnBackKey() override {}

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine LoadAfterPause();
    void LoadSeceneSync();
    void OnSceneLoaded(engine::Scene& scene);

    double shownAt_ = 0.0;  // real time
    std::shared_ptr<engine::AsyncOperation> operation_;
};

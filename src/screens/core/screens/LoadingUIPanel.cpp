/*
 * Runs a scene change from a popup. OnEnable restarts the clock and starts a coroutine, which
 * after the pause asks the scene manager for an asynchronous load; Update meanwhile feeds the bar
 * from the time waited and the operation's progress. The listener registered in Awake hides the
 * panel. All of them read operation_, where null means the load has not begun.
 */
#include "core/screens/LoadingUIPanel.h"

#include "core/GameManager.h"
#include "core/screens/LoadingProgress.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/Coroutines.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace {
double RealTime() {
    return engine::Time::GetRealtimeSinceStartup();
}
}  // namespace

void LoadingUIPanel::Awake() {
    engine::Engine::Current().GetSceneManager().AddSceneLoadedListener(
        *this, [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void LoadingUIPanel::OnEnable() {
    shownAt_ = RealTime();
    // Drops the operation of an earlier showing, so GetProgress starts again from the pause.
    operation_.reset();
    if (progressBar)
        progressBar->SetFillAmount(0.0f);
    engine::StartCoroutine(*this, LoadAfterPause());
}

void LoadingUIPanel::Update() {
    if (progressBar)
        progressBar->SetFillAmount(GetProgress());
}

float LoadingUIPanel::GetProgress() const {
    const float waited = static_cast<float>(RealTime() - shownAt_);
    return LoadingProgress(waited, kPauseSeconds, operation_ != nullptr,
                           operation_ ? operation_->progress : 0.0f);
}

engine::Routine LoadingUIPanel::LoadAfterPause() {
    co_await engine::WaitForSecondsRealtime(kPauseSeconds);
    LoadSeceneSync();
}

void LoadingUIPanel::LoadSeceneSync() {
    GameManager* session = GameManager::GetInstance();
    if (!session || session->sceneName.empty()) {
        engine::Log::Error("Loading panel: no scene to load");
        Hide();
        return;
    }
    operation_ = engine::Engine::Current().GetSceneManager().LoadSceneAsync(session->sceneName);
    if (!operation_)
        Hide();  // an unknown scene name, logged by the scene manager
}

void LoadingUIPanel::OnSceneLoaded(engine::Scene& /*scene*/) {
    // The listener also hears scene loads this panel did not start; without an operation it
    // ignores them.
    if (operation_ && IsShown())
        Hide();
}

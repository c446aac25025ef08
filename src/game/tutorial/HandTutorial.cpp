/*
 * Moves the hint object along a path in a routine that Init starts, and destroys the object when
 * the rounds are done or the stop event arrives. The listener is tied to enabling, so the event
 * reaches the hint only while it is enabled.
 */
#include "tutorial/HandTutorial.h"

#include "core/GameEventManager.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <algorithm>

void HandTutorial::OnEnable() {
    GameEventManager::DestroyHandTutorialEvent.AddListener(this, &HandTutorial::OnStop);
}

void HandTutorial::OnDisable() {
    GameEventManager::DestroyHandTutorialEvent.RemoveListener(this, &HandTutorial::OnStop);
}

void HandTutorial::Init(const TutorialAction& action_) {
    action = action_;
    // Activated before the routine starts, so a hint that was inactive is already listening for
    // the stop event.
    GetGameObject().SetActive(true);
    StartCoroutine(Show());
}

void HandTutorial::OnStop() { engine::Destroy(&GetGameObject()); }

engine::Routine HandTutorial::Show() {
    for (int round = 0; round < kRepeats; ++round) {
        // Checked every round: without a start or an end the hint skips to its destruction.
        if (!action.startPos || !action.endPos)
            break;
        // Both ends are read afresh each round, so a target that has moved is followed from the
        // next round, not in the middle of one.
        const engine::Vector3 from = action.startPos->GetPosition();
        const engine::Vector3 to = action.endPos->GetPosition();
        GetTransform().SetPosition(from);
        for (double elapsed = 0.0; elapsed < kMoveSeconds;) {
            co_await engine::NextFrame();
            elapsed += engine::Time::GetDeltaTime();
            // The cap makes the hand land exactly on the end: 0.98 s plus a frame of 0.05 s gives
            // 1.03, which counts as 1.
            const float t = static_cast<float>(std::min(1.0, elapsed / kMoveSeconds));
            GetTransform().SetPosition(from + (to - from) * t);
        }
        co_await engine::WaitForSeconds(kRestSeconds);
    }
    engine::Destroy(&GetGameObject());
}

#include "chart/playfield/GoTimeLine.h"

#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"

void GoTimeLine::Start() {
    started_ = true;
    GetGameObject().SetActive(false);
}

void GoTimeLine::OnEnable() {
    // The first enable comes with the scene, and Start hides the object anyway.
    if (started_)
        StartCoroutine(HideAfter(time));
}

engine::Routine GoTimeLine::HideAfter(double seconds) {
    co_await engine::WaitForSeconds(seconds);
    GetGameObject().SetActive(false);
}

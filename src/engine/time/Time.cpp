/*
 * Serves the static time calls from the current engine's TimeState, looked up afresh on each call
 * so that no reference outlives an engine.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
TimeState& State() { return Engine::Current().GetTimeState(); }
}  // namespace

float Time::GetDeltaTime() {
    const TimeState& t = State();
    return static_cast<float>(t.inFixedStep ? kFixedDeltaTime : t.deltaTime);
}
float Time::GetUnscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
double Time::GetTime() { return State().time; }
double Time::GetUnscaledTime() { return State().unscaledTime; }
float Time::GetTimeScale() { return State().timeScale; }
// Written as a test for greater than zero so that NaN becomes 0 as well.
void Time::SetTimeScale(float scale) { State().timeScale = scale > 0.0f ? scale : 0.0f; }
long Time::GetFrameCount() { return State().frameCount; }

}  // namespace engine

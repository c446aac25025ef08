/*
 * Hands listeners the analyser's timing event, or the member event that stays silent when no
 * analyser is set.
 */
#include "chart/playfield/AudioAnalyserClock.h"

engine::Event<int32_t, float>& AudioAnalyserClock::GetTimingUpdate() {
    return analyser ? analyser->GetEventProvider().timingUpdate : none_;
}

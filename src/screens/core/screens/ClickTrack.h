#pragma once
#include "engine/audio/AudioClip.h"

// The calibration's click track as sound: a short, bright click on every beat of
// calibration::GetBeatSeconds, each starting on its beat's sample, in silence between.
engine::AudioClipPtr MakeClickTrack(int sampleRate);

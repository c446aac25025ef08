#pragma once
#include "engine/routine/Routine.h"

namespace engine {
class AudioSource;
}

// Fades of a long-lived audio source (the home screen's song preview), as routines the caller runs:
//     StartCoroutine(*this, AudioFade::FadeOut(&preview, 0.5f));
// The source must outlive the routine (the caller's own source, whose routine ends with it). Volumes
// change once a frame by the frame's game time.
class AudioFade {
public:
    // Lowers the volume from where it stands to 0 over `fadeTime` seconds, then stops the source and
    // puts its volume back, ready for the next play. A silent source stops at once; a fade time that
    // is not above 0 stops at once too.
    static engine::Routine FadeOut(engine::AudioSource* source, float fadeTime);
    // Starts the source at volume 0 and raises it to exactly 1 over `fadeTime` seconds.
    static engine::Routine FadeIn(engine::AudioSource* source, float fadeTime);
};

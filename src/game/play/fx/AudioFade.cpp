/*
 * Moves a source's volume one step per frame inside coroutines, so a fade advances only while its
 * routine is being run.
 */
#include "play/fx/AudioFade.h"

#include "engine/audio/AudioSource.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/time/Time.h"

engine::Routine AudioFade::FadeOut(engine::AudioSource* source, float fadeTime) {
    if (!source)
        co_return;
    const float startVolume = source->GetVolume();
    if (fadeTime > 0.0f) {
        while (source->GetVolume() > 0.0f) {
            // The step is a share of the starting volume: from 0.5 over 2 s, a 0.1 s frame takes
            // off 0.025, reaching silence in about 20 frames.
            source->SetVolume(source->GetVolume() - startVolume * engine::Time::GetDeltaTime() / fadeTime);
            co_await engine::NextFrame{};
        }
    }
    // Stopped before the volume returns, so the restored level is not heard.
    source->Stop();
    source->SetVolume(startVolume);
}

engine::Routine AudioFade::FadeIn(engine::AudioSource* source, float fadeTime) {
    if (!source)
        co_return;
    source->SetVolume(0.0f);
    source->Play();
    if (fadeTime > 0.0f) {
        while (source->GetVolume() < 1.0f) {
            source->SetVolume(source->GetVolume() + engine::Time::GetDeltaTime() / fadeTime);
            co_await engine::NextFrame{};
        }
    }
    // Removes any overshoot of the last step, and sets full volume directly when the loop was
    // skipped.
    source->SetVolume(1.0f);
}

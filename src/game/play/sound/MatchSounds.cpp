#include <array>

#include "play/sound/SoundRecipes.h"
#include "play/sound/Voices.h"

namespace sound {

namespace {

// Struck notes one after another, panned across, rendered as one clip.
template <size_t N>
engine::AudioClipPtr RenderRun(const char* name, float length, const std::array<float, N>& notes, float step,
                               float decay, float peak) {
    std::array<StruckTone, N> tones{};
    std::array<PanGains, N> pans{};
    for (size_t i = 0; i < N; ++i) {
        tones[i] = Bell(step * static_cast<float>(i), NoteHz(notes[i]), decay);
        pans[i] = EqualPower(-0.4f + 0.8f * static_cast<float>(i) / static_cast<float>(N > 1 ? N - 1 : 1));
    }
    return RenderStereoClip(name, length, kSoundRate, {.peak = peak, .fadeOutSeconds = 0.15f, .roomWet = 0.25f},
                            [&](float) {
                                StereoSample mix{0.0f, 0.0f};
                                for (size_t i = 0; i < N; ++i)
                                    mix = mix + Place(tones[i].Next(), pans[i]);
                                return mix;
                            });
}

}  // namespace

engine::AudioClipPtr MakeMatchWin() {
    // A climbing major call that lands on a held octave.
    constexpr std::array<float, 6> kNotes = {67, 72, 76, 79, 84, 91};  // G4 C5 E5 G5 C6 G6
    return RenderRun("winpvp", 1.5f, kNotes, 0.1f, 0.45f, 0.8f);
}

engine::AudioClipPtr MakeMatchLose() {
    // A slow minor fall, low and soft.
    constexpr std::array<float, 4> kNotes = {67, 63, 60, 55};  // G4 Eb4 C4 G3
    return RenderRun("losepvp", 1.5f, kNotes, 0.22f, 0.45f, 0.6f);
}

}  // namespace sound

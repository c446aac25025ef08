/*
 * Synthesises the interface click and the three tutorial prompts. The click is computed from the
 * time t, while the prompts are set up as struck tones with their start times and then simply
 * advanced, one step of each per sample.
 */
#include <array>

#include "play/sound/SoundRecipes.h"
#include "play/sound/Voices.h"

namespace sound {

engine::AudioClipPtr MakeWetClick() {
    // A drop-like "blip": a sine that leaps up in pitch as it dies, with a tiny tick on top.
    Phase drop;
    Noise tickNoise(151);
    OnePoleHighPass tickFilter;
    tickFilter.SetCutoff(4000.0f, kRate);
    return RenderStereoClip(
        "wetClick", 0.1f, kSoundRate, {.peak = 0.55f, .fadeInSeconds = 0.001f, .fadeOutSeconds = 0.02f},
        [&](float t) {
            const float blip = AttackDecay(t, 0.002f, 0.022f) *
                               drop.Sine(ExponentialSweep(t, 0.03f, 380.0f, 1250.0f), kRate);
            // The tick is far shorter than the blip and filtered above 4000 Hz, so it marks the
            // attack without blurring the pitch.
            const float tick = AttackDecay(t, 0.0003f, 0.0015f) * tickFilter.Process(tickNoise.Next());
            const float v = blip + 0.25f * tick;
            return StereoSample{v, v};
        });
}

engine::AudioClipPtr MakeTutorialPrompt(int which) {
    // Friendly marimba-like figures: 1 = "look here" (two notes up), 2 = "try it" (three quick notes),
    // 3 = "well done" (a rolled major chord with a bell on top).
    struct Figure {
        std::array<float, 4> notes;
        std::array<float, 4> times;
        size_t count;
        float decay;
        float length;
    };
    // Zeros only fill the arrays up to four entries; the loops stop at count, so they are never
    // played.
    constexpr std::array<Figure, 3> kFigures = {{
        {{79, 84, 0, 0}, {0.0f, 0.12f, 0, 0}, 2, 0.2f, 0.6f},
        {{84, 88, 91, 0}, {0.0f, 0.08f, 0.16f, 0}, 3, 0.14f, 0.55f},
        {{72, 76, 79, 84}, {0.0f, 0.04f, 0.08f, 0.12f}, 4, 0.3f, 1.0f},
    }};
    // Out-of-range numbers are clamped, 0 to 1 and 7 to 3, which keeps the table index valid.
    const int index = which < 1 ? 1 : (which > 3 ? 3 : which);
    const Figure& figure = kFigures[static_cast<size_t>(index - 1)];
    // The first prompt's name carries no number: tutSound, tutSound2, tutSound3.
    const std::string name = index == 1 ? "tutSound" : "tutSound" + std::to_string(index);
    std::array<PanGains, 4> pans{};
    std::array<StruckTone, 4> notes{};
    for (size_t i = 0; i < figure.count; ++i) {
        // Notes step from left to right: four of them sit at -0.25, -0.05, 0.15 and 0.35.
        pans[i] = EqualPower(-0.25f + 0.2f * static_cast<float>(i));
        notes[i] = Pluck(figure.times[i], NoteHz(figure.notes[i]), figure.decay);
    }
    // The bell enters at 0.16 s, just after the chord's last note at 0.12; the other figures keep
    // a default tone.
    StruckTone bell = index == 3 ? Bell(0.16f, NoteHz(96), 0.25f) : StruckTone();
    // The time argument is ignored because each tone keeps its own position, so a skipped or
    // doubled Next would shift that tone against the rest.
    return RenderStereoClip(name, figure.length, kSoundRate,
                            {.peak = 0.7f, .fadeOutSeconds = 0.08f, .roomWet = 0.2f}, [&](float) {
                                StereoSample mix{0.0f, 0.0f};
                                for (size_t i = 0; i < figure.count; ++i)
                                    mix = mix + Place(notes[i].Next(), pans[i]);
                                const float top = 0.3f * bell.Next();
                                return mix + StereoSample{top, top};
                            });
}

}  // namespace sound

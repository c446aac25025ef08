/*
 * Renders eight blade-swing clips in code: a Whoosh supplies the moving air, and all but one
 * recipe layer a ring, thump, crack, knock or second swish on it. Each recipe sets up its voices
 * as locals, then gives RenderStereoClip a lambda that mixes one stereo frame for time t. The
 * lambda holds the voices by reference and they advance as they are called, so each must run once
 * per frame, in order. Fixed noise seeds keep the result the same on every call. Whoosh fields
 * left out of a recipe keep their defaults, such as the pan from -0.6 to 0.6.
 */
#include "play/sound/SoundRecipes.h"
#include "play/sound/Voices.h"

namespace sound {

engine::AudioClipPtr MakeOriginalCut() {
    Whoosh swish({.fromHz = 1100.0f,
                  .toHz = 4200.0f,
                  .sweepSeconds = 0.09f,
                  .resonance = 1.4f,
                  .attack = 0.035f,
                  .decay = 0.05f,
                  .seed = 11});
    // Enters at 30 ms, while the swish is still in its 35 ms attack, so the ring has no separate
    // onset; the 0.05 gain below keeps it faint.
    BladeRing edge(0.03f, 3150.0f, 0.06f);
    return RenderStereoClip("originalcut", 0.28f, kSoundRate, {.peak = 0.8f, .fadeOutSeconds = 0.03f},
                            [&](float t) { return swish.Next(t) + edge.Next() * 0.05f; });
}

engine::AudioClipPtr MakeOriginalCutDeep() {
    Whoosh swing({.fromHz = 380.0f,
                  .toHz = 1500.0f,
                  .sweepSeconds = 0.12f,
                  .resonance = 1.1f,
                  .attack = 0.045f,
                  .decay = 0.08f,
                  .panFrom = -0.4f,
                  .panTo = 0.4f,
                  .seed = 23});
    Phase body;
    return RenderStereoClip(
        "originalcutdeep", 0.45f, kSoundRate, {.peak = 0.85f, .fadeOutSeconds = 0.04f}, [&](float t) {
            const float hit = t - 0.04f;
            // The pitch drops from 160 to 55 Hz over 0.12 s while the level fades, which reads as
            // a weight landing rather than a steady note.
            const float thump = AttackDecay(hit, 0.004f, 0.07f) *
                                body.Sine(ExponentialSweep(hit, 0.12f, 160.0f, 55.0f), kRate);
            // hit is negative for the first 40 ms, about 1764 frames, and this gate keeps the
            // thump out of the mix until then.
            const float thumpGain = hit < 0.0f ? 0.0f : 0.35f;
            return swing.Next(t) + StereoSample{thump, thump} * thumpGain;
        });
}

engine::AudioClipPtr MakeSliceGlass() {
    Whoosh swish({.fromHz = 1600.0f,
                  .toHz = 5200.0f,
                  .sweepSeconds = 0.07f,
                  .resonance = 1.8f,
                  .attack = 0.025f,
                  .decay = 0.04f,
                  .seed = 37});
    const PanGains low = EqualPower(-0.3f), high = EqualPower(0.35f);
    // Note 91 is about 1568 Hz and note 98, seven semitones up, about 2349 Hz. The higher bell
    // starts 12 ms later, is shorter and sits on the other side, so the two are heard as separate
    // shards.
    StruckTone glass = Bell(0.035f, NoteHz(91), 0.22f), glassHigh = Bell(0.047f, NoteHz(98), 0.16f);
    return RenderStereoClip("tiengchemeffect", 0.75f, kSoundRate,
                            {.peak = 0.75f, .fadeOutSeconds = 0.08f, .roomWet = 0.15f}, [&](float t) {
                                return swish.Next(t) * 0.8f + Place(glass.Next(), low) * 0.18f +
                                       Place(glassHigh.Next(), high) * 0.12f;
                            });
}

engine::AudioClipPtr MakeSliceThunder() {
    Whoosh swish({.fromHz = 700.0f,
                  .toHz = 2600.0f,
                  .sweepSeconds = 0.06f,
                  .resonance = 1.0f,
                  .attack = 0.02f,
                  .decay = 0.04f,
                  .seed = 41});
    // Left and right rumble draw on different seeds and slightly different cutoffs, so the low end
    // spreads wide; the crack has one source, sent equally to both sides, and stays in the centre.
    Noise crackNoise(43), rumbleNoiseL(47), rumbleNoiseR(53);
    StateVariableFilter crackFilter, rumbleL, rumbleR;
    crackFilter.SetParams(2500.0f, 0.8f, kRate);
    rumbleL.SetParams(220.0f, 0.7f, kRate);
    rumbleR.SetParams(240.0f, 0.7f, kRate);
    return RenderStereoClip(
        "tiengchemeffect2", 0.6f, kSoundRate, {.peak = 0.85f, .fadeOutSeconds = 0.1f}, [&](float t) {
            const float hit = t - 0.03f;
            // The crack keeps the high output and fades in about 12 ms, while the rumble keeps the
            // low output and lasts some ten times longer.
            const float crack =
                AttackDecay(hit, 0.0008f, 0.012f) * crackFilter.Process(crackNoise.Next()).high;
            const float rumble = AttackDecay(hit, 0.015f, 0.13f);
            const StereoSample boom{rumbleL.Process(rumbleNoiseL.Next()).low * rumble,
                                    rumbleR.Process(rumbleNoiseR.Next()).low * rumble};
            return swish.Next(t) * 0.5f + StereoSample{crack, crack} * 0.9f + boom * 2.2f;
        });
}

engine::AudioClipPtr MakeSliceBamboo() {
    Whoosh whip({.fromHz = 600.0f,
                 .toHz = 4500.0f,
                 .sweepSeconds = 0.05f,
                 .resonance = 1.6f,
                 .attack = 0.04f,
                 .decay = 0.02f,
                 .seed = 59});
    Noise knockNoise(61);
    StateVariableFilter hollow, overtone;
    hollow.SetParams(640.0f, 14.0f, kRate);
    overtone.SetParams(1720.0f, 10.0f, kRate);
    return RenderStereoClip(
        "tiengchemeffect3", 0.35f, kSoundRate, {.peak = 0.8f, .fadeOutSeconds = 0.04f}, [&](float t) {
            const float hit = t - 0.055f;
            // The envelope shapes the noise before the filters, not after: a burst of a few
            // milliseconds strikes both, and their high resonance makes the ring. Process must
            // therefore go on running after the burst has faded.
            const float excite = AttackDecay(hit, 0.0005f, 0.003f) * knockNoise.Next();
            const float knock = hollow.Process(excite).band + 0.5f * overtone.Process(excite).band;
            return whip.Next(t) + Place(knock, EqualPower(0.2f)) * 1.4f;
        });
}

engine::AudioClipPtr MakeSliceAiry() {
    // Pans right to left, against the default direction. The travel takes attack plus twice the
    // decay, here 0.02 + 2 * 0.035 = 0.09 s, well inside the 0.2 s clip.
    Whoosh flick({.fromHz = 2800.0f,
                  .toHz = 7500.0f,
                  .sweepSeconds = 0.06f,
                  .resonance = 1.2f,
                  .attack = 0.02f,
                  .decay = 0.035f,
                  .panFrom = 0.5f,
                  .panTo = -0.5f,
                  .seed = 67});
    return RenderStereoClip("tiengchemeffect4", 0.2f, kSoundRate, {.peak = 0.7f, .fadeOutSeconds = 0.03f},
                            [&](float t) { return flick.Next(t); });
}

engine::AudioClipPtr MakeSliceDouble() {
    Whoosh first({.fromHz = 1000.0f,
                  .toHz = 3000.0f,
                  .sweepSeconds = 0.06f,
                  .resonance = 1.5f,
                  .attack = 0.025f,
                  .decay = 0.03f,
                  .panFrom = -0.6f,
                  .panTo = 0.1f,
                  .seed = 71});
    // Starts where the first swish ends its pan: 0.025 + 2 * 0.03 = 0.085 s, at position 0.1, so
    // the two join into one path from left to right. Both are given the same t, as Whoosh
    // subtracts its own start.
    Whoosh second({.start = 0.085f,
                   .fromHz = 1500.0f,
                   .toHz = 4800.0f,
                   .sweepSeconds = 0.06f,
                   .resonance = 1.5f,
                   .attack = 0.025f,
                   .decay = 0.04f,
                   .panFrom = 0.1f,
                   .panTo = 0.7f,
                   .seed = 73});
    return RenderStereoClip("tiengchemeffect5", 0.34f, kSoundRate, {.peak = 0.8f, .fadeOutSeconds = 0.04f},
                            [&](float t) { return first.Next(t) * 0.8f + second.Next(t); });
}

engine::AudioClipPtr MakeSliceSteel() {
    Whoosh draw({.fromHz = 1800.0f,
                 .toHz = 6000.0f,
                 .sweepSeconds = 0.1f,
                 .resonance = 2.2f,
                 .attack = 0.04f,
                 .decay = 0.05f,
                 .seed = 79});
    // The 0.2 s decay far outlasts the swish, so the ring carries the tail; the clip is 0.8 s long
    // to give it room.
    BladeRing edge(0.045f, 2480.0f, 0.2f);
    return RenderStereoClip("tiengchemeffect6", 0.8f, kSoundRate,
                            {.peak = 0.75f, .fadeOutSeconds = 0.1f, .roomWet = 0.15f},
                            [&](float t) { return draw.Next(t) + edge.Next() * 0.16f; });
}

}  // namespace sound

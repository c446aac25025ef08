/*
 * Synthesises three sounds sample by sample. Each recipe sets up its oscillators, noises and
 * filters, then passes RenderStereoClip a function that mixes one stereo sample for time t. The
 * voices are captured by reference because they carry their phase and filter state from one sample
 * to the next, so each should advance once per sample.
 */
#include "play/sound/SoundRecipes.h"
#include "play/sound/Voices.h"

namespace sound {

engine::AudioClipPtr MakeExplode() {
    // A bright blast that darkens as it rolls off, over a falling sub-bass thump, saturated together.
    Noise noiseL(101), noiseR(103), debris(107);
    StateVariableFilter blastL, blastR, debrisFilter;
    debrisFilter.SetParams(3800.0f, 2.0f, kRate);
    Phase sub;
    uint32_t frame = 0;
    return RenderStereoClip(
        "explode", 1.3f, kSoundRate, {.peak = 0.88f, .fadeInSeconds = 0.001f, .fadeOutSeconds = 0.15f},
        [&](float t) {
            // The cutoff is refreshed every 32 samples instead of each one to save work; the count
            // starts at 0, so the filters are set before their first use.
            if (frame++ % 32 == 0) {
                const float cutoff = ExponentialSweep(t, 0.7f, 5000.0f, 140.0f);
                blastL.SetParams(cutoff, 0.8f, kRate);
                blastR.SetParams(cutoff * 0.93f, 0.8f, kRate);
            }
            const float blast = AttackDecay(t, 0.002f, 0.32f);
            const float thump =
                AttackDecay(t, 0.002f, 0.22f) * sub.Sine(ExponentialSweep(t, 0.3f, 130.0f, 36.0f), kRate);
            // Sparse crackle: only the rare large noise values get through.
            const float grain = debris.Next();
            const float crackle = std::fabs(grain) > 0.985f ? grain : 0.0f;
            // The sparks come in 0.05 s after the blast. They are added to the left and subtracted
            // from the right, which spreads them wide while the thump, equal on both sides, stays
            // in the middle.
            const float sparks = AttackDecay(t - 0.05f, 0.02f, 0.25f) * debrisFilter.Process(crackle).band;
            const float left = blastL.Process(noiseL.Next()).low * blast + 0.9f * thump + 0.6f * sparks;
            const float right = blastR.Process(noiseR.Next()).low * blast + 0.9f * thump - 0.6f * sparks;
            return StereoSample{SoftClip(1.6f * left), SoftClip(1.6f * right)};
        });
}

engine::AudioClipPtr MakeMissCombo() {
    // A two-voice "power down": slightly out-of-tune tones gliding down as their filter closes.
    Phase a, b;
    StateVariableFilter toneL, toneR;
    Noise thudNoise(113);
    StateVariableFilter thudFilter;
    thudFilter.SetParams(180.0f, 0.7f, kRate);
    uint32_t frame = 0;
    return RenderStereoClip(
        "missCombo", 0.55f, kSoundRate, {.peak = 0.6f, .fadeOutSeconds = 0.05f}, [&](float t) {
            if (frame++ % 32 == 0) {
                const float cutoff = ExponentialSweep(t, 0.45f, 3200.0f, 380.0f);
                toneL.SetParams(cutoff, 1.2f, kRate);
                toneR.SetParams(cutoff, 1.2f, kRate);
            }
            const float hz = ExponentialSweep(t, 0.42f, NoteHz(76), NoteHz(52));
            const float env = AttackHoldRelease(t, 0.006f, 0.22f, 0.55f);
            const float va = a.Triangle(hz, kRate);
            // Four percent below the first voice: at 500 Hz it sounds 480, and the two beat
            // against each other.
            const float vb = b.Triangle(hz * 0.96f, kRate);
            // Added after the tone filters and outside env, so the closing cutoff doesn't dull it.
            const float thud =
                AttackDecay(t, 0.002f, 0.05f) * thudFilter.Process(thudNoise.Next()).low * 3.0f;
            // Each side leans to one voice, 0.7 against 0.3, so the detuning is also heard as
            // width.
            return StereoSample{toneL.Process(0.7f * va + 0.3f * vb).low * env + thud,
                                toneR.Process(0.3f * va + 0.7f * vb).low * env + thud};
        });
}

engine::AudioClipPtr MakeNoStar() {
    // Two soft falling notes, the second sagging a little in pitch: gentle, not a buzzer.
    Phase first, second, secondOvertone;
    return RenderStereoClip(
        "NoStar", 1.0f, kSoundRate, {.peak = 0.5f, .fadeOutSeconds = 0.1f, .roomWet = 0.25f}, [&](float t) {
            const float one = AttackHoldRelease(t, 0.01f, 0.18f, 0.42f) *
                              (first.Sine(NoteHz(69), kRate) + 0.2f * SineOfCycles(2.0f * NoteHz(69) * t));
            const float late = t - 0.3f;
            // The pitch holds until 0.25 s into the second note and then sags: at late = 0.65 the
            // factor is 1 - 0.03 * 0.4 = 0.988.
            const float hz = NoteHz(65) * (1.0f - 0.03f * std::fmax(late - 0.25f, 0.0f));
            // The overtone needs a running phase of its own because hz changes; the first note's
            // pitch is fixed, so there it can be computed straight from t.
            const float two = AttackHoldRelease(late, 0.01f, 0.3f, 0.68f) *
                              (second.Sine(hz, kRate) + 0.2f * secondOvertone.Sine(2.0f * hz, kRate));
            return Place(one, EqualPower(-0.15f)) + Place(two, EqualPower(0.15f));
        });
}

}  // namespace sound

#include <array>

#include "play/sound/SoundRecipes.h"
#include "play/sound/Voices.h"

namespace sound {

engine::AudioClipPtr MakeScoreUp() {
    // A quick major arpeggio climbing left to right, over a soft rising shimmer.
    constexpr std::array<float, 5> kNotes = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
    constexpr float kStep = 0.055f;
    std::array<PanGains, kNotes.size()> pans{};
    for (size_t i = 0; i < kNotes.size(); ++i) pans[i] = EqualPower(-0.5f + 0.25f * static_cast<float>(i));
    std::array<StruckTone, kNotes.size()> notes{};
    for (size_t i = 0; i < kNotes.size(); ++i)
        notes[i] = Pluck(kStep * static_cast<float>(i), NoteHz(kNotes[i]), 0.16f);
    Phase shimmer;
    return RenderStereoClip("ScoreUp", 0.75f, kSoundRate,
                            {.peak = 0.78f, .fadeOutSeconds = 0.08f, .roomWet = 0.2f}, [&](float t) {
                                StereoSample mix{0.0f, 0.0f};
                                for (size_t i = 0; i < kNotes.size(); ++i)
                                    mix = mix + Place(notes[i].Next(), pans[i]);
                                const float rise =
                                    AttackHoldRelease(t, 0.12f, 0.2f, 0.45f) * 0.12f *
                                    shimmer.Sine(ExponentialSweep(t, 0.4f, 900.0f, 2600.0f), kRate);
                                return mix + StereoSample{rise, rise};
                            });
}

engine::AudioClipPtr MakeStarChime(int star) {
    // Star 1, 2 and 3 are E, G and high C: together they climb a major chord. Each is a bell with a
    // soft fifth above; the third adds a spray of sparkles.
    const int index = star < 1 ? 1 : (star > 3 ? 3 : star);
    constexpr std::array<float, 3> kRoots = {76, 79, 84};
    const float root = NoteHz(kRoots[static_cast<size_t>(index - 1)]);
    const float fifth = root * 1.4983f;
    const float length = index == 3 ? 1.5f : 1.2f;
    constexpr std::array<float, 6> kSparkleTimes = {0.06f, 0.13f, 0.19f, 0.27f, 0.34f, 0.43f};
    constexpr std::array<float, 6> kSparkleNotes = {100, 103, 96, 107, 100, 104};
    const std::string name = "getstar_0" + std::to_string(index);
    StruckTone body = Bell(0.0f, root, 0.42f), above = Bell(0.03f, fifth, 0.3f),
               octave = Bell(0.015f, 2.0f * root, 0.25f);
    std::array<StruckTone, kSparkleTimes.size()> sparkles{};
    const size_t sparkleCount = index == 3 ? sparkles.size() : 0;
    for (size_t i = 0; i < sparkleCount; ++i)
        sparkles[i] = Bell(kSparkleTimes[i], NoteHz(kSparkleNotes[i]), 0.08f);
    const PanGains centre = EqualPower(-0.1f), right = EqualPower(0.35f);
    const PanGains sparkleLeft = EqualPower(-0.6f), sparkleRight = EqualPower(0.6f);
    return RenderStereoClip(
        name, length, kSoundRate, {.peak = 0.8f, .fadeOutSeconds = 0.15f, .roomWet = 0.3f}, [&](float) {
            StereoSample mix =
                Place(body.Next() + 0.35f * above.Next(), centre) + Place(0.3f * octave.Next(), right);
            for (size_t i = 0; i < sparkleCount; ++i) {
                mix = mix + Place(0.12f * sparkles[i].Next(), i % 2 == 0 ? sparkleLeft : sparkleRight);
            }
            return mix;
        });
}

engine::AudioClipPtr MakeRewardTime() {
    // A short fanfare: three pick-up notes, then a held major chord whose brass-like filter opens.
    constexpr std::array<float, 3> kPickups = {67, 72, 76};  // G4 C5 E5
    constexpr std::array<float, 4> kChord = {72, 76, 79, 84};
    constexpr float kStep = 0.09f;
    constexpr float kChordStart = 3 * kStep;
    std::array<StruckTone, kPickups.size()> pickups{};
    std::array<PanGains, kPickups.size()> pickupPans{};
    for (size_t i = 0; i < kPickups.size(); ++i) {
        pickups[i] = Pluck(kStep * static_cast<float>(i), NoteHz(kPickups[i]), 0.12f);
        pickupPans[i] = EqualPower(-0.3f + 0.3f * static_cast<float>(i));
    }
    std::array<Phase, kChord.size()> chordPhases{};
    StateVariableFilter brassL, brassR;
    Phase vibrato;
    uint32_t frame = 0;
    return RenderStereoClip(
        "RewardTime", 1.3f, kSoundRate, {.peak = 0.8f, .fadeOutSeconds = 0.12f, .roomWet = 0.2f},
        [&](float t) {
            if (frame++ % 32 == 0) {
                const float cutoff = ExponentialSweep(t - kChordStart, 0.25f, 900.0f, 4200.0f);
                brassL.SetParams(cutoff, 0.9f, kRate);
                brassR.SetParams(cutoff * 1.05f, 0.9f, kRate);
            }
            StereoSample mix{0.0f, 0.0f};
            for (size_t i = 0; i < kPickups.size(); ++i) mix = mix + Place(pickups[i].Next(), pickupPans[i]);
            const float wobble = 1.0f + 0.004f * vibrato.Sine(5.5f, kRate);
            const float env = AttackHoldRelease(t - kChordStart, 0.02f, 0.55f, 1.0f);
            float left = 0.0f, right = 0.0f;
            for (size_t i = 0; i < kChord.size(); ++i) {
                const float v = TriangleOfCycles(chordPhases[i].Step(NoteHz(kChord[i]) * wobble, kRate));
                (i % 2 == 0 ? left : right) += v;
                (i % 2 == 0 ? right : left) += 0.5f * v;
            }
            return mix + StereoSample{brassL.Process(left).low, brassR.Process(right).low} * (0.22f * env);
        });
}

engine::AudioClipPtr MakeCoinDrop() {
    // A coin rings as it lands, then bounces three times, quieter and closer together.
    constexpr std::array<float, 4> kHits = {0.0f, 0.12f, 0.2f, 0.25f};
    constexpr std::array<float, 4> kGains = {1.0f, 0.55f, 0.33f, 0.2f};
    constexpr std::array<float, 4> kPans = {-0.1f, 0.2f, -0.25f, 0.1f};
    std::array<PanGains, kHits.size()> pans{};
    std::array<StruckTone, kHits.size()> hits{};
    for (size_t i = 0; i < kHits.size(); ++i) {
        pans[i] = EqualPower(kPans[i]);
        // Two low partials that ring, two high ones that only flash.
        hits[i] = StruckTone(kHits[i], 2093.0f,
                             {{1.0f, kGains[i], 0.16f},
                              {1.2771f, 0.7f * kGains[i], 0.16f},
                              {2.537f, 0.5f * kGains[i], 0.03f},
                              {3.4018f, 0.3f * kGains[i], 0.03f}},
                             0.0008f, kRate);
    }
    return RenderStereoClip("coindrop", 0.7f, kSoundRate,
                            {.peak = 0.75f, .fadeOutSeconds = 0.1f, .roomWet = 0.15f}, [&](float) {
                                StereoSample mix{0.0f, 0.0f};
                                for (size_t i = 0; i < kHits.size(); ++i)
                                    mix = mix + Place(hits[i].Next(), pans[i]);
                                return mix;
                            });
}

engine::AudioClipPtr MakeLuckySpin() {
    // The clicks of a prize wheel passing its pegs, each a little later than the last as it slows.
    constexpr size_t kMaxTicks = 48;
    constexpr float kLength = 1.5f;
    std::array<float, kMaxTicks> ticks{};
    size_t count = 0;
    for (float at = 0.0f, gap = 0.045f; at < kLength - 0.05f && count < kMaxTicks; at += gap, gap *= 1.07f) {
        ticks[count++] = at;
    }
    Noise clickNoise(131);
    StateVariableFilter clickFilter;
    clickFilter.SetParams(3200.0f, 3.0f, kRate);
    // Two voices take the ticks in turn, so a tick's ring is never cut off by the next one (by the
    // time a voice is struck again its last ring is down to 1 %).
    std::array<StruckTone, 2> voices{};
    constexpr std::array<float, 2> kPitches = {1760.0f, 1568.0f};
    const std::array<PanGains, 2> pans = {EqualPower(-0.15f), EqualPower(0.15f)};
    size_t next = 0;
    float lastTick = 0.0f;
    return RenderStereoClip(
        "luckyspin", kLength, kSoundRate, {.peak = 0.7f, .fadeOutSeconds = 0.03f}, [&](float t) {
            if (next < count && t >= ticks[next]) {
                voices[next % 2] =
                    StruckTone(0.0f, kPitches[next % 2], {{1.0f, 1.0f, 0.02f}}, 0.0005f, kRate);
                lastTick = ticks[next++];
            }
            const float click =
                AttackDecay(t - lastTick, 0.0003f, 0.002f) * clickFilter.Process(clickNoise.Next()).band;
            return Place(1.4f * voices[0].Next() + click, pans[0]) * 0.5f +
                   Place(1.4f * voices[1].Next() + click, pans[1]) * 0.5f;
        });
}

}  // namespace sound

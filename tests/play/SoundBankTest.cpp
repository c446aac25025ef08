/*
 * Checks the built-in sound set from four sides: its names, its registration, the quality of its
 * samples and their repeatability. The expected names are gathered from the enum, the catalogue
 * file and a fixed list, then compared with what SoundBank reports and with what lands in
 * SoundLibrary. The remaining tests call SoundBank::Build directly and examine the raw samples.
 * SoundLibrary is shared static state, so the tests that register sounds clear it before and
 * after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "core/GameTypes.h"
#include "engine/audio/SoundLibrary.h"
#include "platform/os/ContentFolder.h"
#include "play/sound/SoundBank.h"

namespace {

// Names the screens play as literals, beside the EnumSound names and the catalogue's slash sounds.
const std::set<std::string> kLiteralNames = {
    "explode",    "missCombo",  "originalcut", "ScoreUp",  "RewardTime", "NoStar",   "getstar_01",
    "getstar_02", "getstar_03", "wetClick",    "coindrop", "luckyspin",  "tutSound",   "winpvp",
    "losepvp",
};

// Finds the names by probing the values 0 to 63 and keeping those that FromValue accepts, so gaps
// in the enum do no harm. An enumerator numbered 64 or higher would be missed; the exact count
// checked by the caller guards the result.
std::set<std::string> EnumSoundNames() {
    std::set<std::string> names;
    for (int32_t value = 0; value < 64; ++value) {
        if (auto sound = FromValue<EnumSound>(value))
            names.emplace(GetName(*sound));
    }
    return names;
}

// Reads the clip names from the catalogue in the source tree. When the folder is not found the
// failure is recorded and an empty set comes back, because EXPECT does not leave the function; the
// caller then stops on the empty set.
std::set<std::string> CatalogueSlashNames() {
    const auto folder = platform::ResolveContentFolder(TARVELLE_SOURCE_DIR, "catalogue.json");
    EXPECT_TRUE(folder.has_value());
    std::set<std::string> names;
    if (!folder)
        return names;
    std::ifstream in(*folder / "catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    // An entry without nameClip falls back to "originalcut", which is also in the literal list;
    // the sets merge such repeats.
    for (const auto& slash : catalogue.at("slashs")) names.insert(slash.value("nameClip", "originalcut"));
    return names;
}

// Copies the names into a set so that order does not matter in the comparison. This also hides
// repeats, so the caller compares the size of the original list separately.
std::set<std::string> BankNames() {
    std::set<std::string> names;
    for (std::string_view name : SoundBank::GetNames()) names.emplace(name);
    return names;
}

TEST(SoundBankTest, HoldsExactlyTheNamesTheGamePlays) {
    const std::set<std::string> enumNames = EnumSoundNames();
    ASSERT_EQ(enumNames.size(), 15u);
    const std::set<std::string> slashNames = CatalogueSlashNames();
    ASSERT_FALSE(slashNames.empty());

    std::set<std::string> expected = kLiteralNames;
    expected.insert(enumNames.begin(), enumNames.end());
    expected.insert(slashNames.begin(), slashNames.end());
    // A missing name is a silent sound in play; an extra one is a typo nobody plays.
    EXPECT_EQ(BankNames(), expected);
    // The set comparison above passes even if one name is listed twice. With 30 expected names and
    // one repeated, the sets match but this size would be 31.
    EXPECT_EQ(SoundBank::GetNames().size(), expected.size()) << "a name is made twice";

    engine::SoundLibrary::Clear();
    RegisterGameSounds();
    for (const std::string& name : expected) EXPECT_TRUE(engine::SoundLibrary::Has(name)) << name;
    engine::SoundLibrary::Clear();
}

// The game registers the clips while they are still being made on a worker thread; each name plays
// the very samples a build on this thread makes.
TEST(SoundBankTest, RegisteredSoundsAreTheSamplesTheRecipesMake) {
    engine::SoundLibrary::Clear();
    RegisterGameSounds();
    for (const SoundBank::NamedClip& built : SoundBank::Build()) {
        const engine::AudioClipPtr registered = engine::SoundLibrary::Get(built.name);
        ASSERT_NE(registered, nullptr) << built.name;
        EXPECT_EQ(registered->samples, built.clip->samples) << built.name;
        EXPECT_EQ(registered->channels, built.clip->channels);
    }
    engine::SoundLibrary::Clear();
}

// Puts limits on length, loudness, DC offset and the end samples of each clip. The fatal checks
// come first where later arithmetic depends on them: two channels for the indexing, at least one
// frame for the divisions.
TEST(SoundBankTest, EveryClipIsShortCleanAndAudible) {
    for (const SoundBank::NamedClip& named : SoundBank::Build()) {
        SCOPED_TRACE(std::string(named.name));
        ASSERT_NE(named.clip, nullptr);
        const engine::AudioClip& clip = *named.clip;
        EXPECT_EQ(clip.sampleRate, 44100);
        ASSERT_EQ(clip.channels, 2);
        EXPECT_GE(clip.lengthSeconds(), 0.05);
        EXPECT_LE(clip.lengthSeconds(), 1.5);

        const size_t frames = clip.frameCount();
        ASSERT_GT(frames, 0u);
        float peak = 0.0f;
        double energy = 0.0;
        double sum[2] = {0.0, 0.0};
        for (size_t i = 0; i < clip.samples.size(); ++i) {
            const float s = clip.samples[i];
            ASSERT_TRUE(std::isfinite(s)) << "sample " << i;
            peak = std::max(peak, std::fabs(s));
            energy += double(s) * s;
            // Samples are interleaved, so even indexes belong to channel 0 and odd ones to channel
            // 1. Each channel gets its own sum because opposite offsets would cancel out in a
            // shared one.
            sum[i % 2] += s;
        }
        EXPECT_LE(peak, 0.9f);
        EXPECT_GE(peak, 0.3f) << "too quiet to hear over the music";
        // This is the root mean square over both channels. A single loud spike in a silent clip
        // passes the peak check but fails here.
        EXPECT_GT(std::sqrt(energy / double(clip.samples.size())), 0.02) << "mostly silence";
        for (int c = 0; c < 2; ++c) {
            EXPECT_LT(std::fabs(sum[c] / double(frames)), 0.005) << "DC offset on channel " << c;
            // No click at either end.
            EXPECT_LT(std::fabs(clip.samples[size_t(c)]), 1e-3f);
            // Index of the last frame's sample for this channel: with 3 frames there are 6
            // samples, and 2 * (3 - 1) + c gives 4 and 5.
            EXPECT_LT(std::fabs(clip.samples[2 * (frames - 1) + size_t(c)]), 1e-3f);
        }
    }
}

// Compares two builds sample by sample with exact equality, so a recipe that draws on unseeded
// randomness or on state left by the first build fails here.
TEST(SoundBankTest, BuildsTheSameSamplesEveryTime) {
    const auto first = SoundBank::Build();
    const auto second = SoundBank::Build();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].clip->samples, second[i].clip->samples) << first[i].name;
        EXPECT_EQ(first[i].clip->name, std::string(first[i].name));
    }
}

// The slash sounds are swapped by the player as equipment, so they should not be copies of each other.
TEST(SoundBankTest, SlashVariantsDiffer) {
    // The list must outlive the loops below, since only raw pointers to its clips are collected.
    const auto clips = SoundBank::Build();
    std::vector<const engine::AudioClip*> slashes;
    for (const auto& named : clips) {
        if (named.name.starts_with("tiengchemeffect") || named.name.starts_with("originalcut"))
            slashes.push_back(named.clip.get());
    }
    // Eight clips give 28 pairs to compare. The fixed count also catches a renamed clip that would
    // otherwise drop out of the comparison unnoticed.
    ASSERT_EQ(slashes.size(), 8u);
    for (size_t a = 0; a < slashes.size(); ++a) {
        for (size_t b = a + 1; b < slashes.size(); ++b) {
            EXPECT_NE(slashes[a]->samples, slashes[b]->samples)
                << slashes[a]->name << " " << slashes[b]->name;
        }
    }
}

}  // namespace

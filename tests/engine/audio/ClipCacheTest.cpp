// The clip cache gives back exactly the samples it was given, and a file it cannot trust (damaged,
// cut short, not a clip, made for another recipe or build) is made again and replaced, never read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/ClipCache.h"
#include "engine/audio/AudioTestSupport.h"
#include "testkit/TempFolder.h"

namespace {

class ClipCacheTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ClipCache::Configure(folder_.Path(), "build 1"); }
    void TearDown() override { engine::ClipCache::Configure({}, {}); }

    // The cache's clip for "chime", counting how often it had to be made.
    engine::AudioClipPtr Chime(std::string_view recipe = "bell 440") {
        return engine::ClipCache::LoadOrMake("chime", recipe, [this] {
            ++made_;
            auto clip = std::const_pointer_cast<engine::AudioClip>(audiotest::MakeClip(
                44100, 2, 1000, [](int f, int c) { return 0.001f * static_cast<float>(f) - 0.3f * c; }));
            clip->name = "chime";
            return engine::AudioClipPtr(clip);
        });
    }
    std::filesystem::path File() const { return folder_ / "chime.clip"; }
    std::string Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void Overwrite(const std::string& bytes) const { std::ofstream(File(), std::ios::binary) << bytes; }

    testkit::TempFolder folder_;
    int made_ = 0;
};

TEST_F(ClipCacheTest, AKeptClipComesBackWithTheSameSamplesWithoutBeingMade) {
    const engine::AudioClipPtr first = Chime();
    ASSERT_EQ(made_, 1);
    ASSERT_TRUE(std::filesystem::exists(File()));
    const engine::AudioClipPtr again = Chime();
    EXPECT_EQ(made_, 1);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->name, "chime");
    EXPECT_EQ(again->sampleRate, 44100);
    EXPECT_EQ(again->channels, 2);
    EXPECT_EQ(again->samples, first->samples);
    // Nothing but the clip is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(ClipCacheTest, AFileItCannotTrustIsMadeAgainAndReplaced) {
    Chime();
    const std::string good = Bytes();
    std::string flipped = good;
    flipped[flipped.size() - 3] ^= 0x40;  // one sample's bits
    std::string countRaised = good;
    countRaised[24] ^= 0x7f;  // the sample count: the size no longer matches
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a sample changed", flipped},
        {"the sample count damaged", countRaised},
        {"cut short", good.substr(0, good.size() / 2)},
        {"cut inside the header", good.substr(0, 10)},
        {"empty", ""},
        {"not a clip file", std::string(good.size(), 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overwrite(c.bytes);
        made_ = 0;
        const engine::AudioClipPtr clip = Chime();
        EXPECT_EQ(made_, 1);
        ASSERT_EQ(clip->samples.size(), 2000u);
        EXPECT_EQ(Bytes(), good) << "the file is made again";
    }
}

TEST_F(ClipCacheTest, AnotherRecipeOrBuildMakesTheClipAgain) {
    Chime("bell 440");
    Chime("bell 660");
    EXPECT_EQ(made_, 2);
    engine::ClipCache::Configure(folder_.Path(), "build 2");
    Chime("bell 660");
    EXPECT_EQ(made_, 3);
    Chime("bell 660");
    EXPECT_EQ(made_, 3);
}

TEST_F(ClipCacheTest, WithoutAFolderOrWhereNothingCanBeWrittenEveryClipIsMade) {
    engine::ClipCache::Configure({}, "build 1");
    Chime();
    Chime();
    EXPECT_EQ(made_, 2);
    // A file where the folder should be: nothing can be kept, the clip is still made.
    std::ofstream(folder_ / "blocked") << "a file";
    engine::ClipCache::Configure(folder_ / "blocked", "build 1");
    EXPECT_EQ(Chime()->samples.size(), 2000u);
    EXPECT_EQ(made_, 3);
    // A folder removed after it was configured (a worker thread finishing a clip after its data
    // folder went away) is not made again.
    const std::filesystem::path gone = folder_ / "data" / "cache";
    engine::ClipCache::Configure(gone, "build 1");
    std::filesystem::remove_all(folder_ / "data");
    EXPECT_EQ(Chime()->samples.size(), 2000u);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data"));
}

}  // namespace

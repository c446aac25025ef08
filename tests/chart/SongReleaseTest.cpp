#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/ComboTestSupport.h"
#include "chart/combo/BuiltInCombos.h"
#include "chart/song/Song.h"

namespace {

// A song whose chart holds `frames`, at level Normal with the default tempo gaps.
Song MakeSong(const std::vector<int32_t>& frames) {
    Song song;
    std::string text = "Test Song,onset,";
    for (int32_t frame : frames) {
        text += std::to_string(frame) + ",";
    }
    song.txtAssetSignNode = text;
    song.ModeDifficult = SongLevel::Normal;
    return song;
}

// `count` frames from `first`, `gap` apart.
std::vector<int32_t> EvenFrames(int32_t first, int32_t gap, int32_t count) {
    std::vector<int32_t> frames;
    for (int32_t i = 0; i < count; ++i) {
        frames.push_back(first + gap * i);
    }
    return frames;
}

// Offers one report per frame from `first` to `last` (look-ahead index) and records what is released:
// the report's index and the length of the pattern its wave came from (FileMarkedPatterns).
struct Released {
    int32_t index;
    int32_t patternLength;
    bool operator==(const Released&) const = default;
};
std::vector<Released> Play(Song& song, ComboLibrary& library, int32_t first, int32_t last) {
    std::vector<Released> released;
    for (int32_t index = first; index <= last; ++index) {
        if (auto wave = song.ReleaseNextFrame(index, library)) {
            EXPECT_EQ(wave->index, index);
            EXPECT_EQ(wave->nodes.size(), 1u);
            EXPECT_FALSE(wave->isGift);
            released.push_back({index, wave->nodes.empty() ? 0 : wave->nodes[0].typeDirection});
        }
    }
    return released;
}

TEST(SongRelease, ReleasesEachFrameOnceItIsWithinTheLookAhead) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);
    Song song = MakeSong({200, 205, 205, 300});
    song.ParseChart();

    EXPECT_FALSE(song.ReleaseNextFrame(199, library));           // not yet due
    EXPECT_EQ(song.ReleaseNextFrame(200, library)->index, 200);  // exactly due
    // 205 is overdue by the time of report 207: the wave carries the report's index, one per report.
    EXPECT_EQ(song.ReleaseNextFrame(207, library)->index, 207);
    EXPECT_EQ(song.ReleaseNextFrame(208, library)->index, 208);  // the repeated 205
    EXPECT_FALSE(song.ReleaseNextFrame(299, library));
    EXPECT_EQ(song.ReleaseNextFrame(500, library)->index, 500);
    EXPECT_FALSE(song.ReleaseNextFrame(501, library));  // chart used up
    EXPECT_EQ(song.songSignNode->GetLastRemoveNode(), 300);
}

TEST(SongRelease, MeasuresEachRunAndAsksForAPatternOfItsLength) {
    // ASCII timeline of chart frames (F fast, S slow):
    //   100 110 | 200 | 290     -> Fast run of 2, then Slow runs that always play 1-wave patterns
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);
    Song song = MakeSong({100, 110, 200, 290});
    song.ParseChart();
    EXPECT_EQ(Play(song, library, 0, 400), (std::vector<Released>{{100, 2}, {110, 2}, {200, 1}, {290, 1}}));
    EXPECT_EQ(song.statusCombo, StatusCombo::Slow);
}

TEST(SongRelease, LongFastRunIsCutAtTenWavesThenMeasuredAgain) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);
    Song song = MakeSong(EvenFrames(100, 10, 12));
    song.ParseChart();
    const auto released = Play(song, library, 0, 300);
    ASSERT_EQ(released.size(), 12u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(released[i].patternLength, 10);
    }
    EXPECT_EQ(released[10].patternLength, 2);
    EXPECT_EQ(released[11].patternLength, 2);
    EXPECT_EQ(song.statusCombo, StatusCombo::Fast);
}

TEST(SongRelease, SlowRunOfTenPlaysAShorterRandomPattern) {
    ScriptedRandom random({4});
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);
    Song song = MakeSong(EvenFrames(1000, 100, 10));
    song.ParseChart();
    const auto released = Play(song, library, 0, 1000);  // only the first frame is due
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(random.asked.front(), (std::pair<int32_t, int32_t>{1, 9}));
    EXPECT_EQ(released[0].patternLength, 4);
}

TEST(SongRelease, ChartWithoutFramesOrWithoutTextReleasesNothing) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);

    Song empty = MakeSong({});
    EXPECT_EQ(empty.GetNodeCount(), 0);
    EXPECT_FALSE(empty.ReleaseNextFrame(100000, library));

    Song noText;
    EXPECT_EQ(noText.GetNodeCount(), 0);
    noText.ParseChart();
    EXPECT_FALSE(noText.songSignNode.has_value());
    EXPECT_FALSE(noText.ReleaseNextFrame(100000, library));
    EXPECT_TRUE(random.asked.empty());  // no pattern was chosen
}

TEST(SongRelease, EveryPlayParsesAfreshAndAnUnfinishedPatternCarriesOver) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Normal);
    Song song = MakeSong({100, 105, 110, 115, 120});
    EXPECT_EQ(song.GetNodeCount(), 5);
    song.ParseChart();
    EXPECT_EQ(Play(song, library, 0, 105).size(), 2u);  // the play stops early, 3 waves of 5 unplayed
    EXPECT_EQ(song.songSignNode->GetListNodeCount(), 3);

    EXPECT_EQ(song.GetNodeCount(), 5);  // next play: whole chart again
    song.ParseChart();
    // The 5-wave pattern goes on for 3 frames; the last 2 frames measure a fresh run of 2.
    EXPECT_EQ(Play(song, library, 0, 200),
              (std::vector<Released>{{100, 5}, {105, 5}, {110, 5}, {115, 2}, {120, 2}}));
}

TEST(SongRelease, NoMatchingPatternStillReleasesTheFrameWithoutNodes) {
    ScriptedRandom random;
    ComboLibrary library(random);
    FileMarkedPatterns(library, SongLevel::Hard);  // nothing at the song's level
    Song song = MakeSong({100, 300});
    song.ParseChart();
    const auto wave = song.ReleaseNextFrame(100, library);
    ASSERT_TRUE(wave);
    EXPECT_TRUE(wave->nodes.empty());
    EXPECT_EQ(song.songSignNode->GetFirstNode(), 300);
}

TEST(SongRelease, BuiltInPatternsFillEveryDueFrame) {
    SeededRandom random(11);
    ComboLibrary library(random);
    FileBuiltInCombos(library);
    for (SongLevel level : {SongLevel::Easy, SongLevel::Normal, SongLevel::Hard, SongLevel::Legend}) {
        // Gaps that mix fast, average and slow runs.
        const int32_t gaps[] = {5, 30, 60, 15, 100, 10, 10, 45};
        std::vector<int32_t> frames{100};
        for (int32_t i = 1; i < 200; ++i) {
            frames.push_back(frames.back() + gaps[i % 8]);
        }
        Song song = MakeSong(frames);
        song.ModeDifficult = level;
        song.ParseChart();
        int waves = 0;
        for (int32_t index = 0; index < 12000; ++index) {
            if (auto wave = song.ReleaseNextFrame(index, library)) {
                waves += 1;
                EXPECT_FALSE(wave->nodes.empty());
                EXPECT_LE(wave->nodes.size(), 3u);
                EXPECT_FALSE(wave->isGift);
                EXPECT_EQ(library.GetMyCombo()->combo.level, level);
            }
        }
        EXPECT_EQ(waves, 200);
    }
}

// Runs of five close frames (Fast) between lone frames 30 apart (Average): a Normal chart's Fast run
// of five may take the one gift pattern of that length, but only when gifts are asked for.
TEST(SongRelease, GiftWavesComeOnlyWhenAskedFor) {
    std::vector<int32_t> frames;
    for (int32_t run = 0; run < 40; ++run) {
        for (int32_t i = 0; i < 5; ++i) frames.push_back(100 + 100 * run + 10 * i);
        frames.push_back(100 + 100 * run + 70);
    }
    for (bool askGift : {false, true}) {
        SCOPED_TRACE(askGift);
        SeededRandom random(3);
        ComboLibrary library(random);
        FileBuiltInCombos(library);
        Song song = MakeSong(frames);
        song.ParseChart();
        int giftWaves = 0;
        for (int32_t index = 0; index < 4200; ++index)
            if (auto wave = song.ReleaseNextFrame(index, library, askGift); wave && wave->isGift) {
                giftWaves += 1;
                EXPECT_FALSE(wave->nodes.empty());
            }
        if (askGift)
            EXPECT_GT(giftWaves, 0);
        else
            EXPECT_EQ(giftWaves, 0);
    }
}

}  // namespace

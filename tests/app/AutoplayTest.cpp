// The autoplay command, run as the built program: whole songs played by scripted fingers in each
// mode, the points the score rule gives for them, and what the settled play leaves in the data folder.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/autoplay/AutoplayFingers.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PrefsStore.h"
#include "platform/audio/ClipWriter.h"
#include "play/PointCalculate.h"
#include "play/swipe/SwipeRunTime.h"
#include "testkit/ChildProcess.h"
#include "testkit/PlayRig.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";
constexpr int32_t kAdHocSongId = 9998;
constexpr int32_t kMaxLives = 5;

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

Result Autoplay(const std::filesystem::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.string(), "autoplay"});
    testkit::ChildProcess child(kTarvelle, args);
    const int exitCode = child.ExitCode();
    return {exitCode, child.Out(), child.Err()};
}

// Points of a play whose waves are sliced Perfect in order except the missed ones, by the
// multiplier ladder: a streak of 2 or less scores ×1, a longer one climbs at most one milestone per
// slice to the first multiplier above the current one whose threshold the streak passed; a miss
// drops the streak and the multiplier.
int64_t LadderPoints(int32_t waves, int32_t missEvery) {
    const std::vector<std::pair<int32_t, int32_t>> ladder = {{0, 1},    {10, 2},   {30, 4},   {50, 6},
                                                             {70, 8},   {100, 12}, {150, 17}, {200, 22},
                                                             {250, 27}, {300, 35}, {400, 45}, {500, 60}};
    int64_t points = 0;
    int32_t streak = 0, rate = 1;
    for (int32_t wave = 1; wave <= waves; ++wave) {
        if (missEvery > 0 && wave % missEvery == 0) {
            streak = 0;
            rate = 1;
            continue;
        }
        ++streak;
        if (streak <= 2) {
            rate = 1;
        } else {
            for (const auto& [threshold, multiplier] : ladder)
                if (threshold < streak && multiplier > rate) {
                    rate = multiplier;
                    break;
                }
        }
        points += int64_t{3000} * rate;
    }
    return points;
}

using testkit::Tone;

// Noise clicks every 0.55 s from 4 s on, loud enough to be onsets the generator takes.
engine::AudioClip Clicks(double seconds) {
    return testkit::Clicks(seconds, 0.55, 1);
}

// A chart of `count` frames, 15 apart (half a second) from frame 90 on.
std::string Chart(int32_t count) {
    std::string text = "Autoplay test,test,";
    for (int32_t i = 0; i < count; ++i) text += std::to_string(90 + 15 * i) + ",";
    return text + "\n";
}

struct ChartSong {
    testkit::TempFolder folder;
    int32_t frames = 40;
    ChartSong() {
        std::ofstream(folder / "song.txt") << Chart(frames);
        EXPECT_EQ(platform::WriteClip(Tone(90 + 15 * frames / 30.0 + 3.0), folder / "song.wav",
                                      platform::ClipFormat::Wav16),
                  "");
    }
    std::vector<std::string> Args() const {
        return {"--chart", (folder / "song.txt").string(), "--audio", (folder / "song.wav").string(),
                "--json"};
    }
};

nlohmann::json ParseResult(const Result& result) {
    nlohmann::json json = nlohmann::json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"great", "maxCombo", "miss", "perfect", "points",
                                              "rewardSlashes", "stars", "totalNode", "wallSeconds"}));
    return json;
}

TEST(AutoplayTest, SwipeVectorsFallInTheirDirectionsWindow) {
    SwipeRunTime::listSwipe = SwipeRunTime::BuildTable();
    for (int value = ToInt(TypeDirection::Up); value <= ToInt(TypeDirection::DownRight); ++value) {
        const auto type = static_cast<TypeDirection>(value);
        const std::optional<engine::Vector2> v = app::GetSwipeVector(type);
        ASSERT_TRUE(v) << GetName(type);
        const engine::Vector2 from{500.0f, 500.0f};
        EXPECT_TRUE(SwipeRunTime::CheckSwipe(from, from + *v * 40.0f, type)) << GetName(type);
        EXPECT_EQ(SwipeRunTime::GetDirection(from, from + *v * 40.0f), type) << GetName(type);
    }
    EXPECT_FALSE(app::GetSwipeVector(TypeDirection::Bomb));
    EXPECT_FALSE(app::GetSwipeVector(TypeDirection::All));
    SwipeRunTime::listSwipe.clear();
}

// Two hands on one wave: a Right node on the left, an Up node on the right and a bomb above them,
// all due at frame 200. Both nodes are cut Perfect with two fingers on the screen at once, the first
// finger lifts while the second is still down, and the bomb is left alone.
TEST(AutoplayTest, TheFingersCutAWaveTwoAtOnceAndLeaveTheBomb) {
    testkit::PlayRig rig;
    app::AutoplayFingers player(rig.fingers, {});
    engine::TouchInput& input = engine::TouchInput::Get();
    engine::Object watcher;
    bool liftedBesideAnother = false;
    input.fingerUp.AddListener(&watcher, [&](const engine::Finger&) {
        liftedBesideAnother = liftedBesideAnother || !input.GetFingers().empty();
    });
    rig.Frame(104);
    const std::pair<TypeDirection, engine::Vector3> wave[] = {{TypeDirection::Right, {-25, 0, 50}},
                                                              {TypeDirection::Up, {25, 0, 50}},
                                                              {TypeDirection::Bomb, {0, 30, 50}}};
    for (const auto& [type, at] : wave) {
        Node* node = rig.Spawn(type, 200);
        ASSERT_NE(node, nullptr);
        node->GetTransform().SetPosition(at);
    }
    size_t most = 0;
    for (int32_t f = 105; f <= 215; ++f) {
        player.BeforeFrame(f - 1, rig.engine, *rig.camera);
        rig.Hear(f);
        most = std::max(most, input.GetFingers().size());
        player.BeforeFrame(f, rig.engine, *rig.camera);
        rig.Hold();
        most = std::max(most, input.GetFingers().size());
    }
    EXPECT_EQ(rig.hub.Take({"slice", "perfect", "great", "miss", "bomb"}),
              (std::vector<std::string>{"slice 200", "perfect 200", "slice 200", "perfect 200"}));
    EXPECT_EQ(most, 2u);
    EXPECT_TRUE(liftedBesideAnother);
}

TEST(AutoplayTest, ChartPlayScoresWhatTheLadderGivesAndIsSettledIntoTheProfileAndHistory) {
    ChartSong song;
    testkit::TempFolder data;
    const Result result = Autoplay(data.Path(), song.Args());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = ParseResult(result);
    EXPECT_EQ(json["points"].get<int64_t>(), LadderPoints(song.frames, 0)) << result.out;
    EXPECT_EQ(json["stars"], 3);
    EXPECT_EQ(json["miss"], 0);
    EXPECT_EQ(json["perfect"], song.frames);
    EXPECT_EQ(json["great"], 0);
    EXPECT_EQ(json["maxCombo"], song.frames);
    EXPECT_EQ(json["totalNode"], song.frames);  // nodes sharing an index count once
    EXPECT_GT(json["wallSeconds"].get<double>(), 0.0);

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data.Path());
    ASSERT_TRUE(store);
    const std::string id = std::to_string(kAdHocSongId);
    EXPECT_EQ(store->GetInt("SongAchievementPoint2" + id), json["points"].get<int32_t>());
    EXPECT_EQ(store->GetInt("SongAchievementStar2" + id), 3);
    const std::string f = std::to_string(song.frames);
    EXPECT_EQ(store->GetString("playerexperiencedata3"),
              "[{\"idSong\":" + id + ",\"level\":2,\"totalNode\":" + f + ",\"countMaxCombo\":" + f +
                  ",\"countMiss\":0,\"countPerfect\":" + f + ",\"countGreat\":0,\"timeLine\":0}]");
    EXPECT_EQ(store->GetInt(PrefsKey::LIFE, kMaxLives), kMaxLives - 1);
    // After the song the reward item was slashed across, each slash counted, and the result panel
    // paid them as gold: the figure is what was paid (a fresh player has no other gold).
    EXPECT_GT(json["rewardSlashes"].get<int32_t>(), 3);
    EXPECT_EQ(store->GetInt(PrefsKey::PLAYER_GOLD, 0), json["rewardSlashes"].get<int32_t>());
}

TEST(AutoplayTest, MissingAndLateWavesBreakTheComboAndCostStars) {
    ChartSong song;
    testkit::TempFolder data;
    std::vector<std::string> args = song.Args();
    args.insert(args.end(), {"--miss-every", "10"});
    const Result missed = Autoplay(data.Path(), args);
    ASSERT_EQ(missed.exitCode, 0) << missed.err;
    const nlohmann::json json = ParseResult(missed);
    const int32_t missedWaves = song.frames / 10;
    EXPECT_EQ(json["points"].get<int64_t>(), LadderPoints(song.frames, 10)) << missed.out;
    EXPECT_GE(json["miss"].get<int32_t>(), missedWaves);  // a wave may hold several nodes
    EXPECT_EQ(json["perfect"], song.frames - missedWaves);
    EXPECT_EQ(json["maxCombo"], 9);
    EXPECT_EQ(json["stars"], 2);  // 36 of 40: at least 34 for two stars, 38 for three

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("playerexperiencedata3"),
              "[{\"idSong\":" + std::to_string(kAdHocSongId) +
                  ",\"level\":2,\"totalNode\":40,\"countMaxCombo\":9,"
                  "\"countMiss\":" +
                  std::to_string(json["miss"].get<int32_t>()) +
                  ",\"countPerfect\":36,\"countGreat\":0,\"timeLine\":0}]");

    // Late cuts are Greats at a third of the points, the combo kept.
    testkit::TempFolder data2;
    args = song.Args();
    args.insert(args.end(), {"--great-every", "4"});
    const Result late = Autoplay(data2.Path(), args);
    ASSERT_EQ(late.exitCode, 0) << late.err;
    const nlohmann::json lateJson = ParseResult(late);
    EXPECT_EQ(lateJson["great"], song.frames / 4);
    EXPECT_EQ(lateJson["perfect"], song.frames - song.frames / 4);
    EXPECT_EQ(lateJson["miss"], 0);
    EXPECT_EQ(lateJson["maxCombo"], song.frames);
    EXPECT_LT(lateJson["points"].get<int64_t>(), LadderPoints(song.frames, 0));
}

TEST(AutoplayTest, ImportedFilePlayScoresEveryGeneratedWaveAndTakesALife) {
    testkit::TempFolder folder;
    ASSERT_EQ(platform::WriteClip(Clicks(24.0), folder / "clicks.flac", platform::ClipFormat::Flac), "");
    testkit::TempFolder data;
    const Result result =
        Autoplay(data.Path(), {"--file", (folder / "clicks.flac").string(), "--level", "Normal", "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = ParseResult(result);
    const int32_t waves = json["totalNode"].get<int32_t>();
    EXPECT_GE(waves, 10) << result.out;
    EXPECT_EQ(json["points"].get<int64_t>(), LadderPoints(waves, 0)) << result.out;
    EXPECT_EQ(json["stars"], 3);
    EXPECT_EQ(json["miss"], 0);
    EXPECT_EQ(json["perfect"], waves);
    EXPECT_EQ(json["maxCombo"], waves);

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data.Path());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt(PrefsKey::LIFE, kMaxLives), kMaxLives - 1);
    EXPECT_EQ(store->GetString("playerexperiencedata3", "[]"), "[]");  // imported songs keep no history
}

// Runs of five close frames (Fast) between single frames 30 apart (Average): a Fast run of five
// is where the pattern library keeps a gift pattern beside the gift-free ones for a Normal chart.
TEST(AutoplayTest, GiftWavesOfANormalChartRaiseTheStoredGiftPoints) {
    testkit::TempFolder folder;
    std::string text = "Gift test,test,";
    constexpr int32_t kRuns = 12;
    for (int32_t run = 0; run < kRuns; ++run) {
        const int32_t base = 90 + 100 * run;
        for (int32_t i = 0; i < 5; ++i) text += std::to_string(base + 10 * i) + ",";
        text += std::to_string(base + 70) + ",";
    }
    std::ofstream(folder / "song.txt") << text << "\n";
    ASSERT_EQ(platform::WriteClip(Tone((90 + 100 * kRuns) / 30.0 + 3.0), folder / "song.wav",
                                  platform::ClipFormat::Wav16),
              "");
    testkit::TempFolder data;
    const Result result = Autoplay(data.Path(), {"--chart", (folder / "song.txt").string(), "--audio",
                                                 (folder / "song.wav").string(), "--json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(ParseResult(result)["miss"], 0);

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data.Path());
    ASSERT_TRUE(store);
    // Every gift group was cut whole; a song holds at most three groups.
    const int32_t points = store->GetInt(StoredKey::CURR_POINT, 0);
    EXPECT_GE(points, 1);
    EXPECT_LE(points, 3);
    EXPECT_EQ(store->GetInt(StoredKey::MAX_POINT, 0), 10);
}

TEST(AutoplayTest, BadInputGetsOneLineAndAFailingExit) {
    ChartSong song;
    const std::string chart = (song.folder / "song.txt").string();
    const std::string audio = (song.folder / "song.wav").string();
    std::ofstream(song.folder / "empty.txt") << "name,label,\n";
    std::ofstream(song.folder / "noise.wav") << "not a sound file";
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{}, "give one of"},
        {{"--chart", chart}, "--chart and --audio"},
        {{"--file", audio, "--level", "Expert"}, "--level must be"},
        {{"--song", "1", "--chart", chart, "--audio", audio}, "give one of"},
        {{"--song", "424242"}, "no song with the id 424242"},
        {{"--chart", (song.folder / "missing.txt").string(), "--audio", audio}, "cannot read the chart"},
        {{"--chart", (song.folder / "empty.txt").string(), "--audio", audio}, "no chart frames"},
        {{"--chart", chart, "--audio", (song.folder / "noise.wav").string()}, "noise"},
        {{"--chart", chart, "--audio", audio, "--miss-every", "-2"}, "--miss-every"},
    };
    for (const auto& [args, message] : cases) {
        testkit::TempFolder data;
        const Result result = Autoplay(data.Path(), args);
        EXPECT_NE(result.exitCode, 0) << message;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace

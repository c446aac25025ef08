// The analyze subcommand, run as the built program the way a player or a script runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/ClipWriter.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

// Adjacent string literals join at compile time, so the macro has to expand to a quoted string.
const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// Takes the arguments by value, so putting the subcommand in front leaves the caller's list
// unchanged.
Result Analyze(std::vector<std::string> args) {
    args.insert(args.begin(), "analyze");
    testkit::ChildProcess child(kTarvelle, args);
    const int exitCode = child.ExitCode();
    return {exitCode, child.Out(), child.Err()};
}

// The first click, at 3.5 s, is frame 105 at 30 frames a second, past the frame 100 where waves
// begin. The closest pair is 0.3 s apart, so clicks of 0.1 s never overlap, and the last ends well
// within the eight seconds.
const std::vector<double> kClicks = {3.5, 4.0, 4.4, 5.0, 5.3, 6.0, 6.5, 7.0};

// Eight seconds of stereo with a decaying noise click at each of kClicks.
engine::AudioClip ClickTrack() {
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 2;
    clip.samples.assign(size_t{44100} * 8 * 2, 0.0f);
    // A fixed start value, carried on from click to click, gives the same noise on every run.
    uint32_t state = 1;
    for (double at : kClicks) {
        const auto first = size_t(at * 44100);
        for (size_t i = 0; i < 4410; ++i) {
            state = state * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly; dividing by 2^23 and taking 1 off maps them to
            // -1 up to just under 1. The decay is down to about 0.7% by sample 4410, so the click
            // ends without a second audible edge.
            const float v = 0.4f * (float(state >> 8) / 8388608.0f - 1.0f) * std::exp(-float(i) / 900.0f);
            clip.samples[(first + i) * 2] = v;
            clip.samples[(first + i) * 2 + 1] = v;
        }
    }
    return clip;
}

TEST(AnalyzeCommand, JsonListsTheClipAndItsOnsetsAndTheWavesOfALevel) {
    testkit::TempFolder folder;
    ASSERT_EQ(platform::WriteClip(ClickTrack(), folder / "clicks.mp3", platform::ClipFormat::Mp3), "");

    const Result result =
        Analyze({(folder / "clicks.mp3").string(), "--json", "--level", "Legend", "--seed", "5"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const nlohmann::json json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json["sampleRate"], 44100);
    EXPECT_EQ(json["channels"], 2);
    // MP3 stores whole blocks of samples, so the decoded length may differ slightly from 8 s.
    EXPECT_NEAR(json["duration"].get<double>(), 8.0, 0.05);
    EXPECT_EQ(json["totalFrames"], 240);
    EXPECT_GE(json["analysisSeconds"].get<double>(), 0.0);
    // Must stop the test on a mismatch, as the loop below indexes the onsets by click.
    ASSERT_EQ(json["onsets"].size(), kClicks.size()) << result.out;
    for (size_t i = 0; i < kClicks.size(); ++i) {
        const nlohmann::json& onset = json["onsets"][i];
        EXPECT_NEAR(onset["time"].get<double>(), kClicks[i], 0.015);
        // The tolerance of one frame also covers the truncation in int(): 4.4 s is frame 132.
        EXPECT_NEAR(onset["frame"].get<int>(), int(kClicks[i] * 30), 1);
        EXPECT_TRUE(onset["strength"].is_number());
        EXPECT_TRUE(onset["rank"].is_number_integer());
    }
    // Waves come from onsets at frame 100 on; each lists its lanes and their directions.
    EXPECT_EQ(json["level"], "Legend");
    EXPECT_EQ(json["seed"], 5);
    // Without this an empty list would pass the loop unchecked.
    ASSERT_FALSE(json["waves"].empty());
    for (const nlohmann::json& wave : json["waves"]) {
        EXPECT_GE(wave["frame"].get<int>(), 100);
        EXPECT_EQ(wave["lanes"].size(), wave["directions"].size());
    }
    // The same seed chooses the same patterns.
    const Result again =
        Analyze({(folder / "clicks.mp3").string(), "--json", "--level", "Legend", "--seed", "5"});
    // Only the waves are compared, since analysisSeconds is a timing and can differ between runs.
    EXPECT_EQ(nlohmann::json::parse(again.out)["waves"], json["waves"]);
}

TEST(AnalyzeCommand, TextShowsTimesToTheMillisecond) {
    testkit::TempFolder folder;
    // WAV keeps the exact sample count, so the duration can be matched as text.
    ASSERT_EQ(platform::WriteClip(ClickTrack(), folder / "clicks.wav", platform::ClipFormat::Wav16), "");
    const Result result = Analyze({(folder / "clicks.wav").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("sample rate: 44100 Hz\nchannels: 2\nduration: 8.000 s\ntotal frames: 240\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("onsets: 8\n"), std::string::npos) << result.out;
    // Then a heading and one line per onset: frame, seconds to the millisecond, strength, rank.
    std::istringstream lines(result.out.substr(result.out.find("onsets: 8\n") + 10));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(line, "   frame       time  strength  rank");
    int onsets = 0;
    while (std::getline(lines, line)) {
        // Times and strengths are read as strings to keep their trailing zeros: "3.500" has size 5
        // and its point at 1, which gives 4.
        std::istringstream fields(line);
        int frame = -1;
        int rank = -1;
        std::string time;
        std::string strength;
        fields >> frame >> time >> strength >> rank;
        EXPECT_TRUE(fields && frame >= 0 && rank >= 0) << line;
        EXPECT_EQ(time.size() - time.find('.'), 4u) << line;  // three decimals: milliseconds
        EXPECT_EQ(strength.size() - strength.find('.'), 3u) << line;
        ++onsets;
    }
    EXPECT_EQ(onsets, 8);
}

TEST(AnalyzeCommand, BadFilesAndOptionsFailWithOneLine) {
    testkit::TempFolder folder;
    std::ofstream(folder / "notes.mp3") << std::string(5000, 'x');
    std::ofstream(folder / "empty.ogg");
    // Each message is only the start of the expected line. The last case pairs an unreadable file
    // with a bad level and expects the level complaint, so options are checked before the file is
    // read.
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{(folder / "notes.mp3").string()}, "tarvelle: cannot read 'notes.mp3': not an audio file"},
        {{(folder / "empty.ogg").string(), "--json"}, "tarvelle: cannot read 'empty.ogg': the file is empty"},
        {{(folder / "missing.flac").string()}, "tarvelle: cannot read 'missing.flac': no such file"},
        {{(folder / "notes.mp3").string(), "--level", "Insane"}, "tarvelle: --level must be Easy, Normal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Result result = Analyze(c.args);
        EXPECT_NE(result.exitCode, 0);
        // Standard output stays empty on failure, even with --json, so a script never gets partial
        // JSON.
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind(c.message, 0), 0u) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

}  // namespace

// `tarvelle import` and `tarvelle autoplay --file`, run as the built program: an MP3 tagged by
// id3v2 is recorded under its tag's title, files that do not play are refused with one line, and
// plays at every difficulty raise the record's best points.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/prefs/PrefsStore.h"
#include "platform/audio/ClipWriter.h"
#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

Result Tarvelle(const std::filesystem::path& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--data-dir", data.string()});
    testkit::ChildProcess child(kTarvelle, args);
    const int exitCode = child.ExitCode();
    return {exitCode, child.Out(), child.Err()};
}

std::string StoredList(const std::filesystem::path& data) {
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::Open(data);
    return store ? store->GetString("localsongsdata", "") : "<no store>";
}

// Noise clicks every 0.5 s from 4 s on: onsets the chart generator turns into waves.
engine::AudioClip Clicks(double seconds) {
    return testkit::Clicks(seconds, 0.5, 7);
}

// "Café Song" by id3v2, which writes the version 1 tag in ISO-8859-1 padded with zero bytes.
std::filesystem::path TaggedMp3(const testkit::TempFolder& folder) {
    const std::filesystem::path file = folder / "track 01.mp3";
    EXPECT_EQ(platform::WriteClip(Clicks(16.0), file, platform::ClipFormat::Mp3), "");
    testkit::ChildProcess tagger("/usr/bin/id3v2", {"-t", "Café Song", "-a", "Band", file.string()});
    EXPECT_EQ(tagger.ExitCode(), 0) << "id3v2 is missing: scripts/deps test" << tagger.Err();
    return file;
}

const std::string kTitle = "Café Song" + std::string(21, '\0');  // 30 bytes as tagged, 30 characters read

TEST(ImportCommandTest, ATaggedMp3IsRecordedUnderItsTitleAndEveryDifficultyRaisesItsBestPoints) {
    testkit::TempFolder folder, data;
    const std::filesystem::path mp3 = TaggedMp3(folder);

    const Result imported = Tarvelle(data.Path(), {"import", mp3.string(), "--json"});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const nlohmann::ordered_json record = nlohmann::ordered_json::parse(imported.out);
    EXPECT_EQ(record.dump(),
              nlohmann::ordered_json(
                  {{"title", kTitle}, {"url", "file://" + mp3.string()}, {"point", 0}, {"star", 0}})
                  .dump());
    EXPECT_EQ(StoredList(data.Path()), "[" + imported.out.substr(0, imported.out.size() - 1) + "]");

    const Result plain = Tarvelle(data.Path(), {"import", mp3.string()});
    EXPECT_NE(plain.exitCode, 0);
    EXPECT_EQ(plain.err, "tarvelle: import: a song titled 'Café Song' is already in the list\n");

    // Played by a path that names the same file another way: the url is the same.
    const std::string roundabout = (folder / "." / "sub" / ".." / mp3.filename()).string();
    std::filesystem::create_directory(folder / "sub");
    int32_t best = 0;
    for (const char* level : {"Easy", "Normal", "Hard", "Legend"}) {
        SCOPED_TRACE(level);
        // Each level leaves a different number of waves uncut, so the best points move both ways.
        const std::string missEvery = level == std::string("Hard")     ? "2"
                                      : level == std::string("Normal") ? "0"
                                                                       : "5";
        const Result play = Tarvelle(data.Path(), {"autoplay", "--file", roundabout, "--level", level,
                                              "--miss-every", missEvery, "--json"});
        ASSERT_EQ(play.exitCode, 0) << play.err;
        const int32_t points = nlohmann::json::parse(play.out)["points"].get<int32_t>();
        EXPECT_GT(points, 0) << play.out;
        best = std::max(best, points);
        const nlohmann::json list = nlohmann::json::parse(StoredList(data.Path()));
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0]["point"], best);
        EXPECT_EQ(list[0]["star"], 0);
        EXPECT_EQ(list[0]["title"], kTitle);
    }
}

TEST(ImportCommandTest, FilesThatCannotBeRecordedExitWithOneLineAndRecordNothing) {
    testkit::TempFolder folder, data;
    std::ofstream(folder / "cover.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n", 8) << std::string(400, 'p');
    std::ofstream(folder / "lyrics.txt") << std::string(500, 'l');
    ASSERT_EQ(platform::WriteClip(Clicks(6.0), folder / "whole.mp3", platform::ClipFormat::Mp3), "");
    {
        std::ifstream in(folder / "whole.mp3", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(folder / "cut.mp3", std::ios::binary) << bytes.substr(0, 300);
    }
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"import", (folder / "cover.png").string()}, "'cover.png' is not a playable audio file"},
        {{"import", (folder / "lyrics.txt").string(), "--json"}, "'lyrics.txt' is not a playable audio file"},
        {{"import", (folder / "cut.mp3").string()}, "'cut.mp3' is not a playable audio file"},
        {{"import", (folder / "missing.mp3").string()}, "there is no file at"},
        {{"import", folder.Path().string()}, "is a folder"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(message);
        const Result result = Tarvelle(data.Path(), args);
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.out.empty()) << result.out;
        EXPECT_TRUE(result.err.starts_with("tarvelle: import: ")) << result.err;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
    EXPECT_EQ(StoredList(data.Path()), "");
}

// A tag is outside text: printed for a terminal, its control characters cannot retitle the window,
// clear the screen or ring the bell.
TEST(ImportCommandTest, ControlCharactersOfATagAreEscapedWhenPrinted) {
    testkit::TempFolder folder, data;
    const std::filesystem::path wav = folder / "hostile.wav";
    ASSERT_EQ(platform::WriteClip(Clicks(6.0), wav, platform::ClipFormat::Wav16), "");
    std::string tag = "TAG";
    std::string title = "\x1b]0;owned\x07\x1b[2J\xc2\x9b" "6nA\\b";
    title.resize(30, '\0');
    tag += title + std::string(30, ' ') + std::string(65, '\0');
    std::ofstream(wav, std::ios::binary | std::ios::app) << tag;

    const Result imported = Tarvelle(data.Path(), {"import", wav.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const std::string firstLine = imported.out.substr(0, imported.out.find('\n'));
    EXPECT_EQ(firstLine, "title  \\x1b]0;owned\\x07\\x1b[2J\\xc2\\x9b6nA\\x5cb");
    EXPECT_EQ(std::count_if(imported.out.begin(), imported.out.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; }),
              0);
}

}  // namespace

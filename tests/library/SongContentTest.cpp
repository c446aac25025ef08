// The committed song content: content/songs.json and the chart texts it names. The chart texts are
// checked here on their own terms (name, label, frames, a final comma) rather than through the game's
// chart parser, so a broken chart shows up as a content fault with its file and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

const std::filesystem::path kContentDir = std::filesystem::path(TARVELLE_SOURCE_DIR) / "content";
constexpr int kFramesPerSecond = 30;
const std::vector<std::string> kLevels = {"Easy", "Normal", "Hard", "Legend"};  // ascending difficulty

struct ChartCheck {
    std::string name;
    std::vector<int32_t> frames;
    std::string error;  // empty when the text is a valid chart
};

std::optional<int32_t> ParseFrame(const std::string& field) {
    if (field.empty() || field.size() > 9)
        return std::nullopt;
    for (char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
    }
    return static_cast<int32_t>(std::stol(field));
}

// A chart text is "name,label,frame,...,frame," with an optional line break after the last comma.
// Frames are decimal integers, never decreasing, and lie inside the song's totalFrames.
ChartCheck CheckChartText(const std::string& text, int32_t totalFrames) {
    ChartCheck check;
    std::vector<std::string> fields;
    std::stringstream stream(text);
    for (std::string field; std::getline(stream, field, ',');) fields.push_back(field);
    if (!text.empty() && text.back() == ',')
        fields.emplace_back();

    if (fields.size() < 3) {
        check.error = "needs a name, a label and a final comma";
        return check;
    }
    if (fields.back() != "" && fields.back() != "\n") {
        check.error = "does not end with a comma: the last field '" + fields.back() + "' would be dropped";
        return check;
    }
    check.name = fields[0];
    if (fields[0].empty() || fields[1].empty() || fields[0].find('\n') != std::string::npos) {
        check.error = "empty or broken name or label";
        return check;
    }
    for (size_t i = 2; i + 1 < fields.size(); ++i) {
        std::optional<int32_t> frame = ParseFrame(fields[i]);
        if (!frame) {
            check.error = "field " + std::to_string(i) + " '" + fields[i] + "' is not a frame number";
            return check;
        }
        if (!check.frames.empty() && *frame < check.frames.back()) {
            check.error = "frame " + fields[i] + " comes after the greater frame " +
                          std::to_string(check.frames.back());
            return check;
        }
        if (*frame >= totalFrames) {
            check.error = "frame " + fields[i] + " lies past the song's end (" + std::to_string(totalFrames) +
                          " frames)";
            return check;
        }
        check.frames.push_back(*frame);
    }
    return check;
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::json LoadSongs() {
    std::ifstream in(kContentDir / "songs.json");
    return nlohmann::json::parse(in)["songs"];
}

// A folder or file name must stay inside its folder of the bucket and of the device's song folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos && name.front() != '.';
}

TEST(SongContent, ChartCheckTellsGoodTextsFromBrokenOnes) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"Song,label,", true},                   // no frames at all
        {"Song,label,90,120,120,150,\n", true},  // a repeated frame makes two waves
        {"Song,label,90,120", false},            // no final comma: 120 would be discarded
        {"Song,", false},                        // no label
        {"Song,label,90,-5,", false},
        {"Song,label,90, 120,", false},
        {"Song,label,90,12a,", false},
        {"Song,label,90,,120,", false},
        {"Song,label,120,90,", false},
        {"Song,label,90,300,", false},  // the song has 300 frames: 0 to 299
    };
    for (const Case& c : cases) {
        ChartCheck check = CheckChartText(c.text, 300);
        EXPECT_EQ(check.error.empty(), c.valid) << c.text << " -> " << check.error;
    }
}

TEST(SongContent, EveryChartParsesAndFitsItsSong) {
    nlohmann::json songs = LoadSongs();
    for (const nlohmann::json& song : songs) {
        const std::string title = song["title"];
        const int32_t frames = song["frames"];
        EXPECT_EQ(frames, static_cast<int32_t>(song["duration"].get<double>() * kFramesPerSecond)) << title;
        size_t previousCount = 0;
        for (const std::string& level : kLevels) {
            const std::filesystem::path path = kContentDir / song["charts"][level].get<std::string>();
            ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
            ChartCheck check = CheckChartText(ReadFile(path), frames);
            ASSERT_EQ(check.error, "") << path;
            EXPECT_EQ(check.name, title) << path;
            EXPECT_EQ(check.frames.size(), song["nodes"][level].get<size_t>()) << path;
            EXPECT_GT(check.frames.size(), previousCount) << path << " is no busier than the level below";
            previousCount = check.frames.size();
        }
    }
}

TEST(SongContent, SongListIsFitForTheCatalogue) {
    const std::set<std::string> genres = {"Rock",     "Piano", "EDM",         "Blue", "Jazz",
                                          "Acoustic", "Pop",   "Traditional", "RnB"};
    nlohmann::json songs = LoadSongs();
    EXPECT_GE(songs.size(), 20u);
    std::set<int> ids;
    std::set<std::string> files;
    for (const nlohmann::json& song : songs) {
        const int id = song["id"];
        EXPECT_TRUE(ids.insert(id).second) << "duplicate id " << id;
        EXPECT_NE(id, 9999);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(IsPlainFileName(song["folder"])) << id;
        EXPECT_TRUE(IsPlainFileName(song["fileName"])) << id;
        EXPECT_TRUE(files.insert(song["fileName"]).second) << "two songs share " << song["fileName"];
        EXPECT_TRUE(genres.count(song["genre"])) << id << " " << song["genre"];
        EXPECT_NE(std::find(kLevels.begin(), kLevels.end(), song["level"]), kLevels.end()) << id;
        EXPECT_EQ(song["title"].get<std::string>().find(','), std::string::npos) << id;
        EXPECT_FALSE(song["credit"].get<std::string>().empty()) << id;
    }
}

}  // namespace

/*
 * Exercises the comma-separated chart text from parsing to use. Each case builds a chart from a
 * short string, then reads it back through the index-based getters or consumes it from the front.
 * Bad fields are skipped and logged rather than ending the parse, so the tests compare the log's
 * counts and last line as well as the frames. The log is shared by all charts, which is why its
 * counts are reset before each parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/song/SongNodeData.h"
#include "engine/Log.h"

namespace {

std::vector<int32_t> Frames(const SongNodeData& chart) {
    std::vector<int32_t> frames;
    // IsHaveNode bounds the walk, so an empty chart yields an empty list without a call to
    // GetNode.
    for (int32_t i = 0; chart.IsHaveNode(i); ++i) {
        frames.push_back(chart.GetNode(i));
    }
    return frames;
}

TEST(SongNodeData, ParsesNameLabelAndFramesAndDropsTheLastField) {
    struct Case {
        std::string_view text;
        std::vector<int32_t> frames;
        int errors;
        int warnings;
    };
    // Text after the last comma is dropped even if it is a number: "100,200" without a final comma
    // keeps only 100 and warns. Each unreadable field before that costs one error, so
    // "1.5,+7,0x10,7e2," gives four.
    const Case cases[] = {
        {"Song A,onset,100,110,200,290,", {100, 110, 200, 290}, 0, 0},
        {"Song A,onset,", {}, 0, 0},                      // name and label only: no frames
        {"Song A,onset,100,100,", {100, 100}, 0, 0},      // a repeated frame is two waves
        {"Song A,onset,100,200,\r\n", {100, 200}, 0, 0},  // a line break after the last comma
        {"Song A,onset, 100,\n200 ,300,", {100, 200, 300}, 0, 0},
        {"Song A,onset,-5,0,", {-5, 0}, 0, 0},
        {"Song A,onset,100,abc,300,", {100, 300}, 1, 0},
        {"Song A,onset,100,,300,", {100, 300}, 1, 0},
        {"Song A,onset,1.5,+7,0x10,7e2,", {}, 4, 0},
        {"Song A,onset,2147483647,2147483648,", {2147483647}, 1, 0},  // beyond 32 bits
        {"Song A,onset,100,200", {100}, 0, 1},  // final comma missing: the last frame is lost, said so
        {"Song A", {}, 1, 0},
        {"", {}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        // Must come before the chart is built, since parsing in the constructor is what logs.
        engine::Log::ResetCounts();
        const SongNodeData chart(c.text);
        EXPECT_EQ(Frames(chart), c.frames);
        EXPECT_EQ(chart.GetListNodeCount(), static_cast<int32_t>(c.frames.size()));
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), c.errors);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), c.warnings);
    }
    const SongNodeData chart("Song A,onset,100,");
    EXPECT_EQ(chart.GetNameSong(), "Song A");
    EXPECT_EQ(chart.GetTypeNode(), "onset");
}

TEST(SongNodeData, BadFieldErrorNamesTheSongAndTheField) {
    const SongNodeData chart("Night Drive,beat,100,12O,300,");
    const std::string line = engine::Log::LastLine();
    // Fields count from 1 and include the name and label, so the second frame is field 4. Its last
    // character is the letter O, not a zero.
    EXPECT_EQ(line, "error: Chart of song \"Night Drive\": skipped field 4 \"12O\", not a decimal integer.");

    // A huge or binary field is quoted short and without control characters.
    const SongNodeData junk("Junk,beat," + std::string(5000, 'x') + "\x01,");
    const std::string junkLine = engine::Log::LastLine();
    EXPECT_LT(junkLine.size(), 200u);
    EXPECT_EQ(junkLine.find('\x01'), std::string::npos);
    EXPECT_NE(junkLine.find("\"Junk\""), std::string::npos);
}

TEST(SongNodeData, RemovingTheFrontRemembersIt) {
    SongNodeData chart("S,l,100,250,");
    EXPECT_EQ(chart.GetFirstNode(), 100);
    chart.RemoveFirstNode();
    EXPECT_EQ(chart.GetLastRemoveNode(), 100);
    EXPECT_EQ(chart.GetFirstNode(), 250);
    // The remaining frames move down after a removal: 250 is now at index 0 and index 1 is empty.
    EXPECT_FALSE(chart.IsHaveNode(1));
    chart.RemoveFirstNode();
    chart.RemoveFirstNode();  // nothing left: no change
    EXPECT_EQ(chart.GetLastRemoveNode(), 250);
    EXPECT_EQ(chart.GetListNodeCount(), 0);
}

TEST(SongNodeData, TempoOfAFrameComesFromItsGapsToBothNeighbours) {
    using enum StatusCombo;
    struct Case {
        std::string_view text;
        std::vector<StatusCombo> tempos;  // with the default gaps 20 (Fast) and 40 (Average)
    };
    // The smaller of the two gaps decides. In "100,110,200,290", frame 110 has gaps 10 and 90 and
    // is Fast, while 200 has 90 on both sides and is Slow. The last frame measures its next gap to
    // 99999.
    const Case cases[] = {
        {"S,l,100,110,200,290,", {Fast, Fast, Slow, Slow}},
        {"S,l,100,140,180,260,", {Average, Average, Average, Slow}},
        {"S,l,100,120,160,161,", {Fast, Fast, Fast, Fast}},  // gaps exactly 20 count as Fast
        {"S,l,100,141,182,223,", {Slow, Slow, Slow, Slow}},  // 41 apart: no longer Average
        {"S,l,500,500,", {Fast, Fast}},                      // equal frames
        {"S,l,300,", {Slow}},                                // alone, next is 99999
        {"S,l,99990,", {Fast}},                              // within 20 of 99999
        {"S,l,2147483647,2147483647,", {Fast, Fast}},        // no overflow near the 32-bit limit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const SongNodeData chart(c.text);
        std::vector<StatusCombo> tempos;
        for (int32_t i = 0; chart.IsHaveNode(i); ++i) {
            tempos.push_back(chart.GetStatusCombo(i, 20, 40));
        }
        EXPECT_EQ(tempos, c.tempos);
    }
}

}  // namespace

#include "platform/text/TextItemizer.h"
#include "platform/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using platform::DecodeUtf8;

std::string LevelDigits(std::u32string_view text, bool rightToLeft) {
    std::string digits;
    for (int level : platform::ResolveBidiLevels(text, rightToLeft)) digits += static_cast<char>('0' + level);
    return digits;
}

TEST(TextItemizerTest, BidiLevelsOfLettersDigitsAndNeutrals) {
    struct Case {
        const char* text;
        bool rightToLeft;
        const char* levels;
    };
    const Case cases[] = {
        {"abc", false, "000"},
        {"ab אב", false, "00011"},  // the space between directions takes the paragraph's
        {"a 12", false, "0000"},    // digits after a left-to-right letter read as it does
        {"אב 12", true, "11122"},   // digits in right-to-left text keep their own order
        {"12 אב", true, "22111"},   // no strong letter before the digits: the paragraph's direction
        {"אב ab אב", true, "11122111"},
        {"!?", false, "00"},
        // A number keeps its separators and signs inside it in right-to-left text.
        {"אב 100,000", true, "1112222222"},
        {"אב 12:30 אב", true, "11122222111"},
        {"אב 50% אב", true, "111222111"},
        {"אב 1, אב", true, "11121111"},  // a separator that ends the number stays outside it
        {"1,2 ab", false, "000000"},
        // A sign that starts a number stays with it, on its left.
        {"אב -10.7 אב", true, "11122222111"},
        {"אב  +27", true, "1111222"},
        {"אב 5-3", true, "111222"},
        {"אב - 3", true, "111112"},  // a dash set apart from the number is punctuation
    };
    for (const Case& c : cases) {
        const std::u32string text = DecodeUtf8(c.text);
        EXPECT_EQ(platform::IsRightToLeftParagraph(text), c.rightToLeft) << c.text;
        EXPECT_EQ(LevelDigits(text, c.rightToLeft), c.levels) << c.text;
    }
}

TEST(TextItemizerTest, VisualOrderReversesRightToLeftRunsAndKeepsNestedOnesReadable) {
    const std::vector<std::pair<std::vector<int>, std::vector<size_t>>> cases = {
        {{}, {}},
        {{0, 0}, {0, 1}},
        {{1, 1, 1}, {2, 1, 0}},
        {{1, 2, 1}, {2, 1, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},
        {{1, 2, 2, 1}, {3, 1, 2, 0}},  // two left-to-right runs inside right-to-left text keep their order
    };
    for (const auto& [levels, order] : cases) EXPECT_EQ(platform::VisualOrder(levels), order);
}

TEST(TextItemizerTest, CommonLettersTakeTheScriptAroundThem) {
    const auto scripts = platform::ResolveScripts(DecodeUtf8("12 ab ب!"));
    const platform::ScriptTag latin = platform::MakeScriptTag("Latn");
    const platform::ScriptTag arabic = platform::MakeScriptTag("Arab");
    EXPECT_EQ(scripts,
              (std::vector<platform::ScriptTag>{latin, latin, latin, latin, latin, latin, arabic, arabic}));
    const auto thai = platform::ResolveScripts(DecodeUtf8("ที่"));
    for (platform::ScriptTag tag : thai) EXPECT_EQ(platform::ScriptTagName(tag), "Thai");
}

TEST(TextItemizerTest, LineBreakAndClusterBoundaries) {
    struct Case {
        const char* text;
        size_t index;  // in code points
        bool canBreak;
        bool clusterStart;
    };
    const Case cases[] = {
        {"ab cd", 3, true, true},    // after a space
        {"ab cd", 2, false, true},   // not before the space itself
        {"ab cd", 1, false, true},   // inside a word
        {"日本語", 1, true, true},   // between Han letters
        {"日本。", 2, false, true},  // a closing mark stays with its letter
        {"「日", 1, false, true},    // an opening mark stays with the next
        {"क्ष", 1, false, false},     // the virama is a mark
        {"क्ष", 2, false, false},     // the consonant after a virama joins the cluster
        {"ที่", 1, false, false},      // Thai marks above
        {"ไก", 1, false, false},     // a preposed vowel belongs to the consonant after it
        {"กา", 1, false, true},
    };
    for (const Case& c : cases) {
        const std::u32string text = DecodeUtf8(c.text);
        EXPECT_EQ(platform::CanBreakBefore(text, c.index), c.canBreak) << c.text << " at " << c.index;
        EXPECT_EQ(platform::IsClusterStart(text, c.index), c.clusterStart) << c.text << " at " << c.index;
    }
}

TEST(TextItemizerTest, MalformedUtf8ReadsAsReplacementMarks) {
    const std::vector<std::pair<std::string, std::u32string>> cases = {
        {"A\xC3\xA9", U"Aé"},
        {"\xC3", U"\uFFFD"},                                 // cut short at the end
        {"\xC3(", U"\uFFFD("},                               // bad continuation
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},             // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},             // surrogate
        {"\xF4\x90\x80\x80", std::u32string(4, U'\uFFFD')},  // past U+10FFFF
        {"\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
    };
    for (const auto& [bytes, decoded] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), decoded);
        if (decoded.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(platform::EncodeUtf8(decoded), bytes);
        }
    }
}

}  // namespace

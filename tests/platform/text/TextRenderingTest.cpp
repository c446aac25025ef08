/*
 * Lays out, measures and draws texts of the game's languages with real fonts, then checks the
 * lines, runs, glyphs and pixels that come back. One column index ties together a text row, its
 * language tag and the font family expected for it, so those three tables have to keep the same
 * order. Layout exposes the lines and their runs in display order, Measure gives the size alone,
 * and Render gives an RGBA image that FindInk scans by alpha. Several tests also save their images
 * as PNG files for a person to look at; no assertion reads those back.
 */
#include "PngFile.h"
#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/text/GlyphShaper.h"
#include "platform/text/Utf8.h"
#include "text/StringDictionary.h"
#include "text/strings/ShopTexts.h"
#include "text/strings/TutorialTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using engine::TextStyle;
using platform::FontTextRenderer;
using platform::LaidOutRun;

// One renderer serves the whole suite and hands back images it has already drawn, so a test must
// not count on starting with a fresh one.
class TextRenderingTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { renderer_ = new FontTextRenderer(); }
    static void TearDownTestSuite() {
        delete renderer_;
        renderer_ = nullptr;
    }
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a machine without the
        // fonts reports this message and not a long list of missing letters.
        ASSERT_TRUE(renderer_->IsReady()) << "fonts-noto-core and fonts-noto-cjk are needed";
    }

    // The column picks the language tag, and with it the fonts and letter forms. It has to be the
    // column the text was taken from, or a Japanese text could be drawn with Chinese forms.
    static TextStyle StyleFor(size_t column, int size = 32) {
        TextStyle style;
        style.size = size;
        style.language = engine::GetLanguageTag(engine::Localization::DefaultLanguages()[column]);
        return style;
    }

    static FontTextRenderer* renderer_;
};
FontTextRenderer* TextRenderingTest::renderer_ = nullptr;

// Columns in the text table's order, with the family that must draw their letters.
struct Column {
    const char* name;
    const char* family;
};
// The position in this array is the column number. Tests also use bare numbers, 2 for Arabic and
// 16 for Thai, so an entry added in the middle would shift them.
constexpr Column kColumns[] = {
    {"English", "Noto Sans"},
    {"Vietnamese", "Noto Sans"},
    {"Arabic", "Noto Sans Arabic"},
    {"ChineseSimplified", "Noto Sans CJK SC"},
    {"ChineseTraditional", "Noto Sans CJK TC"},
    {"German", "Noto Sans"},
    {"Hindi", "Noto Sans Devanagari"},
    {"Japanese", "Noto Sans CJK JP"},
    {"Korean", "Noto Sans CJK KR"},
    {"Malay", "Noto Sans"},
    {"French", "Noto Sans"},
    {"Portuguese", "Noto Sans"},
    {"Portuguese2", "Noto Sans"},
    {"Russian", "Noto Sans"},
    {"SpanishLatin", "Noto Sans"},
    {"Spanish", "Noto Sans"},
    {"Thai", "Noto Sans Thai"},
};

// The edges are inclusive pixel positions. An image without ink keeps right and bottom at -1,
// below left and top, so an empty box can be told from one a single pixel wide.
struct Ink {
    int pixels = 0;
    int left = 0, right = -1, top = 0, bottom = -1;
};
Ink FindInk(const engine::TextImage& image) {
    Ink ink;
    // Left and top start past the far edge so that the first inked pixel sets all four sides. With
    // ink at x 3 and 7 in an image 10 wide, left goes from 10 to 3 and right from -1 to 3, then 7.
    ink.left = image.width;
    ink.top = image.height;
    // Only the alpha byte counts, and it must exceed 64 of 255, so the faint fringe of an
    // antialiased edge does not widen the box.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.pixels[(static_cast<size_t>(y) * image.width + x) * 4 + 3] > 64) {
                ++ink.pixels;
                ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The render over a dark background, for looking at.
void SaveForViewing(const engine::TextImage& image, const std::string& name) {
    const auto folder = std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / "text_renders";
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> shown(image.pixels.size());
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        // The colour is blended by its alpha over a grey of 40: white at alpha 128 gives (255 *
        // 128 + 40 * 127) / 255, which is 147.
        for (int c = 0; c < 3; ++c)
            shown[i + c] = static_cast<uint8_t>((image.pixels[i + c] * a + 40 * (255 - a)) / 255);
        shown[i + 3] = 255;
    }
    WritePng(folder / (name + ".png"), image.width, image.height, shown);
}

TEST_F(TextRenderingTest, EveryColumnOfAFullRowRendersInItsScriptsFontWithNoMissingLetter) {
    const auto& row = text_rows::STRING_106;
    for (size_t column = 0; column < row.size(); ++column) {
        SCOPED_TRACE(kColumns[column].name);
        const TextStyle style = StyleFor(column, 48);
        const platform::TextLayout layout = renderer_->Layout(row[column], style);
        ASSERT_EQ(layout.lines.size(), 1u);
        // One run in the expected family is enough, since other runs may come from another face;
        // the check on each letter covers those too.
        bool usedFamily = false;
        for (const LaidOutRun& run : layout.lines[0].runs) {
            const platform::FontFace& face = renderer_->GetFonts().GetFace(run.face);
            usedFamily = usedFamily || face.family == kColumns[column].family;
            for (char32_t cp : platform::DecodeUtf8(run.text))
                EXPECT_TRUE(renderer_->GetFonts().HasChar(run.face, cp))
                    << "U+" << std::hex << static_cast<uint32_t>(cp) << " missing in " << face.family;
        }
        EXPECT_TRUE(usedFamily) << "expected " << kColumns[column].family;

        const auto image = renderer_->Render(row[column], style);
        ASSERT_GT(image->width, 0);
        const Ink ink = FindInk(*image);
        EXPECT_GT(ink.pixels, image->width) << "blank render";
        // Ink from one end of the box to the other: every run drawn, none at the wrong place.
        const int bearing = style.size / 6;
        // At size 48 the allowed gap is 8 pixels at each side, so an image 400 wide needs ink at x
        // 8 or before and at x 391 or beyond.
        EXPECT_LE(ink.left, bearing);
        EXPECT_GE(ink.right, image->width - 1 - bearing);
        SaveForViewing(*image, std::string("STRING_106_") + kColumns[column].name);
    }
}

TEST_F(TextRenderingTest, EveryTextOfTheTableHasAFontForEachLetter) {
    for (const StringDictionary::Row& row : StringDictionary::GetRows()) {
        for (size_t column = 0; column < row.columns.size(); ++column) {
            // Layout alone already decides the face of each run, so the whole table can be checked
            // without drawing anything.
            const platform::TextLayout layout = renderer_->Layout(row.columns[column], StyleFor(column, 16));
            // Spaces are left out because a face that lacks one loses no visible letter.
            for (const platform::LaidOutLine& line : layout.lines)
                for (const LaidOutRun& run : line.runs)
                    for (char32_t cp : platform::DecodeUtf8(run.text))
                        if (!platform::IsSpace(cp)) {
                            EXPECT_TRUE(renderer_->GetFonts().HasChar(run.face, cp))
                                << row.key << " column " << column << " U+" << std::hex
                                << static_cast<uint32_t>(cp);
                        }
        }
    }
}

TEST_F(TextRenderingTest, ArabicReadsRightToLeftAndAlignsRightByDefault) {
    const auto& arabic = text_rows::STRING_106[2];
    TextStyle style = StyleFor(2);
    const platform::TextLayout layout = renderer_->Layout(arabic, style);
    EXPECT_TRUE(layout.metrics.rightToLeft);
    for (const LaidOutRun& run : layout.lines[0].runs) EXPECT_TRUE(run.rightToLeft);

    // Digits inside Arabic keep their own order and sit left of the words that come before them.
    const std::string mixed = "لديك 250 عملة";
    const platform::TextLayout mixedLayout = renderer_->Layout(mixed, style);
    // The runs are in display order, but the text inside each run stays in reading order. That is
    // why the space after the digits comes first in its run and the space before them comes last.
    std::vector<std::string> shown;
    for (const LaidOutRun& run : mixedLayout.lines[0].runs) shown.push_back(run.text);
    // Display order, left to right: the last word, the digits (read left to right), the first word.
    EXPECT_EQ(shown, (std::vector<std::string>{" عملة", "250", "لديك "}))
        << "spaces go with the Arabic run they sit in";

    // Alef then beh: the tall alef is drawn on the right.
    const auto pair = renderer_->Render("اب", style);
    const Ink ink = FindInk(*pair);
    int tallestColumn = -1, tallest = 0;
    // Counts the inked pixels of each column. The alef is close to a vertical stroke, so the
    // fullest column marks where it stands. A blank image leaves tallestColumn at -1, which fails
    // the check below.
    for (int x = 0; x < pair->width; ++x) {
        int height = 0;
        for (int y = 0; y < pair->height; ++y)
            height += pair->pixels[(static_cast<size_t>(y) * pair->width + x) * 4 + 3] > 64;
        if (height > tallest)
            tallest = height, tallestColumn = x;
    }
    EXPECT_GT(tallestColumn, (ink.left + ink.right) / 2);
    SaveForViewing(*pair, "arabic_alef_beh");

    // Several lines of a right-to-left paragraph line up on the right.
    style.maxWidth = 120;
    const platform::TextLayout wrapped = renderer_->Layout(arabic, style);
    ASSERT_GT(wrapped.lines.size(), 1u);
    // Every line has to end at the layout's right edge: in a layout 110 wide, a line of 80 starts
    // at x 30.
    for (const platform::LaidOutLine& line : wrapped.lines)
        EXPECT_EQ(line.x + line.width, wrapped.metrics.width);
}

TEST_F(TextRenderingTest, ArabicLettersJoin) {
    const std::string word = "عدد";  // ain, dal, dal
    // Glyph numbers mean something only within one face, so the joined word and the single letters
    // are shaped with the same one.
    const platform::FontFace& face = renderer_->GetFonts().GetFace(
        renderer_->GetFonts().FindFace(U'ع', platform::MakeScriptTag("Arab"), "ar"));
    const auto joined = platform::ShapeGlyphs(face, word, platform::MakeScriptTag("Arab"), true, "ar");
    // The letters are listed from last to first, the left-to-right order in which a right-to-left
    // word is displayed.
    std::vector<uint32_t> isolated;
    for (const std::string letter : {"د", "د", "ع"})
        isolated.push_back(
            platform::ShapeGlyphs(face, letter, platform::MakeScriptTag("Arab"), true, "ar").at(0));
    // Three glyphs on both sides mean the difference checked next lies in which glyphs were chosen
    // and not in how many.
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_NE(joined, isolated);

    // The drawn word differs from the same letters kept apart by zero-width non-joiners.
    TextStyle style = StyleFor(2, 48);
    const auto drawn = renderer_->Render(word, style);
    const auto apart = renderer_->Render("ع\u200Cد\u200Cد", style);
    EXPECT_NE(drawn->pixels, apart->pixels);
    SaveForViewing(*drawn, "arabic_joined");
    SaveForViewing(*apart, "arabic_apart");
}

TEST_F(TextRenderingTest, WidthGrowsWithTheText) {
    const std::vector<std::vector<std::string>> prefixes = {
        {"Not", "Not enough", "Not enough Spin Count"},     {"หมด", "หมดสิทธิ์", "หมดสิทธิ์แล้ว!"},
        {"スピン", "スピンの数", "スピンの数が足りません"}, {"عدد", "عدد الدورات", "عدد الدورات غير كافٍ"},
        {"पर्याप्त", "पर्याप्त स्पिन", "पर्याप्त स्पिन गणना नहीं"},
    };
    TextStyle style;
    for (const auto& texts : prefixes) {
        // Starting from 0 also demands that the first and shortest text has a width. Each text
        // extends the one before it, and an equal width fails as well.
        int previous = 0;
        for (const std::string& text : texts) {
            const engine::TextMetrics metrics = renderer_->Measure(text, style);
            EXPECT_GT(metrics.width, previous) << text;
            EXPECT_EQ(metrics.lineCount, 1);
            previous = metrics.width;
        }
    }
    EXPECT_GT(renderer_->Measure("Not", TextStyle{.size = 48}).width, renderer_->Measure("Not", style).width);
}

TEST_F(TextRenderingTest, WrappedLinesStayWithinTheWidthAndKeepEveryLetter) {
    const auto& row = text_rows::STRING_063;
    for (const int maxWidth : {90, 200}) {
        for (size_t column = 0; column < row.size(); ++column) {
            SCOPED_TRACE(std::string(kColumns[column].name) + " in " + std::to_string(maxWidth));
            TextStyle style = StyleFor(column, 20);
            style.maxWidth = maxWidth;
            const platform::TextLayout layout = renderer_->Layout(row[column], style);
            // Collects the letters of all lines so they can be compared with the source text as a
            // whole.
            std::u32string kept;
            for (const platform::LaidOutLine& line : layout.lines) {
                EXPECT_LE(line.width, maxWidth);
                // Runs are in display order; a line's letters in reading order come from its runs by level,
                // but every letter is there exactly once whatever the order.
                for (const LaidOutRun& run : line.runs) kept += platform::DecodeUtf8(run.text);
            }
            std::u32string original = platform::DecodeUtf8(row[column]);
            // Spaces are dropped on both sides because a line break may swallow the one it falls
            // on.
            std::erase_if(original, platform::IsSpace);
            std::erase_if(kept, platform::IsSpace);
            // Sorting leaves only how often each letter occurs, so "ab" and "ba" compare equal. A
            // lost or doubled letter is caught, a change of order is not.
            std::sort(original.begin(), original.end());
            std::sort(kept.begin(), kept.end());
            EXPECT_EQ(kept, original);
            const auto image = renderer_->Render(row[column], style);
            EXPECT_LE(image->width, maxWidth);
            if (layout.metrics.lineCount > 1)
                SaveForViewing(
                    *image, "STRING_063_wrapped_" + std::to_string(maxWidth) + "_" + kColumns[column].name);
        }
    }
}

TEST_F(TextRenderingTest, AWordWiderThanTheLineBreaksBetweenClusters) {
    TextStyle style = StyleFor(16, 24);
    style.maxWidth = 60;
    const std::string thai = "จำนวนครั้งการหมุนไม่เพียงพอ";  // no spaces
    const platform::TextLayout layout = renderer_->Layout(thai, style);
    ASSERT_GT(layout.lines.size(), 1u);
    for (const platform::LaidOutLine& line : layout.lines) {
        EXPECT_LE(line.width, 60);
        // Thai runs from left to right, so the first run in display order also holds the first
        // letters of the line.
        const std::u32string first = platform::DecodeUtf8(line.runs.front().text);
        // A cluster start alone is too weak here: U+0E32 counts as one, yet this vowel follows its
        // consonant and must not open a line. The first range below includes it.
        EXPECT_TRUE(platform::IsClusterStart(first, 0));
        // A line never starts with a mark that belongs to the letter before.
        EXPECT_FALSE(first[0] >= 0x0E31 && first[0] <= 0x0E3A) << std::hex << static_cast<uint32_t>(first[0]);
        EXPECT_FALSE(first[0] >= 0x0E47 && first[0] <= 0x0E4E) << std::hex << static_cast<uint32_t>(first[0]);
    }
}

// Ellipsis: a text wider than its width stays one line: the longest start that fits, cut between
// clusters, then "…" and the protected end. Runs are in display order; by their letters' places they
// read back in logical order.
TEST_F(TextRenderingTest, EllipsisShortensToOneLineBetweenClustersAndKeepsTheEnd) {
    struct Case {
        const char* language;
        std::string title;
    };
    const Case cases[] = {
        {"en", "The Longest Night Drive Across The Neon City Skyline (Extended Mix)"},
        {"ar", "أغنية طويلة جدا عن الليل والبحر والمدينة التي لا تنام أبدا"},
        {"ja", "夜明けの街を駆け抜ける長い長いタイトルの歌エクステンデッドミックス"},
        {"th", "เพลงที่มีชื่อยาวมากเกี่ยวกับค่ำคืนและทะเลและเมืองที่ไม่เคยหลับใหล"},
    };
    const std::string tail = " - 42 %";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TextStyle style;
        style.size = 24;
        style.language = c.language;
        style.maxWidth = 300;
        style.overflow = engine::TextOverflow::Ellipsis;
        // keepEnd is a length in bytes of UTF-8, not in letters; this tail is plain ASCII, so its
        // 7 bytes are also 7 letters.
        style.keepEnd = tail.size();
        const std::string text = c.title + tail;
        const platform::TextLayout layout = renderer_->Layout(text, style);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_LE(layout.lines[0].width, 300);
        // The lower bound catches a layout that cuts far too early, which the upper bound alone
        // would accept.
        EXPECT_GT(layout.lines[0].width, 200);  // as much of the title as fits
        // Measure has to report the shortened line and not the full title, or a caller would
        // reserve the wrong space.
        EXPECT_EQ(renderer_->Measure(text, style).width, layout.metrics.width);
        std::vector<LaidOutRun> runs = layout.lines[0].runs;
        // Sorting by begin restores reading order. In the Arabic case display order runs the other
        // way, and joining the runs as they come would scramble the text.
        std::sort(runs.begin(), runs.end(),
                  [](const LaidOutRun& a, const LaidOutRun& b) { return a.begin < b.begin; });
        std::u32string shown;
        for (const LaidOutRun& run : runs) shown += platform::DecodeUtf8(run.text);
        const std::u32string ending = U"\u2026" + platform::DecodeUtf8(tail);
        // At least one letter of the title must survive in front of the 8 letters of the ending.
        // The checks on head rely on this, since back() needs a string that is not empty.
        ASSERT_GT(shown.size(), ending.size());
        EXPECT_EQ(shown.substr(shown.size() - ending.size()), ending);
        const std::u32string head = shown.substr(0, shown.size() - ending.size());
        const std::u32string title = platform::DecodeUtf8(c.title);
        // Head must be an unbroken start of the title, so nothing may be skipped or replaced
        // before the cut.
        EXPECT_EQ(title.substr(0, head.size()), head);
        EXPECT_FALSE(platform::IsSpace(head.back()));
        // The position is tested in the full title, because only there can the letter after the
        // cut show whether a cluster was split.
        EXPECT_TRUE(platform::IsClusterStart(title, head.size()));
        SaveForViewing(*renderer_->Render(text, style), std::string("ellipsis_") + c.language);
    }

    TextStyle style;
    style.size = 24;
    style.overflow = engine::TextOverflow::Ellipsis;
    style.keepEnd = tail.size();
    style.maxWidth = 300;
    EXPECT_EQ(renderer_->Layout("Short" + tail, style).lines[0].runs[0].text, "Short" + tail);  // fits: whole
    style.maxWidth = 10;  // not even the end fits: it is all that is left
    // The protected end wins over the width limit: the whole title goes, while the ellipsis and
    // the tail stay even though they are wider than 10. For that reason the width is not checked
    // here.
    const platform::TextLayout least = renderer_->Layout(std::string("A long title") + tail, style);
    ASSERT_EQ(least.lines.size(), 1u);
    EXPECT_EQ(least.lines[0].runs[0].text, "\u2026" + tail);
}

TEST_F(TextRenderingTest, LinesBreakAtNewlinesAndEmptyTextIsEmpty) {
    TextStyle style;
    const engine::TextMetrics one = renderer_->Measure("Combo", style);
    const engine::TextMetrics two = renderer_->Measure("Combo\nCombo", style);
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_EQ(two.width, one.width);
    // The height is exactly a multiple of the line height, so no extra gap is added between lines.
    EXPECT_EQ(two.height, 2 * one.height);
    // Empty text has no line at all, not one line of zero width.
    const engine::TextMetrics empty = renderer_->Measure("", style);
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.lineCount, 0);
    // Even then Render returns an image that can be read, so callers need no special case before
    // asking for its size.
    const auto image = renderer_->Render("", style);
    EXPECT_EQ(image->width, 0);
    EXPECT_TRUE(image->pixels.empty());
    // Malformed UTF-8 draws replacement marks instead of failing.
    EXPECT_GT(renderer_->Measure("ab\xC3\x28\xFF", style).width, renderer_->Measure("ab", style).width);
}

TEST_F(TextRenderingTest, RenderKeepsItsResultsAndColoursTheInk) {
    TextStyle style;
    style.color = {1.0f, 0.5f, 0.0f, 0.5f};
    const auto first = renderer_->Render("Perfect", style);
    // This compares the returned pointers and not the pixels: the second call has to give back the
    // very same image.
    EXPECT_EQ(renderer_->Render("Perfect", style), first);
    // Only the colour changes, so a different image shows that colour is part of what identifies a
    // kept result.
    style.color = engine::Color::White();
    const auto white = renderer_->Render("Perfect", style);
    EXPECT_NE(white, first);
    uint8_t strongest = 0;
    for (size_t i = 0; i < first->pixels.size(); i += 4) {
        // Pixels with zero alpha are skipped because their colour is never seen. In the others the
        // colour is not multiplied by alpha: 1.0 gives 255 and 0.5 rounds from 127.5 to 128, even
        // on a faint edge.
        if (first->pixels[i + 3] > 0) {
            EXPECT_EQ(first->pixels[i], 255);
            EXPECT_EQ(first->pixels[i + 1], 128);
            EXPECT_EQ(first->pixels[i + 2], 0);
        }
        strongest = std::max(strongest, first->pixels[i + 3]);
    }
    // Alpha is the glyph's coverage times the style's 0.5, so 128 is the most it can reach. The
    // lower bound asks for at least one pixel that is almost fully covered.
    EXPECT_LE(strongest, 128);
    EXPECT_GE(strongest, 120);
}

TEST_F(TextRenderingTest, HanLettersTakeTheFormsOfTheirLanguage) {
    // 直 differs between the Japanese, Simplified and Traditional Chinese faces.
    const std::string han = "直";
    std::vector<std::vector<uint8_t>> pixels;
    // The letter and its script are the same each time, so the language tag alone decides which
    // face comes first in the chain.
    for (const char* language : {"ja", "zh-Hans", "zh-Hant"}) {
        TextStyle style;
        style.size = 48;
        style.language = language;
        pixels.push_back(renderer_->Render(han, style)->pixels);
        EXPECT_EQ(renderer_->GetFonts().GetChain(platform::MakeScriptTag("Hani"), language).front(),
                  std::string(language) == "ja"        ? "Noto Sans CJK JP"
                  : std::string(language) == "zh-Hans" ? "Noto Sans CJK SC"
                                                       : "Noto Sans CJK TC");
    }
    // The pixels are compared for Japanese and Simplified Chinese only; Traditional Chinese is
    // checked by its family name above.
    EXPECT_NE(pixels[0], pixels[1]);
}

}  // namespace

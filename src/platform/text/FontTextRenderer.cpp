/*
 * Lays out and draws multilingual text using FreeType for glyph bitmaps and HarfBuzz for shaping.
 * Text is split into paragraphs, each code point gets a direction level, script and face, and
 * lines are cut into pieces that share all three. Layout positions those pieces as runs; Draw
 * shapes the same ranges again and gathers their coverage into one mask before colouring it. Both
 * use the language that Layout stores, so Draw must follow the Layout of the same text.
 * Measurements, glyphs, opened fonts and finished images are each cached.
 */
#include "platform/text/FontTextRenderer.h"

#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"
#include "platform/text/TextItemizer.h"
#include "platform/text/Utf8.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

namespace platform {

namespace {

// Requested sizes are clamped to this range in both Layout and Draw, which must agree or the
// glyphs would not match the positions laid out for them.
constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr size_t kCacheEntries = 512;
constexpr size_t kCacheBytes = 64u << 20;
// This and the glyph limit are not least-recently-used limits: on reaching one, the whole map is
// emptied and fills again as text is used.
constexpr size_t kMeasuredEntries = 4096;
constexpr size_t kGlyphEntries = 16384;

// A stretch of a paragraph drawn in one go.
struct Piece {
    // begin and end count code points in the paragraph's cleaned text, with end excluded; they are
    // not byte offsets in the caller's UTF-8.
    size_t begin = 0;
    size_t end = 0;
    // With -1 there is no font: the piece shapes to no glyphs and has no width.
    int face = -1;
    ScriptTag script = 0;
    // A bidi embedding level: odd runs right to left, even left to right.
    int level = 0;
};

// The three vectors run parallel to text, one entry per code point, so text must not be changed
// after Analyse has filled them.
struct Paragraph {
    std::u32string text;
    bool rightToLeft = false;
    std::vector<int> levels;
    std::vector<ScriptTag> scripts;
    std::vector<int> faces;
};

uint8_t ToByte(float channel) {
    // Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// One face at one pixel size, with its HarfBuzz font and line metrics in pixels.
struct SizedFace {
    FT_Face face = nullptr;
    hb_font_t* font = nullptr;
    int ascent = 0;
    int descent = 0;  // below the baseline, positive
};

// A glyph's coverage bitmap and where it sits from the pen on the baseline.
struct GlyphBitmap {
    // left is the distance from the pen to the first column, and top is the height of the first
    // row above the baseline, so a larger top puts the glyph higher. coverage holds width times
    // height bytes with no row padding.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

// The advance and offsets are in 1/64 pixel, and glyph is an index into the font, not a character
// code.
struct ShapedGlyph {
    uint32_t glyph = 0;
    hb_position_t xAdvance = 0;  // 26.6 pixels
    hb_position_t xOffset = 0;
    hb_position_t yOffset = 0;
};

struct FontTextRenderer::Impl {
    FT_Library library = nullptr;
    FontCatalog fonts;
    engine::TextImageCache cache{kCacheEntries, kCacheBytes};
    std::map<std::pair<int, int>, SizedFace> opened;  // (face, size); face null: could not open
    std::map<std::tuple<int, int, uint32_t>, GlyphBitmap> glyphs;
    // Keyed by face alone, so a font that fails at many sizes is reported once.
    std::set<int> reportedFaces;
    std::unordered_map<std::string, engine::TextMetrics> measured;
    // One buffer serves all shaping; Shape clears it before use and copies the results out before
    // returning.
    hb_buffer_t* buffer = hb_buffer_create();
    std::string language;  // of the text being laid out

    // The order matters: each HarfBuzz font goes before its face, and the faces before the
    // library, because closing FreeType destroys any face still open and would leave the pointers
    // here dangling.
    ~Impl() {
        for (auto& [key, sized] : opened) {
            if (sized.font)
                hb_font_destroy(sized.font);
            if (sized.face)
                FT_Done_Face(sized.face);
        }
        hb_buffer_destroy(buffer);
        if (library)
            FT_Done_FreeType(library);
    }

    // Opens a face at a size on first use and remembers failures too, so a broken file is not
    // tried again for every piece. The pointer returned stays valid for the life of Impl, since
    // map nodes do not move and nothing is erased from opened.
    const SizedFace* Font(int face, int size) {
        if (!library || face < 0)
            return nullptr;
        const auto key = std::make_pair(face, size);
        auto found = opened.find(key);
        if (found == opened.end()) {
            SizedFace sized;
            const FontFace& info = fonts.GetFace(face);
            if (FT_New_Face(library, info.file.c_str(), info.index, &sized.face) != 0) {
                sized.face = nullptr;
            } else if (FT_Set_Pixel_Sizes(sized.face, 0, static_cast<FT_UInt>(size)) != 0) {
                // A bitmap-only face (colour emoji) has no such size.
                FT_Done_Face(sized.face);
                // Null marks the entry as failed and keeps the destructor from releasing the face
                // a second time.
                sized.face = nullptr;
            }
            if (sized.face) {
                sized.font = hb_ft_font_create_referenced(sized.face);
                // Shaping with unhinted advances keeps widths proportional to the size.
                hb_ft_font_set_load_flags(sized.font, FT_LOAD_NO_HINTING);
                // Both metrics are in 1/64 pixel and round up so that lines do not lose a partial
                // row: an ascender of 1000 gives 1063 / 64 = 16, and a descender of -250, negated,
                // gives 313 / 64 = 4.
                sized.ascent = static_cast<int>((sized.face->size->metrics.ascender + 63) / 64);
                sized.descent = static_cast<int>((-sized.face->size->metrics.descender + 63) / 64);
            } else if (reportedFaces.insert(face).second) {
                engine::Log::Error("text: cannot open font " + info.file);
            }
            found = opened.emplace(key, sized).first;
        }
        return found->second.face ? &found->second : nullptr;
    }

    // The glyphs of paragraph[begin, end) in visual order, shaped with the rest of the paragraph as
    // context.
    std::vector<ShapedGlyph> Shape(const Paragraph& paragraph, const Piece& piece, int size) {
        std::vector<ShapedGlyph> shaped;
        const SizedFace* sized = Font(piece.face, size);
        if (!sized || piece.begin >= piece.end)
            return shaped;
        hb_buffer_clear_contents(buffer);
        // The whole paragraph is passed with the piece given as an offset and a length. HarfBuzz
        // thus sees the neighbouring letters, which Arabic needs to choose joined forms across a
        // piece boundary.
        hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(paragraph.text.data()),
                            static_cast<int>(paragraph.text.size()), static_cast<unsigned>(piece.begin),
                            static_cast<int>(piece.end - piece.begin));
        hb_buffer_set_direction(buffer, piece.level % 2 == 1 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, hb_script_from_iso15924_tag(piece.script));
        hb_buffer_set_language(buffer,
                               hb_language_from_string(language.c_str(), static_cast<int>(language.size())));
        hb_shape(sized->font, buffer, nullptr, 0);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
        shaped.reserve(count);
        for (unsigned i = 0; i < count; ++i)
            shaped.push_back(
                {infos[i].codepoint, positions[i].x_advance, positions[i].x_offset, positions[i].y_offset});
        return shaped;
    }

    // Whole pixels, rounded once per piece so that a line is as wide as its runs side by side.
    int PieceWidth(const Paragraph& paragraph, const Piece& piece, int size) {
        hb_position_t advance = 0;
        for (const ShapedGlyph& glyph : Shape(paragraph, piece, size)) advance += glyph.xAdvance;
        // Adding half a pixel rounds to nearest: an advance of 650 (10.16 pixels) gives 10, and
        // 672 (10.5) gives 11.
        return static_cast<int>((advance + 32) / 64);
    }

    // Renders a glyph on first use. The reference is good only until a later call empties the full
    // cache, so use it before asking for another glyph.
    const GlyphBitmap& Glyph(int face, int size, uint32_t glyph) {
        const auto key = std::make_tuple(face, size, glyph);
        if (auto found = glyphs.find(key); found != glyphs.end())
            return found->second;
        // Emptying comes before the insertion, so the entry about to be returned is not lost.
        if (glyphs.size() >= kGlyphEntries)
            glyphs.clear();
        // If loading or rendering fails, or the bitmap is not 8-bit grey, this stays empty and is
        // cached that way: the glyph draws nothing but its advance still counts.
        GlyphBitmap bitmap;
        const SizedFace* sized = Font(face, size);
        if (sized && FT_Load_Glyph(sized->face, glyph, FT_LOAD_TARGET_LIGHT) == 0 &&
            FT_Render_Glyph(sized->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_GlyphSlot slot = sized->face->glyph;
            const FT_Bitmap& source = slot->bitmap;
            if (source.pixel_mode == FT_PIXEL_MODE_GRAY) {
                bitmap.left = slot->bitmap_left;
                bitmap.top = slot->bitmap_top;
                bitmap.width = static_cast<int>(source.width);
                bitmap.height = static_cast<int>(source.rows);
                bitmap.coverage.resize(static_cast<size_t>(bitmap.width) *
                                       static_cast<size_t>(bitmap.height));
                for (int y = 0; y < bitmap.height; ++y)
                    for (int x = 0; x < bitmap.width; ++x)
                        bitmap.coverage[static_cast<size_t>(y * bitmap.width + x)] =
                            source.buffer[y * source.pitch + x];
            }
        }
        return glyphs.emplace(key, std::move(bitmap)).first->second;
    }

    // Cleans the text first and resolves levels, scripts and faces from the result, so every index
    // used later refers to the cleaned text. Tabs become spaces before control characters are
    // removed; otherwise the words on either side would run together.
    Paragraph Analyse(std::u32string text) {
        Paragraph paragraph;
        for (char32_t& cp : text)
            if (cp == U'\t')
                cp = U' ';
        std::erase_if(text, [](char32_t cp) { return cp < 0x20 || cp == 0x7F; });
        paragraph.text = std::move(text);
        const std::u32string_view view = paragraph.text;
        paragraph.rightToLeft = IsRightToLeftParagraph(view);
        paragraph.levels = ResolveBidiLevels(view, paragraph.rightToLeft);
        paragraph.scripts = ResolveScripts(view);
        paragraph.faces.resize(view.size(), -1);
        for (size_t i = 0; i < view.size(); ++i) {
            // A mark or a joiner stays in its base letter's face when that face has it.
            if (i > 0 && !IsClusterStart(view, i) && fonts.HasChar(paragraph.faces[i - 1], view[i])) {
                paragraph.faces[i] = paragraph.faces[i - 1];
                continue;
            }
            int face = fonts.FindFace(view[i], paragraph.scripts[i], language);
            // The primary face then draws its missing-glyph shape instead of leaving a gap. If no
            // font is installed at all, this is still -1.
            if (face < 0)
                face = fonts.GetPrimaryFace();
            paragraph.faces[i] = face;
        }
        return paragraph;
    }

    // The pieces of [begin, end): cut wherever the face, script or level changes.
    static std::vector<Piece> Pieces(const Paragraph& paragraph, size_t begin, size_t end) {
        std::vector<Piece> pieces;
        for (size_t i = begin; i < end; ++i) {
            // Pieces are in logical order here; BuildLine puts them in visual order.
            const bool same = !pieces.empty() && pieces.back().face == paragraph.faces[i] &&
                              pieces.back().script == paragraph.scripts[i] &&
                              pieces.back().level == paragraph.levels[i];
            if (same)
                pieces.back().end = i + 1;
            else
                pieces.push_back({i, i + 1, paragraph.faces[i], paragraph.scripts[i], paragraph.levels[i]});
        }
        return pieces;
    }

    // Adds up pieces rounded separately, just as BuildLine does, so a range that passes the width
    // test here gets the same width when it is built.
    int RangeWidth(const Paragraph& paragraph, size_t begin, size_t end, int size) {
        int width = 0;
        for (const Piece& piece : Pieces(paragraph, begin, end)) width += PieceWidth(paragraph, piece, size);
        return width;
    }

    static size_t TrimSpaces(const Paragraph& paragraph, size_t begin, size_t end) {
        while (end > begin && IsSpace(paragraph.text[end - 1])) --end;
        return end;
    }

    // Line ranges of a paragraph, trailing spaces left out: greedy, breaking at the last opportunity
    // that fits, and inside a word (between clusters) that fits no line on its own.
    std::vector<std::pair<size_t, size_t>> BreakLines(const Paragraph& paragraph, int size, int maxWidth) {
        const std::u32string_view view = paragraph.text;
        const size_t n = view.size();
        std::vector<std::pair<size_t, size_t>> lines;
        // A width of zero or less means no wrapping, and an empty paragraph still yields one empty
        // range, so a blank line keeps its height.
        if (maxWidth <= 0 || n == 0) {
            lines.emplace_back(0, TrimSpaces(paragraph, 0, n));
            return lines;
        }
        std::vector<size_t> stops;  // segment starts, then n
        stops.push_back(0);
        for (size_t i = 1; i < n; ++i)
            if (CanBreakBefore(view, i))
                stops.push_back(i);
        stops.push_back(n);

        // Widths are measured over the whole candidate line, as it will be shaped, not summed by word.
        size_t lineStart = 0;
        for (size_t s = 0; s + 1 < stops.size(); ++s) {
            const size_t begin = stops[s];
            // Spaces at the end of a segment do not count against the width, so a word that fits
            // exactly is not pushed down by the space after it.
            const size_t contentEnd = TrimSpaces(paragraph, begin, stops[s + 1]);
            // With a limit of 100, if "one two" measures 80 and "one two six" 115, the line closes
            // after "two" and "six" starts the next one.
            if (begin > lineStart && RangeWidth(paragraph, lineStart, contentEnd, size) > maxWidth) {
                lines.emplace_back(lineStart, TrimSpaces(paragraph, lineStart, begin));
                lineStart = begin;
            }
            // Tested after the wrap above, so a word just moved to a new line is also split if it
            // is too wide by itself.
            if (begin == lineStart && RangeWidth(paragraph, begin, contentEnd, size) > maxWidth) {
                // A word wider than a line: as many clusters as fit on each line, at least one.
                size_t cut = begin;
                while (cut < contentEnd) {
                    size_t fit = cut;
                    for (size_t k = cut + 1; k <= contentEnd; ++k) {
                        if (k < contentEnd && !IsClusterStart(view, k))
                            continue;
                        // The first cluster is accepted without measuring. Without that, a limit
                        // narrower than one cluster would leave fit equal to cut and the loop
                        // would never advance.
                        if (fit > cut && RangeWidth(paragraph, cut, k, size) > maxWidth)
                            break;
                        fit = k;
                    }
                    // The rest of the word fits, so it is not closed as a line: lineStart is left
                    // at its beginning and following words may join it.
                    if (fit == contentEnd)
                        break;
                    lines.emplace_back(cut, fit);
                    cut = fit;
                }
                lineStart = cut;
            }
        }
        // The last line is still open when the loop ends, so it is added here.
        lines.emplace_back(lineStart, TrimSpaces(paragraph, lineStart, n));
        return lines;
    }

    // The paragraph as one line no wider than maxWidth: whole when it fits; otherwise the longest
    // start that fits, cut between clusters with the spaces before the cut left out, then "…" and the
    // last `keep` letters. When not even "…" and those fit, they are all that is left.
    Paragraph Shorten(Paragraph paragraph, size_t keep, int size, int maxWidth) {
        const std::u32string_view view = paragraph.text;
        const size_t n = view.size();
        // When the letters to keep are the whole paragraph, it is returned as it is, even if too
        // wide, since there is nothing to cut.
        if (keep >= n || RangeWidth(paragraph, 0, TrimSpaces(paragraph, 0, n), size) <= maxWidth)
            return paragraph;
        const size_t tail = n - keep;
        std::vector<size_t> cuts;  // where the start may end
        for (size_t i = 0; i < tail; ++i)
            if (IsClusterStart(view, i))
                cuts.push_back(i);
        // The joined text is analysed again instead of copying the old levels and faces: removing
        // the middle can change how directions resolve, and the ellipsis needs a face of its own.
        auto shortened = [&](size_t cut) {
            while (cut > 0 && IsSpace(view[cut - 1])) --cut;
            std::u32string text(view.substr(0, cut));
            text += U'\u2026';
            text += view.substr(tail);
            return Analyse(std::move(text));
        };
        auto fits = [&](const Paragraph& candidate) {
            const size_t length = candidate.text.size();
            return RangeWidth(candidate, 0, TrimSpaces(candidate, 0, length), size) <= maxWidth;
        };
        // Widths grow with the cut (near enough; shaping may join letters differently): the last cut
        // that fits, by halving.
        Paragraph best = shortened(0);
        // The empty start is already in best, so the search begins at the second cut. low stays
        // just past the last cut known to fit: with 8 cuts, 4 is tried first; if it fits, 6 is
        // next, and if that fails, 5 decides.
        size_t low = 1;
        size_t high = cuts.size();
        while (low < high) {
            const size_t middle = (low + high) / 2;
            Paragraph candidate = shortened(cuts[middle]);
            if (fits(candidate)) {
                best = std::move(candidate);
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return best;
    }

    // Turns a range into runs placed from left to right, with x relative to the line. The line is
    // as tall as the largest ascent and descent among its fonts, so a fallback font can make one
    // line taller than its neighbours.
    LaidOutLine BuildLine(const Paragraph& paragraph, size_t paragraphIndex, size_t begin, size_t end,
                          int size) {
        LaidOutLine line;
        line.rightToLeft = paragraph.rightToLeft;
        const std::vector<Piece> pieces = Pieces(paragraph, begin, end);
        std::vector<int> levels;
        for (const Piece& piece : pieces) levels.push_back(piece.level);
        int x = 0;
        // Pieces are visited in screen order, which lets x simply accumulate. In a right-to-left
        // line the piece read first can therefore end up last.
        for (size_t index : VisualOrder(levels)) {
            const Piece& piece = pieces[index];
            LaidOutRun run;
            run.text =
                EncodeUtf8(std::u32string_view(paragraph.text).substr(piece.begin, piece.end - piece.begin));
            run.face = piece.face;
            run.script = piece.script;
            run.rightToLeft = piece.level % 2 == 1;
            run.level = piece.level;
            run.paragraph = paragraphIndex;
            run.begin = piece.begin;
            run.end = piece.end;
            run.x = x;
            run.width = PieceWidth(paragraph, piece, size);
            x += run.width;
            if (const SizedFace* font = Font(piece.face, size)) {
                line.ascent = std::max(line.ascent, font->ascent);
                line.descent = std::max(line.descent, font->descent);
            }
            line.runs.push_back(std::move(run));
        }
        line.width = x;
        // No run means no font to measure, so the primary face gives an empty line its height.
        if (line.runs.empty()) {
            if (const SizedFace* font = Font(fonts.GetPrimaryFace(), size)) {
                line.ascent = font->ascent;
                line.descent = font->descent;
            }
        }
        return line;
    }

    // Each paragraph is analysed and then either shortened to one line or wrapped. The optional
    // vector receives the paragraphs as finally laid out, which Draw needs because the runs hold
    // offsets into them.
    TextLayout Layout(std::string_view text, const engine::TextStyle& style, const std::string& languageTag,
                      std::vector<Paragraph>* paragraphs = nullptr) {
        TextLayout layout;
        if (!library || text.empty())
            return layout;
        language = languageTag;
        const int size = std::clamp(style.size, kMinSize, kMaxSize);
        const std::u32string all = DecodeUtf8(text);
        const bool shorten = style.overflow == engine::TextOverflow::Ellipsis && style.maxWidth > 0;
        // keepEnd counts bytes, while Shorten works in code points, so the tail is decoded to
        // count them; the minimum stops a large keepEnd from reaching before the start.
        const size_t keepLetters =
            shorten ? DecodeUtf8(text.substr(text.size() - std::min(style.keepEnd, text.size()))).size() : 0;
        size_t start = 0;
        // The test includes the end so that a final newline gives an empty last line: for "a\n"
        // the passes start at 0 and 2, and the next start, 3, ends the loop.
        while (start <= all.size()) {
            size_t stop = all.find(U'\n', start);
            if (stop == std::u32string::npos)
                stop = all.size();
            Paragraph paragraph = Analyse(all.substr(start, stop - start));
            // Taken before the paragraph is appended, so it is the position the paragraph will
            // have.
            const size_t index = paragraphs ? paragraphs->size() : 0;
            if (shorten) {
                // Only the last paragraph ends with the letters to keep; earlier ones are
                // shortened to a plain ellipsis.
                const size_t keep = stop == all.size() ? std::min(keepLetters, paragraph.text.size()) : 0;
                paragraph = Shorten(std::move(paragraph), keep, size, style.maxWidth);
                layout.lines.push_back(
                    BuildLine(paragraph, index, 0, TrimSpaces(paragraph, 0, paragraph.text.size()), size));
            } else {
                for (const auto& [begin, end] : BreakLines(paragraph, size, style.maxWidth))
                    layout.lines.push_back(BuildLine(paragraph, index, begin, end, size));
            }
            if (paragraphs)
                paragraphs->push_back(std::move(paragraph));
            start = stop + 1;
        }
        engine::TextMetrics& metrics = layout.metrics;
        int y = 0;
        for (LaidOutLine& line : layout.lines) {
            line.y = y;
            y += line.ascent + line.descent;
            metrics.width = std::max(metrics.width, line.width);
        }
        metrics.height = y;
        metrics.lineCount = static_cast<int>(layout.lines.size());
        metrics.ascent = layout.lines.empty() ? 0 : layout.lines.front().ascent;
        metrics.rightToLeft = !layout.lines.empty() && layout.lines.front().rightToLeft;
        // Alignment needs a second pass because the width of the widest line is known only now.
        // Lines align within that width, not within maxWidth: a 40-pixel line in a 100-pixel
        // layout has 60 to spare, so it starts at 60 when right-aligned and at 30 when centred.
        for (LaidOutLine& line : layout.lines) {
            engine::TextAlign align = style.align;
            if (align == engine::TextAlign::Auto)
                align = line.rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Left;
            const int room = metrics.width - line.width;
            line.x = align == engine::TextAlign::Right    ? room
                     : align == engine::TextAlign::Center ? room / 2
                                                          : 0;
        }
        return layout;
    }

    // Adds a run's glyph coverage to `coverage`, its pen starting at (left, baseline).
    void DrawRun(const Paragraph& paragraph, const Piece& piece, int size, int left, int baseline,
                 std::vector<uint8_t>& coverage, int width, int height) {
        // The pen keeps 1/64-pixel precision along the run and only each glyph's position is
        // rounded, so rounding errors do not build up.
        hb_position_t pen = static_cast<hb_position_t>(left) * 64;
        for (const ShapedGlyph& shaped : Shape(paragraph, piece, size)) {
            const GlyphBitmap& glyph = Glyph(piece.face, size, shaped.glyph);
            // The shift rounds down for negative values too, where a division would round towards
            // zero: -40 becomes -8 >> 6 = -1.
            const int originX = static_cast<int>((pen + shaped.xOffset + 32) >> 6) + glyph.left;
            // Font offsets point up but image rows count down, hence the subtractions: with the
            // baseline at 16, no offset and a top of 12, the glyph starts at row 4.
            const int originY = baseline - static_cast<int>((shaped.yOffset + 32) >> 6) - glyph.top;
            pen += shaped.xAdvance;
            for (int gy = 0; gy < glyph.height; ++gy) {
                const int y = originY + gy;
                // Glyphs may reach past their advance or line height, so whatever falls outside
                // the image is skipped instead of written out of bounds.
                if (y < 0 || y >= height)
                    continue;
                for (int gx = 0; gx < glyph.width; ++gx) {
                    const int x = originX + gx;
                    if (x < 0 || x >= width)
                        continue;
                    const unsigned a = glyph.coverage[static_cast<size_t>(gy * glyph.width + gx)];
                    uint8_t& dst = coverage[static_cast<size_t>(y) * static_cast<size_t>(width) +
                                            static_cast<size_t>(x)];
                    // Overlapping glyphs combine without exceeding 255: 128 over 128 gives 128 +
                    // 128 * 127 / 255 = 191.
                    dst = static_cast<uint8_t>(a + dst * (255 - a) / 255);
                }
            }
        }
    }

    std::shared_ptr<const engine::TextImage> Draw(const TextLayout& layout,
                                                  const std::vector<Paragraph>& paragraphs,
                                                  const engine::TextStyle& style) {
        auto image = std::make_shared<engine::TextImage>();
        const engine::TextMetrics& metrics = layout.metrics;
        // Text with nothing visible, such as only spaces, gives an image with no size and no
        // pixels rather than a null pointer.
        if (metrics.width <= 0 || metrics.height <= 0)
            return image;
        image->width = metrics.width;
        image->height = metrics.height;
        image->ascent = metrics.ascent;
        const int size = std::clamp(style.size, kMinSize, kMaxSize);
        // All runs go into one coverage mask before colour is applied, so translucent text does
        // not look denser where glyphs overlap.
        std::vector<uint8_t> coverage(
            static_cast<size_t>(metrics.width) * static_cast<size_t>(metrics.height), 0);
        for (const LaidOutLine& line : layout.lines)
            for (const LaidOutRun& run : line.runs)
                DrawRun(paragraphs[run.paragraph], Piece{run.begin, run.end, run.face, run.script, run.level},
                        size, line.x + run.x, line.y + line.ascent, coverage, metrics.width, metrics.height);
        const uint8_t r = ToByte(style.color.r);
        const uint8_t g = ToByte(style.color.g);
        const uint8_t b = ToByte(style.color.b);
        const float alpha = std::clamp(style.color.a, 0.0f, 1.0f);
        // A table of final alpha for each coverage value saves a rounding per pixel; with an alpha
        // of 0.5, coverage 200 becomes 100.
        std::array<uint8_t, 256> alphaOf{};
        for (int c = 0; c < 256; ++c)
            alphaOf[static_cast<size_t>(c)] =
                static_cast<uint8_t>(std::lround(static_cast<float>(c) * alpha));
        image->pixels.resize(coverage.size() * 4);
        uint8_t* out = image->pixels.data();
        for (const uint8_t c : coverage) {
            // The colour is not multiplied by alpha, and fully transparent pixels carry it too.
            out[0] = r;
            out[1] = g;
            out[2] = b;
            out[3] = alphaOf[c];
            out += 4;
        }
        return image;
    }
};

FontTextRenderer::FontTextRenderer() : impl_(std::make_unique<Impl>()) {
    if (FT_Init_FreeType(&impl_->library) != 0) {
        // A null library is what Layout, Font and IsReady test, so after a failed start text
        // measures as zero and draws as an empty image.
        impl_->library = nullptr;
        engine::Log::Error("text: FreeType did not start; no text will be drawn");
        return;
    }
    if (impl_->fonts.GetPrimaryFace() < 0)
        engine::Log::Error("text: no font found; install fonts-noto-core and fonts-noto-cjk");
}

FontTextRenderer::~FontTextRenderer() = default;

bool FontTextRenderer::IsReady() const {
    return impl_->library && impl_->fonts.GetPrimaryFace() >= 0;
}

// The style's own language wins over the game's current one. The result goes into the cache keys,
// so after a language switch text is laid out again with the right letter forms.
static std::string LanguageOf(const engine::TextStyle& style) {
    if (!style.language.empty())
        return style.language;
    return engine::GetLanguageTag(engine::Localization::GetInstance().GetCurrentLanguage());
}

TextLayout FontTextRenderer::Layout(std::string_view text, const engine::TextStyle& style) {
    return impl_->Layout(text, style, LanguageOf(style));
}

engine::TextMetrics FontTextRenderer::Measure(std::string_view text, const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    // Measured every frame by the interface, so kept; the colour is part of the key but changes nothing.
    std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto found = impl_->measured.find(key); found != impl_->measured.end())
        return found->second;
    const engine::TextMetrics metrics = impl_->Layout(text, style, language).metrics;
    // The map is emptied only when a new entry is about to be added, so repeated lookups of known
    // text do not cost the stored results.
    if (impl_->measured.size() >= kMeasuredEntries)
        impl_->measured.clear();
    impl_->measured.emplace(std::move(key), metrics);
    return metrics;
}

std::shared_ptr<const engine::TextImage> FontTextRenderer::Render(std::string_view text,
                                                                  const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    const std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto cached = impl_->cache.Find(key))
        return cached;
    std::vector<Paragraph> paragraphs;
    // The paragraphs must come from this same call, since the ranges in the layout index into
    // them, and for shortened text they differ from the input.
    const TextLayout layout = impl_->Layout(text, style, language, &paragraphs);
    auto image = impl_->Draw(layout, paragraphs, style);
    // Images with no pixels are stored as well. The caller shares ownership, so the image it holds
    // outlives any removal from the cache.
    impl_->cache.Insert(key, image);
    return image;
}

FontCatalog& FontTextRenderer::GetFonts() {
    return impl_->fonts;
}

const engine::TextImageCache& FontTextRenderer::GetCache() const {
    return impl_->cache;
}

}  // namespace platform

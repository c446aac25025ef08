/*
 * Turns UTF-8 text into measured lines and a coloured RGBA image through SDL_ttf. Text is decoded,
 * split at '\n' into paragraphs, given a level, script and face per letter, broken into lines, and
 * each line is cut into runs placed in display order. Measuring stops there; rendering goes on to
 * blend the runs into one coverage buffer and then colours it. Both paths share the opened fonts,
 * and as SDL_ttf keeps script and direction on the font, these are set again before a run is
 * measured or drawn.
 */
#include "platform/text/SdlTextRenderer.h"

#include "engine/Log.h"
#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"
#include "platform/text/TextItemizer.h"
#include "platform/text/Utf8.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <unordered_map>

namespace platform {

namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;
constexpr size_t kCacheEntries = 512;
constexpr size_t kCacheBytes = 64u << 20;
constexpr size_t kMeasuredEntries = 4096;

// A stretch of a paragraph drawn in one go.
struct Piece {
    // Half-open range of indices into Paragraph::text, counted in code points, not UTF-8 bytes.
    size_t begin = 0;
    size_t end = 0;
    int face = -1;
    ScriptTag script = 0;
    int level = 0;
};

// One analysed paragraph. `levels`, `scripts` and `faces` have one entry per letter of `text`, so
// one index addresses all four; changing `text` afterwards would put them out of step.
struct Paragraph {
    std::u32string text;
    bool rightToLeft = false;
    std::vector<int> levels;
    std::vector<ScriptTag> scripts;
    std::vector<int> faces;
};

// Clamps before scaling, so a channel out of range saturates instead of wrapping: 0.5 gives 127.5,
// rounded to 128, and 1.7 gives 255.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

struct SdlTextRenderer::Impl {
    bool ttfStarted = false;
    FontCatalog fonts;
    engine::TextImageCache cache{kCacheEntries, kCacheBytes};
    std::map<std::pair<int, int>, TTF_Font*> opened;  // (face, size); null: could not open
    // Faces whose failure to open has been logged, so a face that fails at several sizes is
    // reported once.
    std::set<int> reportedFaces;
    std::unordered_map<std::string, engine::TextMetrics> measured;

    // Opens a face at a size on first use and keeps it until the renderer is destroyed. A failure
    // is kept as null too, so the file is not tried again on each measurement. Callers take null
    // as zero width and nothing to draw.
    TTF_Font* Font(int face, int size) {
        if (!ttfStarted || face < 0)
            return nullptr;
        const auto key = std::make_pair(face, size);
        if (auto found = opened.find(key); found != opened.end())
            return found->second;
        const FontFace& info = fonts.GetFace(face);
        TTF_Font* font = TTF_OpenFontIndex(info.file.c_str(), size, info.index);
        if (!font && reportedFaces.insert(face).second)
            engine::Log::Error("text: cannot open font " + info.file + ": " + TTF_GetError());
        if (font)
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        opened.emplace(key, font);
        return font;
    }

    // Sets the shaping of the run on the font, which SDL_ttf keeps per font.
    static void Prepare(TTF_Font* font, ScriptTag script, bool rightToLeft) {
        TTF_SetFontScriptName(font, ScriptTagName(script).c_str());
        TTF_SetFontDirection(font, rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    }

    // Width of the piece shaped as a whole, since joined forms and kerning can make it differ from
    // the sum of its letters. A font that cannot be opened or a failed measurement gives 0, so the
    // piece takes no room on its line.
    int PieceWidth(const Paragraph& paragraph, const Piece& piece, int size) {
        TTF_Font* font = Font(piece.face, size);
        if (!font || piece.begin >= piece.end)
            return 0;
        Prepare(font, piece.script, piece.level % 2 == 1);
        const std::string utf8 =
            EncodeUtf8(std::u32string_view(paragraph.text).substr(piece.begin, piece.end - piece.begin));
        int width = 0;
        int height = 0;
        if (TTF_SizeUTF8(font, utf8.c_str(), &width, &height) != 0)
            return 0;
        return width;
    }

    // Fills the per-letter arrays in an order that matters: letters are replaced and removed
    // first, because removal shifts the indices; levels need the paragraph's direction, and the
    // choice of face needs the scripts.
    Paragraph Analyse(std::u32string text, const std::string& language) {
        Paragraph paragraph;
        for (char32_t& cp : text)
            if (cp == U'\t')
                cp = U' ';
        // Tabs became spaces above, or they would be lost here. This also removes '\r', so a line
        // ending in "\r\n" leaves no stray letter behind.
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
            // With no face found for the letter, the primary one stands in. That may be negative
            // as well when there is no font, which Font answers with null.
            if (face < 0)
                face = fonts.GetPrimaryFace();
            paragraph.faces[i] = face;
        }
        return paragraph;
    }

    // The pieces of [begin, end): cut wherever the face, script or level changes.
    static std::vector<Piece> Pieces(const Paragraph& paragraph, size_t begin, size_t end) {
        // A letter extends the last piece or opens a new one. In one face and script, levels 0 0 1
        // 1 0 give [0,2), [2,4) and [4,5), in logical order.
        std::vector<Piece> pieces;
        for (size_t i = begin; i < end; ++i) {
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

    // Adds up the pieces in logical order; display order does not change the sum, so line breaking
    // can do without it.
    int RangeWidth(const Paragraph& paragraph, size_t begin, size_t end, int size) {
        int width = 0;
        for (const Piece& piece : Pieces(paragraph, begin, end)) width += PieceWidth(paragraph, piece, size);
        return width;
    }

    // Returns the new end, never below `begin`: a range of nothing but spaces becomes the empty
    // range at `begin`.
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
        // Without a width limit, or without letters, the paragraph is exactly one line. An empty
        // paragraph must still yield one, or blank lines would vanish from the layout.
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
        // Each pass tries to add the segment [stops[s], stops[s + 1]) to the open line. "ab cd"
        // has stops 0, 3 and 5; the first segment's content ends at 2, so the space after a word
        // does not count against the limit.
        for (size_t s = 0; s + 1 < stops.size(); ++s) {
            const size_t begin = stops[s];
            const size_t contentEnd = TrimSpaces(paragraph, begin, stops[s + 1]);
            // The segment does not fit behind what the line already holds, so the line closes
            // before it. Requiring `begin > lineStart` keeps a segment that opens a line from
            // closing an empty one.
            if (begin > lineStart && RangeWidth(paragraph, lineStart, contentEnd, size) > maxWidth) {
                lines.emplace_back(lineStart, TrimSpaces(paragraph, lineStart, begin));
                lineStart = begin;
            }
            // Tested after the step above, which may just have moved `lineStart` to this segment.
            if (begin == lineStart && RangeWidth(paragraph, begin, contentEnd, size) > maxWidth) {
                // A word wider than a line: as many clusters as fit on each line, at least one.
                size_t cut = begin;
                while (cut < contentEnd) {
                    size_t fit = cut;
                    for (size_t k = cut + 1; k <= contentEnd; ++k) {
                        // A cut must not separate a mark from its letter. The content's end is let
                        // through, since it closes the last cluster.
                        if (k < contentEnd && !IsClusterStart(view, k))
                            continue;
                        // The first cluster is accepted whatever its width, so each round advances
                        // and the loop ends. With five clusters of 10 and a limit of 25, the third
                        // would reach 30, so the lines take [0,2) and [2,4), and [4,5) is left
                        // over.
                        if (fit > cut && RangeWidth(paragraph, cut, k, size) > maxWidth)
                            break;
                        fit = k;
                    }
                    // The remainder fits, so it is not emitted but becomes the open line, and the
                    // next segment may still join it.
                    if (fit == contentEnd)
                        break;
                    lines.emplace_back(cut, fit);
                    cut = fit;
                }
                lineStart = cut;
            }
        }
        // The line still open when the segments run out has not been emitted by the loop.
        lines.emplace_back(lineStart, TrimSpaces(paragraph, lineStart, n));
        return lines;
    }

    // Makes placed runs from one line range. Pieces are cut in logical order, visited in display
    // order, and `x` advances by each width. Levels are reordered per line, after breaking,
    // because a run split over two lines must be ordered within each of them.
    LaidOutLine BuildLine(const Paragraph& paragraph, size_t begin, size_t end, int size) {
        LaidOutLine line;
        line.rightToLeft = paragraph.rightToLeft;
        const std::vector<Piece> pieces = Pieces(paragraph, begin, end);
        std::vector<int> levels;
        for (const Piece& piece : pieces) levels.push_back(piece.level);
        int x = 0;
        for (size_t index : VisualOrder(levels)) {
            const Piece& piece = pieces[index];
            LaidOutRun run;
            run.text =
                EncodeUtf8(std::u32string_view(paragraph.text).substr(piece.begin, piece.end - piece.begin));
            run.face = piece.face;
            run.script = piece.script;
            run.rightToLeft = piece.level % 2 == 1;
            run.x = x;
            run.width = PieceWidth(paragraph, piece, size);
            x += run.width;
            if (TTF_Font* font = Font(piece.face, size)) {
                // The tallest run decides, so runs of different faces can share one baseline
                // without leaving the line's box.
                line.ascent = std::max(line.ascent, TTF_FontAscent(font));
                // SDL_ttf reports the descent as a negative offset from the baseline; it is stored
                // positive so that ascent + descent is the line's height.
                line.descent = std::max(line.descent, -TTF_FontDescent(font));
            }
            line.runs.push_back(std::move(run));
        }
        line.width = x;
        // No run supplied a height, so the primary face does, and a blank line still takes up
        // vertical space.
        if (line.runs.empty()) {
            if (TTF_Font* font = Font(fonts.GetPrimaryFace(), size)) {
                line.ascent = TTF_FontAscent(font);
                line.descent = -TTF_FontDescent(font);
            }
        }
        return line;
    }

    // Works in two passes: the first builds and stacks the lines, the second aligns them, which
    // has to wait until the widest line is known. Empty text, or SDL_ttf not started, gives no
    // lines and the default metrics.
    TextLayout Layout(std::string_view text, const engine::TextStyle& style, const std::string& language) {
        TextLayout layout;
        if (!ttfStarted || text.empty())
            return layout;
        const int size = std::clamp(style.size, kMinSize, kMaxSize);
        const std::u32string all = DecodeUtf8(text);
        size_t start = 0;
        // `<=` gives a text that ends in '\n' its last, empty line: for "a\n" the second round
        // starts at 2, equal to the size, takes an empty paragraph and leaves `start` at 3.
        while (start <= all.size()) {
            size_t stop = all.find(U'\n', start);
            if (stop == std::u32string::npos)
                stop = all.size();
            const Paragraph paragraph = Analyse(all.substr(start, stop - start), language);
            for (const auto& [begin, end] : BreakLines(paragraph, size, style.maxWidth))
                layout.lines.push_back(BuildLine(paragraph, begin, end, size));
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
        // Ascent and direction of the whole text are taken from its first line.
        metrics.ascent = layout.lines.empty() ? 0 : layout.lines.front().ascent;
        metrics.rightToLeft = !layout.lines.empty() && layout.lines.front().rightToLeft;
        for (LaidOutLine& line : layout.lines) {
            engine::TextAlign align = style.align;
            if (align == engine::TextAlign::Auto)
                align = line.rightToLeft ? engine::TextAlign::Right : engine::TextAlign::Left;
            // Lines are aligned within the widest one, not within `maxWidth`. With widths 100 and
            // 60 the room is 40, so the second line starts at 40 when right aligned and at 20 when
            // centred.
            const int room = metrics.width - line.width;
            line.x = align == engine::TextAlign::Right    ? room
                     : align == engine::TextAlign::Center ? room / 2
                                                          : 0;
        }
        return layout;
    }

    // Adds a run's coverage (the alpha SDL_ttf blends with) to `coverage` at (left, top).
    void DrawRun(const LaidOutRun& run, int size, int left, int baseline, std::vector<uint8_t>& coverage,
                 int width, int height) {
        TTF_Font* font = Font(run.face, size);
        if (!font || run.text.empty())
            return;
        // The font may have been set for another run since this one was measured; the same script
        // and direction are needed for the drawing to match `run.width`.
        Prepare(font, run.script, run.rightToLeft);
        // Opaque white leaves the glyph coverage alone in the alpha byte; the style's colour is
        // applied once, in Draw.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered)
            return;
        SDL_Surface* surface = rendered;
        // The loop below reads alpha as the top byte of a 32-bit pixel, which holds for this
        // format.
        if (rendered->format->format != SDL_PIXELFORMAT_ARGB8888) {
            surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            // Released whether or not the conversion succeeded; from here on `surface` is the one
            // to free.
            SDL_FreeSurface(rendered);
            if (!surface)
                return;
        }
        // The surface's baseline lies one font ascent below its top. On a baseline at 30, a font
        // with ascent 22 starts at row 8, so smaller fonts sit lower.
        const int top = baseline - TTF_FontAscent(font);
        SDL_LockSurface(surface);
        for (int sy = 0; sy < surface->h; ++sy) {
            const int y = top + sy;
            // Rows, and columns below, that fall outside the box are skipped; the index into
            // `coverage` relies on it.
            if (y < 0 || y >= height)
                continue;
            // `pitch` counts bytes and may include padding, so the row is found by byte offset and
            // not by width.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                                sy * surface->pitch);
            for (int sx = 0; sx < surface->w; ++sx) {
                const int x = left + sx;
                if (x < 0 || x >= width)
                    continue;
                const unsigned a = row[sx] >> 24;
                uint8_t& dst =
                    coverage[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
                // Blends over what is there, so overlapping runs never exceed 255: 128 over 128
                // gives 128 + 128 * 127 / 255 = 191.
                dst = static_cast<uint8_t>(a + dst * (255 - a) / 255);
            }
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }

    // Gathers all runs as coverage, then spreads one colour over every pixel and puts coverage
    // into alpha, so the colour is not premultiplied. A layout without area gives an image without
    // pixels, not null.
    std::shared_ptr<const engine::TextImage> Draw(const TextLayout& layout, const engine::TextStyle& style) {
        auto image = std::make_shared<engine::TextImage>();
        const engine::TextMetrics& metrics = layout.metrics;
        if (metrics.width <= 0 || metrics.height <= 0)
            return image;
        image->width = metrics.width;
        image->height = metrics.height;
        image->ascent = metrics.ascent;
        const int size = std::clamp(style.size, kMinSize, kMaxSize);
        std::vector<uint8_t> coverage(
            static_cast<size_t>(metrics.width) * static_cast<size_t>(metrics.height), 0);
        for (const LaidOutLine& line : layout.lines)
            for (const LaidOutRun& run : line.runs)
                DrawRun(run, size, line.x + run.x, line.y + line.ascent, coverage, metrics.width,
                        metrics.height);
        const uint8_t r = ToByte(style.color.r);
        const uint8_t g = ToByte(style.color.g);
        const uint8_t b = ToByte(style.color.b);
        const float alpha = std::clamp(style.color.a, 0.0f, 1.0f);
        image->pixels.resize(coverage.size() * 4);
        for (size_t i = 0; i < coverage.size(); ++i) {
            image->pixels[i * 4 + 0] = r;
            image->pixels[i * 4 + 1] = g;
            image->pixels[i * 4 + 2] = b;
            // The style's opacity scales the coverage: 200 at alpha 0.5 becomes 100.
            image->pixels[i * 4 + 3] = static_cast<uint8_t>(std::lround(coverage[i] * alpha));
        }
        return image;
    }
};

// When SDL_ttf does not start, `ttfStarted` stays false; Layout and Font then give empty results
// and the destructor skips TTF_Quit. A missing font is only logged.
SdlTextRenderer::SdlTextRenderer() : impl_(std::make_unique<Impl>()) {
    if (TTF_Init() != 0) {
        engine::Log::Error(std::string("text: SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    impl_->ttfStarted = true;
    if (impl_->fonts.GetPrimaryFace() < 0)
        engine::Log::Error("text: no font found; install fonts-noto-core and fonts-noto-cjk");
}

// Fonts have to be closed before TTF_Quit, which shuts down the library they belong to. Null
// entries mark failed opens.
SdlTextRenderer::~SdlTextRenderer() {
    for (auto& [key, font] : impl_->opened)
        if (font)
            TTF_CloseFont(font);
    impl_->opened.clear();
    if (impl_->ttfStarted)
        TTF_Quit();
}

bool SdlTextRenderer::IsReady() const {
    return impl_->ttfStarted && impl_->fonts.GetPrimaryFace() >= 0;
}

// The style's own language wins over the current one. It is read afresh on each call and given to
// both the layout and the cache key, so a change of language takes effect on the next call.
static std::string LanguageOf(const engine::TextStyle& style) {
    if (!style.language.empty())
        return style.language;
    return engine::GetLanguageTag(engine::Localization::GetInstance().GetCurrentLanguage());
}

TextLayout SdlTextRenderer::Layout(std::string_view text, const engine::TextStyle& style) {
    return impl_->Layout(text, style, LanguageOf(style));
}

engine::TextMetrics SdlTextRenderer::Measure(std::string_view text, const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    // Measured every frame by the interface, so kept; the colour is part of the key but changes nothing.
    std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto found = impl_->measured.find(key); found != impl_->measured.end())
        return found->second;
    const engine::TextMetrics metrics = impl_->Layout(text, style, language).metrics;
    // Emptying the whole map keeps it bounded without tracking use; texts still on screen are laid
    // out again at their next measurement.
    if (impl_->measured.size() >= kMeasuredEntries)
        impl_->measured.clear();
    impl_->measured.emplace(std::move(key), metrics);
    return metrics;
}

// Lays the text out again even if Measure has just done so, since only metrics are kept there. The
// image is shared with the cache, so a caller's pointer stays valid whatever the cache later does
// with its entry.
std::shared_ptr<const engine::TextImage> SdlTextRenderer::Render(std::string_view text,
                                                                 const engine::TextStyle& style) {
    const std::string language = LanguageOf(style);
    const std::string key = engine::TextImageCache::MakeKey(text, style, language);
    if (auto cached = impl_->cache.Find(key))
        return cached;
    auto image = impl_->Draw(impl_->Layout(text, style, language), style);
    impl_->cache.Insert(key, image);
    return image;
}

FontCatalog& SdlTextRenderer::GetFonts() {
    return impl_->fonts;
}

const engine::TextImageCache& SdlTextRenderer::GetCache() const {
    return impl_->cache;
}

}  // namespace platform

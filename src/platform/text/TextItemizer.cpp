#include "platform/text/TextItemizer.h"

#include <hb.h>

#include <algorithm>

namespace platform {

namespace {

// Left and Right are the strong classes. The two kinds of digits stay apart because only European
// ones turn Left after a left-to-right letter.
enum class BidiClass { Left, Right, EuropeanNumber, ArabicNumber, Neutral };

hb_unicode_funcs_t* Unicode() {
    return hb_unicode_funcs_get_default();
}

bool IsRightToLeftScript(hb_script_t script) {
    return hb_script_get_horizontal_direction(script) == HB_DIRECTION_RTL;
}

// The order of tests matters: ASCII digits have the script Common and would otherwise count as
// Neutral, and nonspacing marks that carry a real script must be caught before that script's
// direction is used.
BidiClass ClassOf(char32_t cp) {
    if (cp >= U'0' && cp <= U'9')
        return BidiClass::EuropeanNumber;
    if ((cp >= 0x0660 && cp <= 0x0669) || (cp >= 0x06F0 && cp <= 0x06F9))
        return BidiClass::ArabicNumber;
    const hb_script_t script = hb_unicode_script(Unicode(), cp);
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
        return BidiClass::Neutral;
    const hb_unicode_general_category_t category = hb_unicode_general_category(Unicode(), cp);
    if (category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
        category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK)
        return BidiClass::Neutral;
    return IsRightToLeftScript(script) ? BidiClass::Right : BidiClass::Left;
}

// Separators that join the digits on either side into one number (common and European separators).
bool IsNumberSeparator(char32_t cp) {
    return cp == U',' || cp == U'.' || cp == U':' || cp == U'/' || cp == U'+' || cp == U'-' || cp == 0x00A0 ||
           cp == 0x060C || cp == 0x202F;
}

// Plus and minus signs, which start a signed number.
bool IsNumberSign(char32_t cp) {
    return cp == U'+' || cp == U'-' || cp == 0x2212;
}

// Signs that belong to a number they touch: percent, degree, hash and currency signs.
bool IsNumberTerminator(char32_t cp) {
    return cp == U'%' || cp == U'#' || cp == U'$' || cp == 0x00B0 || cp == 0x2030 || cp == 0x066A ||
           (cp >= 0x00A2 && cp <= 0x00A5) || (cp >= 0x20A0 && cp <= 0x20CF);
}

// The two ranges add CJK punctuation and the halfwidth and fullwidth forms, many of which have the
// script Common and would fail the script test.
bool IsIdeographic(char32_t cp) {
    const hb_script_t script = hb_unicode_script(Unicode(), cp);
    return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA ||
           (cp >= 0x3000 && cp <= 0x303F) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

// Letters a line must not start with (closing marks, small kana, the prolonged sound mark) or end with
// (opening marks).
bool IsNoLineStart(char32_t cp) {
    static constexpr std::u32string_view kNoStart =
        U"、。，．・：；？！ー）」』】〉》〕］｝〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}%";
    return kNoStart.find(cp) != std::u32string_view::npos;
}
bool IsNoLineEnd(char32_t cp) {
    static constexpr std::u32string_view kNoEnd = U"（「『【〈《〔［｛([{";
    return kNoEnd.find(cp) != std::u32string_view::npos;
}

// Spacing marks count here, though ClassOf leaves them strong: they take up width, yet must not be
// parted from their base letter.
bool IsMark(char32_t cp) {
    const hb_unicode_general_category_t category = hb_unicode_general_category(Unicode(), cp);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

}  // namespace

// Unpacks from the high byte down: 0x41726162 gives "Arab".
std::string ScriptTagName(ScriptTag tag) {
    return {static_cast<char>(tag >> 24), static_cast<char>(tag >> 16), static_cast<char>(tag >> 8),
            static_cast<char>(tag)};
}

bool IsSpace(char32_t cp) {
    return cp == U' ' || cp == U'\t' || cp == 0x3000 || cp == 0x00A0;
}

bool IsRightToLeftParagraph(std::u32string_view paragraph) {
    for (char32_t cp : paragraph) {
        const BidiClass type = ClassOf(cp);
        if (type == BidiClass::Right || type == BidiClass::ArabicNumber)
            return type == BidiClass::Right;
        if (type == BidiClass::Left)
            return false;
    }
    return false;
}

std::vector<int> ResolveBidiLevels(std::u32string_view paragraph, bool rightToLeft) {
    const size_t n = paragraph.size();
    std::vector<BidiClass> types(n);
    for (size_t i = 0; i < n; ++i) types[i] = ClassOf(paragraph[i]);

    // A number's own punctuation stays inside it: one separator between two digits ("100,000",
    // "3.5", "12:30", "-5+3") and currency or percent signs touching digits ("50%", "$20") read as
    // digits (W4, W5), so a right-to-left line does not split the number around them.
    for (size_t i = 1; i + 1 < n; ++i)
        if (types[i] == BidiClass::Neutral && IsNumberSeparator(paragraph[i]) &&
            types[i - 1] == BidiClass::EuropeanNumber && types[i + 1] == BidiClass::EuropeanNumber)
            types[i] = BidiClass::EuropeanNumber;
    // A sign that starts a number is part of it: "-10.7 ms" and "+27" keep the sign on the number's
    // left in right-to-left text too, where the plain rules would move it to the other end.
    for (size_t i = 0; i + 1 < n; ++i)
        if (types[i] == BidiClass::Neutral && IsNumberSign(paragraph[i]) &&
            types[i + 1] == BidiClass::EuropeanNumber && (i == 0 || types[i - 1] != BidiClass::EuropeanNumber))
            types[i] = BidiClass::EuropeanNumber;
    for (size_t i = 0; i < n; ++i) {
        if (types[i] != BidiClass::EuropeanNumber) continue;
        for (size_t j = i; j > 0 && types[j - 1] == BidiClass::Neutral && IsNumberTerminator(paragraph[j - 1]); --j)
            types[j - 1] = BidiClass::EuropeanNumber;
        for (size_t j = i + 1; j < n && types[j] == BidiClass::Neutral && IsNumberTerminator(paragraph[j]); ++j)
            types[j] = BidiClass::EuropeanNumber;
    }

    // European digits after a left-to-right letter (or at the start of such a paragraph) read as that
    // letter does (W7).
    BidiClass lastStrong = rightToLeft ? BidiClass::Right : BidiClass::Left;
    for (size_t i = 0; i < n; ++i) {
        if (types[i] == BidiClass::Left || types[i] == BidiClass::Right)
            lastStrong = types[i];
        else if (types[i] == BidiClass::EuropeanNumber && lastStrong == BidiClass::Left)
            types[i] = BidiClass::Left;
    }

    // Neutrals between letters of one direction take it; others take the paragraph's (N1, N2). Digits
    // count as right to left here.
    const auto direction = [](BidiClass type) {
        return type == BidiClass::Left ? BidiClass::Left : BidiClass::Right;
    };
    const BidiClass embedding = rightToLeft ? BidiClass::Right : BidiClass::Left;
    for (size_t i = 0; i < n;) {
        if (types[i] != BidiClass::Neutral) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < n && types[end] == BidiClass::Neutral) ++end;
        const BidiClass before = i == 0 ? embedding : direction(types[i - 1]);
        const BidiClass after = end == n ? embedding : direction(types[end]);
        const BidiClass resolved = before == after ? before : embedding;
        std::fill(types.begin() + static_cast<long>(i), types.begin() + static_cast<long>(end), resolved);
        i = end;
    }

    // Implicit levels (I1, I2).
    const int base = rightToLeft ? 1 : 0;
    std::vector<int> levels(n, base);
    for (size_t i = 0; i < n; ++i) {
        const BidiClass type = types[i];
        if (base == 0)
            levels[i] = type == BidiClass::Left ? 0 : type == BidiClass::Right ? 1 : 2;
        else
            levels[i] = type == BidiClass::Right ? 1 : 2;
    }
    return levels;
}

std::vector<ScriptTag> ResolveScripts(std::u32string_view paragraph) {
    const size_t n = paragraph.size();
    std::vector<hb_script_t> scripts(n);
    for (size_t i = 0; i < n; ++i) scripts[i] = hb_unicode_script(Unicode(), paragraph[i]);
    const auto isReal = [](hb_script_t script) {
        return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
    };
    // Until a real script has been met there is nothing to hand on, so leading common letters pass
    // through unchanged for the backward pass.
    hb_script_t previous = HB_SCRIPT_INVALID;
    for (size_t i = 0; i < n; ++i) {
        if (isReal(scripts[i]))
            previous = scripts[i];
        else if (previous != HB_SCRIPT_INVALID)
            scripts[i] = previous;
    }
    // Leading common letters take the first real script after them; a paragraph with none is Latin.
    hb_script_t next = HB_SCRIPT_LATIN;
    // Only a leading stretch can still lack a real script here. For "12 ab" the digits and the
    // first space take Latin from 'a'. The decrement inside the test lets the unsigned index reach
    // 0 without wrapping.
    for (size_t i = n; i-- > 0;) {
        if (isReal(scripts[i]))
            next = scripts[i];
        else
            scripts[i] = next;
    }
    std::vector<ScriptTag> tags(n);
    for (size_t i = 0; i < n; ++i) tags[i] = hb_script_to_iso15924_tag(scripts[i]);
    return tags;
}

std::vector<size_t> VisualOrder(const std::vector<int>& runLevels) {
    std::vector<size_t> order(runLevels.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    if (runLevels.empty())
        return order;
    const int highest = *std::max_element(runLevels.begin(), runLevels.end());
    // Stays above `highest` when no level is odd, so the reversal loop does not run and the order
    // remains logical.
    int lowestOdd = highest + 1;
    for (int level : runLevels)
        if (level % 2 == 1)
            lowestOdd = std::min(lowestOdd, level);
    // Levels 1 2 2 show the nesting: level 2 turns 0 1 2 into 0 2 1, then level 1 reverses it all
    // into 1 2 0. The two inner runs are reversed twice and so keep their left-to-right order.
    for (int level = highest; level >= lowestOdd; --level) {
        for (size_t i = 0; i < order.size();) {
            if (runLevels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < order.size() && runLevels[order[end]] >= level) ++end;
            std::reverse(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(end));
            i = end;
        }
    }
    return order;
}

bool CanBreakBefore(std::u32string_view paragraph, size_t i) {
    if (i == 0 || i >= paragraph.size())
        return false;
    const char32_t before = paragraph[i - 1];
    const char32_t here = paragraph[i];
    // Not breaking before a space keeps all the spaces after a word in that word's segment, where
    // they can be trimmed from the line's end. A mark must stay with its letter.
    if (IsSpace(here) || IsMark(here))
        return false;
    if (IsSpace(before))
        return true;
    // One ideographic side is enough, so a line may also break between Han and Latin letters.
    // Between two Latin letters this gives no break.
    if ((IsIdeographic(before) || IsIdeographic(here)) && !IsNoLineStart(here) && !IsNoLineEnd(before))
        return true;
    return false;
}

bool IsClusterStart(std::u32string_view paragraph, size_t i) {
    // Index 0 starts a cluster, while the end of the text does not, so a caller cutting there has
    // to accept the end itself, as BreakLines does.
    if (i == 0 || i >= paragraph.size())
        return i == 0;
    const char32_t here = paragraph[i];
    const char32_t before = paragraph[i - 1];
    // U+200D, the zero width joiner, binds on both sides, so a joined emoji sequence stays in one
    // piece.
    if (IsMark(here) || here == 0x200D || before == 0x200D)
        return false;
    // Virama of the Brahmic scripts: the next consonant joins the cluster.
    if (hb_unicode_combining_class(Unicode(), before) == HB_UNICODE_COMBINING_CLASS_VIRAMA)
        return false;
    // Thai SARA AM and LAKKHANGYAO attach to the letter before; a preposed vowel starts its cluster.
    if (here == 0x0E33 || here == 0x0E45)
        return false;
    if (before >= 0x0E40 && before <= 0x0E44)
        return false;
    return true;
}

}  // namespace platform

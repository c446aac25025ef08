/*
 * Edits a UTF-8 string by whole code points. Typed bytes pass through DecodeOne, which accepts
 * only well-formed sequences, then IsControl, and are appended until the limit is reached.
 * Counting and erasing don't decode: they rely on continuation bytes having the form 10xxxxxx,
 * which holds for strings built by AppendTyped.
 */
#include "engine/ui/TextEditing.h"

#include <cstdint>

namespace engine::ui {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, with its code point; 0 when
// the bytes there are not one (overlong forms, surrogates and values past U+10FFFF included).
size_t DecodeOne(std::string_view text, char32_t& codePoint) {
    // Reads byte 0 unchecked, so `text` must not be empty. The cast matters because a plain char
    // may be signed.
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    size_t length = 0;
    char32_t value = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 could only start overlong two-byte forms, so the range begins at 0xC2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (overlong || surrogate || value > 0x10FFFF)
        return 0;
    codePoint = value;
    return length;
}

bool IsControl(char32_t c) {
    // U+2028 and U+2029 are line and paragraph separators, which would break the single line.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

size_t CountCodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<uint8_t>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

bool AppendTyped(std::string& text, std::string_view typed, size_t characterLimit) {
    size_t count = CountCodePoints(text);
    bool added = false;
    while (!typed.empty()) {
        char32_t codePoint = 0;
        const size_t length = DecodeOne(typed, codePoint);
        if (length == 0) {
            typed.remove_prefix(1);  // a stray byte: skip it and resynchronise
            continue;
        }
        if (!IsControl(codePoint)) {
            // The limit is tested per code point, so a character is never cut in half; the rest of
            // `typed` is dropped.
            if (characterLimit != 0 && count >= characterLimit)
                break;
            text.append(typed.substr(0, length));
            ++count;
            added = true;
        }
        typed.remove_prefix(length);
    }
    return added;
}

bool EraseLastCodePoint(std::string& text) {
    if (text.empty())
        return false;
    // Steps back to the lead byte: for "a" followed by E2 82 AC, `end` goes 3, 2, 1 and "a"
    // remains.
    size_t end = text.size() - 1;
    while (end > 0 && (static_cast<uint8_t>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    return true;
}

}  // namespace engine::ui

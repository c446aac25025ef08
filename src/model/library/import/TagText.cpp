/*
 * Checks and converts the raw bytes of tag fields. DecodeTagText keeps a field that IsValidUtf8
 * accepts and otherwise reads each byte as a Latin-1 character, so its result is valid UTF-8
 * either way. GetDisplayText cuts a text at its first zero byte, which drops zero padding.
 */
#include "library/import/TagText.h"

#include <cstdint>

bool IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<uint8_t>(bytes[i]);
        size_t length = 0;
        uint32_t low = 0;  // smallest code point of that length, to refuse overlong forms
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            low = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            low = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            low = 0x10000;
        } else {
            return false;
        }
        if (i + length > bytes.size())
            return false;
        // The shift leaves the lead byte's payload bits: mask 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        uint32_t code = lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Refuses overlong forms, values past the end of Unicode and surrogates: C0 80 decodes to
        // 0, below 0x80, and fails.
        if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string DecodeTagText(std::string_view field) {
    if (IsValidUtf8(field))
        return std::string(field);
    std::string text;
    text.reserve(field.size() * 2);
    for (const char c : field) {
        const auto byte = static_cast<uint8_t>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // One byte becomes two: 0xE9 gives C3 A9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string_view GetDisplayText(std::string_view text) {
    const size_t zero = text.find('\0');
    // The result points into the caller's bytes, so it must not outlive them.
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

#pragma once
#include "text/StringDictionary.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The game's own caption tables (texts the text table has no key for), kept beside it in the same
// seventeen columns, in its order: English, Vietnamese, Arabic, Chinese (Simplified), Chinese
// (Traditional), German, Hindi, Japanese, Korean, Malay, French, Portuguese, Portuguese2, Russian,
// SpanishLatin, Spanish, Thai. Rows are read with StringDictionary::DetechLanguage, so they follow
// the current language and fall back to English as the text table does.
using CaptionRow = std::array<std::string_view, StringDictionary::kColumnCount>;

// The row of `key` in a table of (key, row) pairs; null when the table has none.
template <typename Key>
const CaptionRow* FindCaptionRow(std::span<const std::pair<Key, CaptionRow>> table, Key key) {
    for (const auto& [rowKey, row] : table)
        if (rowKey == key)
            return &row;
    return nullptr;
}

// `caption` with each "{1}", "{2}", ... replaced by the value of that number, so a language can put
// the numbers where its grammar wants them.
inline std::string FillCaption(std::string caption, std::initializer_list<std::string> values) {
    size_t number = 1;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(number++) + "}";
        for (size_t at = caption.find(mark); at != std::string::npos; at = caption.find(mark, at + value.size()))
            caption.replace(at, mark.size(), value);
    }
    return caption;
}

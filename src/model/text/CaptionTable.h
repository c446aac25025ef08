#pragma once
#include "text/StringDictionary.h"

#include <array>
#include <span>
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

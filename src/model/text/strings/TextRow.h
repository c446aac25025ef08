#pragma once
#include <array>
#include <string_view>

// The rows of the text table. A full row holds one text per language column, in this order:
//   0 English, 1 Vietnamese, 2 Arabic, 3 Chinese (Simplified), 4 Chinese (Traditional), 5 German,
//   6 Hindi, 7 Japanese, 8 Korean, 9 Malay, 10 French, 11 Portuguese, 12 Portuguese2,
//   13 Russian, 14 SpanishLatin, 15 Spanish, 16 Thai.
// Columns 11 and 12 hold the same text, as do 14 and 15. A partial row is shorter: the columns it
// lacks read as English.
namespace text_rows {

inline constexpr size_t kLanguageCount = 17;

using FullRow = std::array<std::string_view, kLanguageCount>;

// Builds a full row; a row with a text too many or too few does not compile.
template <class... Texts>
consteval FullRow Translations(Texts... texts) {
    static_assert(sizeof...(Texts) == kLanguageCount, "a full row has one text per language");
    return FullRow{std::string_view(texts)...};
}

}  // namespace text_rows

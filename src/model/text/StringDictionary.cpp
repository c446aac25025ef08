/*
 * Maps the current language's name to a column and reads that column from a row of translations.
 * The text properties and the table returned by GetRows() are both generated from one key list, so
 * the two always cover the same keys. Each property call asks Localization for the language again
 * and returns a copy, so texts follow a language change only when they are fetched anew.
 */
#include "text/StringDictionary.h"

#include <array>
#include <utility>

#include "engine/localization/Localization.h"
#include "text/strings/MessageTexts.h"
#include "text/strings/PartialTexts.h"
#include "text/strings/QuestTexts.h"
#include "text/strings/RankTexts.h"
#include "text/strings/ShopTexts.h"
#include "text/strings/TutorialTexts.h"

namespace {

// Language names as the localization package reports them, and their columns.
constexpr std::array<std::pair<std::string_view, int>, 18> kLanguageColumns = {{
    {"English", 0},
    {"Vietnamese", 1},
    {"ara", 2},
    {"Chinese", 3},
    {"Chinese (Simplified)", 3},
    {"Chinese (Traditional)", 4},
    {"German", 5},
    {"Hindi", 6},
    {"Japanese", 7},
    {"Korean", 8},
    {"Malay", 9},
    {"French", 10},
    {"Portuguese", 11},
    {"Portuguese2", 12},
    {"Russian", 13},
    {"SpanishLatin", 14},
    {"Spanish", 15},
    {"Thai", 16},
}};

}  // namespace

// Names must match exactly, and an unknown one gives column 0, English. "Chinese" and "Chinese
// (Simplified)" share column 3, so there is one more name than there are columns.
int StringDictionary::GetLanguageColumn(std::string_view languageName) {
    for (const auto& [name, column] : kLanguageColumns)
        if (name == languageName)
            return column;
    return 0;
}

std::string StringDictionary::DetechLanguage(std::span<const std::string_view> row) {
    return DetechLanguage(row, engine::Localization::GetInstance().GetCurrentLanguage());
}

// Takes the language explicitly, so a row can be read without touching the current language. With
// "Thai" the column is 16; a row of only five texts would give its first one instead. The fallback
// looks at the row's length alone: an empty text inside the row is returned empty.
std::string StringDictionary::DetechLanguage(std::span<const std::string_view> row,
                                             std::string_view languageName) {
    if (row.empty())
        return {};
    const size_t column = static_cast<size_t>(GetLanguageColumn(languageName));
    return std::string(column < row.size() ? row[column] : row[0]);
}

// Every translated key, in key order: each gets its property and its entry in GetRows().
#define TRANSLATED_KEYS(X) \
    X(STRING_010)          \
    X(STRING_012)          \
    X(STRING_013)          \
    X(STRING_014)          \
    X(STRING_015)          \
    X(STRING_016)          \
    X(STRING_017)          \
    X(STRING_018)          \
    X(STRING_019)          \
    X(STRING_020)          \
    X(STRING_021)          \
    X(STRING_022)          \
    X(STRING_023)          \
    X(STRING_024)          \
    X(STRING_050)          \
    X(STRING_052)          \
    X(STRING_060)          \
    X(STRING_061)          \
    X(STRING_062)          \
    X(STRING_063)          \
    X(STRING_064)          \
    X(STRING_065)          \
    X(STRING_066)          \
    X(STRING_067)          \
    X(STRING_068)          \
    X(STRING_069)          \
    X(STRING_070)          \
    X(STRING_082)          \
    X(STRING_083)          \
    X(STRING_101)          \
    X(STRING_102)          \
    X(STRING_103)          \
    X(STRING_104)          \
    X(STRING_105)          \
    X(STRING_106)          \
    X(STRING_107)          \
    X(STRING_108)          \
    X(STRING_109)          \
    X(STRING_110)          \
    X(STRING_111)          \
    X(STRING_112)          \
    X(STRING_113)          \
    X(STRING_114)          \
    X(STRING_115)          \
    X(STRING_116)          \
    X(STRING_117)          \
    X(STRING_118)          \
    X(STRING_119)          \
    X(STRING_120)          \
    X(STRING_121)          \
    X(STRING_300)          \
    X(STRING_301)          \
    X(STRING_302)          \
    X(STRING_303)          \
    X(STRING_304)          \
    X(STRING_500)          \
    X(STRING_501)          \
    X(STRING_502)          \
    X(STRING_503)          \
    X(STRING_504)          \
    X(STRING_505)          \
    X(STRING_506)          \
    X(STRING_507)          \
    X(STRING_508)          \
    X(STRING_509)          \
    X(STRING_510)          \
    X(STRING_511)          \
    X(STRING_512)          \
    X(STRING_513)          \
    X(STRING_514)          \
    X(STRING_515)          \
    X(STRING_516)

// Each key becomes a member function that reads the row of the same name in text_rows. A key added
// to the list therefore also needs its declaration in the class and its row, or the build fails.
#define DEFINE_PROPERTY(key)                   \
    std::string StringDictionary::key() {      \
        return DetechLanguage(text_rows::key); \
    }
TRANSLATED_KEYS(DEFINE_PROPERTY)
#undef DEFINE_PROPERTY

std::span<const StringDictionary::Row> StringDictionary::GetRows() {
// #key turns the key's own name into a string, so the listed name can't drift from the row beside
// it.
#define ROW_ENTRY(key) Row{#key, text_rows::key},
    // Static storage is needed because the returned span only points at the array; a plain local
    // would be gone once the function returns.
    static constexpr Row rows[] = {TRANSLATED_KEYS(ROW_ENTRY)};
#undef ROW_ENTRY
    return rows;
}

#undef TRANSLATED_KEYS

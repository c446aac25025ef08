// Checks of the translated texts themselves: every full row complete, fragments that still join,
// numbers and names kept, and each column written in its own script.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/StringDictionary.h"

namespace {

// Runs over the rows of StringDictionary and checks each translated text against rules that a
// translation must not break. FullRows() picks out the rows that have every column, and every test
// but the first works on those alone. Column 0, English, is the reference: placeholders, edge
// spaces and product names found there are looked for in columns 1 to 16. The tests share no
// changing state, so they can run in any order. A column is known only by its index, so the names
// below, used in failure messages, must keep the order of the table's columns.
constexpr const char* kLanguage[] = {"English",
                                     "Vietnamese",
                                     "Arabic",
                                     "Chinese (Simplified)",
                                     "Chinese (Traditional)",
                                     "German",
                                     "Hindi",
                                     "Japanese",
                                     "Korean",
                                     "Malay",
                                     "French",
                                     "Portuguese",
                                     "Portuguese2",
                                     "Russian",
                                     "SpanishLatin",
                                     "Spanish",
                                     "Thai"};

// The code points of UTF-8 text, or nothing if it is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length. A stray continuation byte such
        // as 0x80 matches no pattern and gets 0, which is rejected below.
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // Also catches a sequence cut off by the end of the text, so the inner loop never reads
        // past it.
        if (length == 0 || i + length > text.size())
            return std::nullopt;
        // The shift leaves only the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Indexed by length, the least code point that needs that many bytes. A smaller value is
        // an overlong form: C0 80 decodes to 0, below 0x80, and is refused. Surrogates and values
        // above 0x10FFFF are refused too.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out += c;
        i += length;
    }
    return out;
}

// Rows with fewer columns are left out, so callers can index any column up to kColumnCount - 1
// without checking the size.
std::vector<StringDictionary::Row> FullRows() {
    std::vector<StringDictionary::Row> rows;
    for (const StringDictionary::Row& row : StringDictionary::GetRows())
        if (row.columns.size() == static_cast<size_t>(StringDictionary::kColumnCount))
            rows.push_back(row);
    return rows;
}

// What must survive translation unchanged: format placeholders ({0}, %s), line breaks and numbers.
std::vector<std::string> Placeholders(std::string_view text) {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        // The index stays on the brace, so digits inside are collected again as a number: "{0}"
        // yields both "{0}" and "0". A brace that is never closed yields nothing.
        if (text[i] == '{') {
            const size_t close = text.find('}', i);
            if (close != std::string_view::npos)
                found.emplace_back(text.substr(i, close - i + 1));
        } else if (text[i] == '%' && i + 1 < text.size()) {
            found.emplace_back(text.substr(i, 2));
        } else if (text[i] == '\n') {
            // Stored as a backslash and an n, which keeps the lists readable when a comparison
            // fails.
            found.emplace_back("\\n");
        } else if (text[i] >= '0' && text[i] <= '9') {
            // A run of digits counts as one number, so 100 cannot match 10 and 0. Only ASCII
            // digits are recognised, so a translation that writes a number in its script's own
            // digits fails.
            size_t end = i;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            found.emplace_back(text.substr(i, end - i));
            // Steps back to the last digit because the loop adds one.
            i = end - 1;
        }
    }
    // Sorting lets a translation change the word order, while repeats still count. "Win 100 {0}"
    // gives "0", "100", "{0}" wherever the parts stand.
    std::sort(found.begin(), found.end());
    return found;
}

TEST(StringTable, OnlyTheListedRowsArePartial) {
    std::vector<std::string> partial;
    for (const StringDictionary::Row& row : StringDictionary::GetRows())
        if (row.columns.size() != 17u)
            partial.emplace_back(row.key);
    // The comparison is ordered, so these keys must also appear in the table in this sequence:
    // STRING_304, then STRING_501 to STRING_516.
    std::vector<std::string> expected = {"STRING_304"};
    for (int n = 501; n <= 516; ++n) expected.push_back("STRING_" + std::to_string(n));
    EXPECT_EQ(partial, expected);
    // Pins the number of complete rows, which also keeps the other tests from passing on an empty
    // list. Adding or removing a full row means changing it.
    EXPECT_EQ(FullRows().size(), 55u);
}

TEST(StringTable, FullRowsHoldSeventeenCleanTexts) {
    for (const StringDictionary::Row& row : FullRows()) {
        for (size_t column = 0; column < row.columns.size(); ++column) {
            SCOPED_TRACE(std::string(row.key) + " " + kLanguage[column]);
            const std::string_view text = row.columns[column];
            ASSERT_FALSE(text.empty());
            const std::optional<std::u32string> decoded = DecodeUtf8(text);
            ASSERT_TRUE(decoded) << "not UTF-8";
            for (char32_t c : *decoded) {
                // The line break is the one control character allowed; a tab or carriage return
                // fails.
                EXPECT_FALSE(c < 0x20 && c != '\n')
                    << "control character U+" << std::hex << static_cast<int>(c);
                // U+FFFD is valid UTF-8, so decoding accepts it, but it usually marks a character
                // lost in an earlier conversion.
                EXPECT_FALSE(c == 0xFFFD) << "replacement character";
                // Direction marks and zero-width characters hide in copied text and upset shaping.
                EXPECT_FALSE((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
                             (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
                    << "invisible U+" << std::hex << static_cast<int>(c);
            }
        }
    }
}

TEST(StringTable, TwinColumnsHoldTheSameText) {
    for (const StringDictionary::Row& row : FullRows()) {
        // The index counts from 0. An edit to one column of a pair has to be made in the other as
        // well.
        EXPECT_EQ(row.columns[11], row.columns[12]) << row.key << " Portuguese";
        EXPECT_EQ(row.columns[14], row.columns[15]) << row.key << " Spanish";
    }
}

TEST(StringTable, TranslationsKeepPlaceholdersAndNumbers) {
    for (const StringDictionary::Row& row : FullRows()) {
        const auto expected = Placeholders(row.columns[0]);
        for (size_t column = 1; column < row.columns.size(); ++column)
            EXPECT_EQ(Placeholders(row.columns[column]), expected) << row.key << " " << kLanguage[column];
    }
}

// Fragments are joined with amounts and names, so a space at a joint must survive translation.
TEST(StringTable, FragmentsKeepTheSpacesAtTheirJoints) {
    // Only the plain space counts, not a line break or a no-break space. The text must not be
    // empty, since front() and back() need a character.
    const auto blankAt = [](std::string_view text, bool front) {
        const char c = front ? text.front() : text.back();
        return c == ' ';
    };
    for (const StringDictionary::Row& row : FullRows()) {
        const std::string_view english = row.columns[0];
        for (size_t column = 1; column < row.columns.size(); ++column) {
            const std::string_view text = row.columns[column];
            // The rule runs one way: a space at the edge of the English text is required in every
            // translation, but an extra one in a translation is not reported.
            if (blankAt(english, true)) {
                EXPECT_TRUE(blankAt(text, true))
                    << row.key << " " << kLanguage[column] << " needs its leading space";
            }
            if (blankAt(english, false)) {
                EXPECT_TRUE(blankAt(text, false))
                    << row.key << " " << kLanguage[column] << " needs its trailing space";
            }
        }
    }
}

TEST(StringTable, ProductNamesStayAsTheyAre) {
    for (const StringDictionary::Row& row : FullRows()) {
        // The English is searched without regard to case, but the translations must hold the exact
        // spelling from the list. English "PvP" therefore still demands "PVP" in every other
        // column.
        std::string englishLower(row.columns[0]);
        std::transform(englishLower.begin(), englishLower.end(), englishLower.begin(), ::tolower);
        for (const std::string_view name : {"Tarvelle", "PVP", "Android"}) {
            std::string lower(name);
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            if (englishLower.find(lower) == std::string::npos)
                continue;
            for (size_t column = 1; column < row.columns.size(); ++column)
                EXPECT_NE(row.columns[column].find(name), std::string_view::npos)
                    << row.key << " " << kLanguage[column] << " lost " << name;
        }
    }
}

// Both ends are inclusive.
struct Range {
    char32_t first;
    char32_t last;
};

bool InAny(char32_t c, std::initializer_list<Range> ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [c](Range r) { return c >= r.first && c <= r.last; });
}

// Each column is written in its own script: a text pasted into the wrong column fails here.
TEST(StringTable, EveryColumnIsInItsOwnScript) {
    constexpr Range kLatin[] = {{0x20, 0x24F}, {0x1E00, 0x1EFF}, {0x2000, 0x206F}};
    constexpr Range kCjkPunctuation[] = {{0x3000, 0x303F}, {0xFF00, 0xFFEF}};
    struct Script {
        std::vector<Range> letters;  // at least one code point from here
        // Permits CJK punctuation and full-width forms, which do not count as letters of the
        // script.
        bool cjkPunctuation;
    };
    const auto script = [](size_t column) -> std::optional<Script> {
        switch (column) {
            case 2:
                return Script{{{0x0600, 0x06FF}}, false};
            case 3:
            case 4:
                return Script{{{0x4E00, 0x9FFF}}, true};
            case 6:
                return Script{{{0x0900, 0x097F}}, false};
            case 7:
                // Kana or Han characters both count, so a Japanese text written only in Han
                // passes. Kana in a Chinese column fails.
                return Script{{{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}, true};
            case 8:
                return Script{{{0xAC00, 0xD7AF}}, true};
            case 13:
                return Script{{{0x0400, 0x04FF}}, false};
            case 16:
                return Script{{{0x0E00, 0x0E7F}}, false};
            default:
                return std::nullopt;  // a Latin-script column
        }
    };
    for (const StringDictionary::Row& row : FullRows()) {
        for (size_t column = 1; column < row.columns.size(); ++column) {
            SCOPED_TRACE(std::string(row.key) + " " + kLanguage[column]);
            const std::u32string text = *DecodeUtf8(row.columns[column]);
            const std::optional<Script> own = script(column);
            // Latin-script columns have no letters of their own to find, so they start out
            // satisfied. The others must show at least one.
            bool hasOwnLetter = !own;
            for (char32_t c : text) {
                const bool ownLetter =
                    own && std::any_of(own->letters.begin(), own->letters.end(),
                                       [c](Range r) { return c >= r.first && c <= r.last; });
                hasOwnLetter = hasOwnLetter || ownLetter;
                // ASCII is allowed in every non-Latin column because numbers, placeholders and
                // product names stay as they are. In a Latin column a Cyrillic letter such as
                // U+0430 lies in none of the three ranges and fails.
                const bool allowed =
                    own ? (c < 0x80 || ownLetter || InAny(c, {{0xA0, 0xBF}, {0x2000, 0x206F}}) ||
                           (own->cjkPunctuation && InAny(c, {kCjkPunctuation[0], kCjkPunctuation[1]})))
                        : InAny(c, {kLatin[0], kLatin[1], kLatin[2]});
                EXPECT_TRUE(allowed) << "foreign character U+" << std::hex << static_cast<int>(c);
            }
            // Catches text left in English: "OK" in the Russian column passes the character check,
            // being ASCII, but holds no Cyrillic letter.
            EXPECT_TRUE(hasOwnLetter) << "no letter of the column's script";
        }
    }
}

// Characters that differ between the two Chinese scripts, as (simplified, traditional) pairs.
constexpr std::u32string_view kChinesePairs[] = {
    U"达達", U"单單", U"开開", U"个個", U"错錯", U"参參", U"与與", U"并並", U"赢贏", U"场場", U"对對",
    U"战戰", U"军軍", U"联聯", U"赛賽", U"务務", U"内內", U"为為", U"该該", U"奖獎", U"励勵", U"领領",
    U"乐樂", U"戏戲", U"来來", U"没沒", U"这這", U"还還", U"厉厲", U"欢歡", U"暂暫", U"视視", U"频頻",
    U"条條", U"购購", U"买買", U"吗嗎", U"币幣", U"现現", U"获獲", U"数數", U"转轉", U"总總", U"业業",
    U"请請", U"检檢", U"网網", U"络絡", U"连連", U"确確", U"满滿", U"颗顆", U"们們", U"备備", U"礼禮",
    U"拥擁", U"换換", U"级級", U"专專", U"资資", U"时時", U"间間", U"门門", U"么麼", U"发發", U"动動",
    U"会會", U"说說", U"让讓", U"点點", U"击擊", U"进進", U"过過", U"关關", U"线線", U"钱錢", U"设設",
    U"语語", U"页頁", U"宝寶", U"机機", U"选選", U"难難", U"应應",
};

// Both Chinese columns accept the same Han range in the script test, so swapped texts are only
// noticed here.
TEST(StringTable, ChineseColumnsKeepToTheirScripts) {
    for (const StringDictionary::Row& row : FullRows()) {
        const std::u32string simplified = *DecodeUtf8(row.columns[3]);
        const std::u32string traditional = *DecodeUtf8(row.columns[4]);
        // Each pair is two UTF-32 units, so pair[0] and pair[1] are whole characters. A new pair
        // fits only if neither character is also correct in the other script; 后, for example, is
        // used in traditional text too. Characters outside the list are not checked.
        for (std::u32string_view pair : kChinesePairs) {
            EXPECT_EQ(simplified.find(pair[1]), std::u32string::npos)
                << row.key << ": a traditional character in the simplified column";
            EXPECT_EQ(traditional.find(pair[0]), std::u32string::npos)
                << row.key << ": a simplified character in the traditional column";
        }
    }
}

}  // namespace

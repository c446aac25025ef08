/*
 * Checks the table of translated texts from three sides: how a language name picks a column, how
 * the text functions follow the current language, and whether the table holds the expected keys,
 * English texts and row lengths. Lookups through DetechLanguage get the language as an argument,
 * while the STRING_ functions read the one set in the Localization singleton. That setting is
 * shared by the tests, so the fixture resets it after each one. The key list near the end is a
 * second record of the table and has to change together with it.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/localization/Localization.h"
#include "text/StringDictionary.h"

namespace {

// Tests that change the current language put English back afterwards.
class StringDictionaryTest : public ::testing::Test {
protected:
    // Runs even when an assertion ended the test early, so a failure cannot leave its language to
    // the next test.
    void TearDown() override { engine::Localization::GetInstance().SetCurrentLanguage("English"); }
    // A refused language is a fatal failure, but ASSERT_TRUE returns only from this helper: the
    // calling test goes on with the language set before.
    static void Use(std::string_view language) {
        ASSERT_TRUE(engine::Localization::GetInstance().SetCurrentLanguage(language)) << language;
    }
};

// A row whose column i reads "c<i>", to see which column a lookup took.
constexpr std::array<std::string_view, 17> kNumbered = {"c0",  "c1",  "c2",  "c3",  "c4",  "c5",
                                                        "c6",  "c7",  "c8",  "c9",  "c10", "c11",
                                                        "c12", "c13", "c14", "c15", "c16"};
// Long enough for English and Vietnamese only, columns 0 and 1.
constexpr std::array<std::string_view, 2> kTwoColumns = {"c0", "c1"};
constexpr std::array<std::string_view, 1> kEnglishOnly = {"c0"};

// The language is passed in directly, so the current language plays no part in these rows.
TEST_F(StringDictionaryTest, LookupTakesTheLanguagesColumnOrEnglish) {
    struct Case {
        std::string_view language;
        // A view that owns nothing; the arrays above have static storage and outlive it.
        std::span<const std::string_view> row;
        std::string_view expected;
    };
    // Names must match exactly, including case and spaces: "ara" finds column 2 but "Arabic" falls
    // back to English, as does "Thai " with its trailing space. "Chinese" and "Chinese
    // (Simplified)" share column 3, so eighteen names lead to seventeen columns.
    const Case cases[] = {
        {"English", kNumbered, "c0"},
        {"Vietnamese", kNumbered, "c1"},
        {"ara", kNumbered, "c2"},
        {"Chinese", kNumbered, "c3"},
        {"Chinese (Simplified)", kNumbered, "c3"},
        {"Chinese (Traditional)", kNumbered, "c4"},
        {"German", kNumbered, "c5"},
        {"Hindi", kNumbered, "c6"},
        {"Japanese", kNumbered, "c7"},
        {"Korean", kNumbered, "c8"},
        {"Malay", kNumbered, "c9"},
        {"French", kNumbered, "c10"},
        {"Portuguese", kNumbered, "c11"},
        {"Portuguese2", kNumbered, "c12"},
        {"Russian", kNumbered, "c13"},
        {"SpanishLatin", kNumbered, "c14"},
        {"Spanish", kNumbered, "c15"},
        {"Thai", kNumbered, "c16"},
        // Names the table does not list, including near misses, read as English.
        {"Italian", kNumbered, "c0"},
        {"german", kNumbered, "c0"},
        {"GERMAN", kNumbered, "c0"},
        {"Arabic", kNumbered, "c0"},
        {"chinese (traditional)", kNumbered, "c0"},
        {"Thai ", kNumbered, "c0"},
        {"", kNumbered, "c0"},
        // A row too short for the column reads as English.
        {"Vietnamese", kTwoColumns, "c1"},
        {"German", kTwoColumns, "c0"},
        {"Thai", kTwoColumns, "c0"},
        {"Vietnamese", kEnglishOnly, "c0"},
        {"Italian", kEnglishOnly, "c0"},
        {"German", {}, ""},
    };
    // The message carries the row's length as well, because the same language appears with rows of
    // different lengths.
    for (const Case& c : cases)
        EXPECT_EQ(StringDictionary::DetechLanguage(c.row, c.language), c.expected)
            << "\"" << c.language << "\", row of " << c.row.size();
}

// The same functions are called again after each switch, so a text cached at the first call would
// fail.
TEST_F(StringDictionaryTest, TextsFollowTheCurrentLanguageAtEachCall) {
    EXPECT_EQ(StringDictionary::STRING_106(), "Not enough Spin Count");
    Use("German");
    EXPECT_EQ(StringDictionary::STRING_106(), "Nicht genug Wartezeit");
    // German is column 5 and this row has only two columns, so the English text comes back;
    // Vietnamese, column 1, has its own below.
    EXPECT_EQ(StringDictionary::STRING_304(),
              "In this mode, the nodes will be created automatically.Sometimes they will not be perfect");
    Use("Vietnamese");
    EXPECT_EQ(StringDictionary::STRING_106(), "Hết lượt quay thưởng");
    EXPECT_EQ(StringDictionary::STRING_304(),
              "Ở chế độ này, các nốt nhạc sẽ được tạo tự động. Đôi khi chúng sẽ không hoàn hảo");
    // Both rows hold English alone, so the text must stay the same whichever offered language is
    // current.
    for (const std::string& language : engine::Localization::GetInstance().GetLanguages()) {
        Use(language);
        EXPECT_EQ(StringDictionary::STRING_509(), "Not Enough Life") << language;
        EXPECT_EQ(StringDictionary::STRING_506(), "Last Round") << language;  // compared by the league flow
    }
}

// Position is the contract: the language at index i of the default list must read column i. A
// language added to one side needs its counterpart at the same place on the other.
TEST_F(StringDictionaryTest, TheOfferedLanguagesAreTheTablesColumnsInOrder) {
    const auto& languages = engine::Localization::DefaultLanguages();
    // The loop alone would accept a list that stops short of the last columns, so the sizes are
    // compared first.
    ASSERT_EQ(languages.size(), static_cast<size_t>(StringDictionary::kColumnCount));
    for (size_t column = 0; column < languages.size(); ++column)
        EXPECT_EQ(StringDictionary::GetLanguageColumn(languages[column]), static_cast<int>(column))
            << languages[column];
}

TEST_F(StringDictionaryTest, FixedTextsAreTheSameInEveryLanguage) {
    // Any language other than English would do; it shows that these constants ignore the setting.
    Use("Japanese");
    EXPECT_STREQ(StringDictionary::STRING_011, " Combo");
    EXPECT_STREQ(StringDictionary::STRING_051, "Tarvelle");
    EXPECT_STREQ(StringDictionary::STRING_080, "Click Unlock");
    EXPECT_STREQ(StringDictionary::STRING_081, "Cancel Unlock");
    EXPECT_STREQ(StringDictionary::STRING_200, "Play Song :");
    // Fragments join as the quest lines do.
    Use("English");
    // The spaces belong to the fragments: "Achieve " ends with one and " Combo" starts with one,
    // so the number goes in bare. The first piece is a std::string, which makes the + joins valid.
    EXPECT_EQ(StringDictionary::STRING_010() + "100" + StringDictionary::STRING_011, "Achieve 100 Combo");
}

// Every translated key: its property, its English text and its row length.
struct KeyCase {
    std::string_view key;
    // A plain function pointer, so the text is fetched at the time of the call, under whichever
    // language is then current.
    std::string (*property)();
    std::string_view english;
    // Number of languages the row covers, counted from English; a language past the end reads
    // English.
    size_t columns;
};

// The number is written once and used twice: FULL(010, ...) yields the key "STRING_010" and the
// address of STRING_010. It is only pasted as text, so its leading zero is kept and it is not read
// as octal.
#define FULL(n, text) \
    { "STRING_" #n, &StringDictionary::STRING_##n, text, 17 }
// For rows that stop before the last column; the count is part of what the test checks.
#define PART(n, text, count) \
    { "STRING_" #n, &StringDictionary::STRING_##n, text, count }
// Spelling and punctuation are copied as the table has them, since the comparison is exact. A key
// added to the table needs an entry here, or the size check below fails.
const KeyCase kKeys[] = {
    FULL(010, "Achieve "),
    FULL(012, " Points collected after playing a Song"),
    FULL(013, "Finish "),
    FULL(014, " Song."),
    FULL(015, "You've collected this "),
    FULL(016, "Slash "),
    FULL(017, " Node ! "),
    FULL(018, "Miss "),
    FULL(019, "Daily quest content is empty!"),
    FULL(020, "Perfect"),
    FULL(021, "Great"),
    FULL(022, "Play and Win "),
    FULL(023, " PVP"),
    FULL(024, " Champions League"),
    FULL(050, "This reward collected"),
    FULL(052, "Best music android game ."),
    FULL(060, "New to the game? Let's start Tutorials"),
    FULL(061, "Good job , you had finish tutorial."),
    FULL(062, "Oh Miss!!! Go Again"),
    FULL(063, "That is next Node"),
    FULL(064, "Nice !?"),
    FULL(065, "Greate !?"),
    FULL(066, "Not Bad !?"),
    FULL(067, "Awesome !?"),
    FULL(068, "Perfect !?"),
    FULL(069, "Welcome to Tarvelle !"),
    FULL(070, "Let's go beat it !"),
    FULL(082, "Not Avaiable Video !"),
    FULL(083, " Life !"),
    FULL(101, "Do you want to Buy this Song ? "),
    FULL(102, " Gold"),
    FULL(103, " Cash"),
    FULL(104, "GREAT ! You had collect "),
    FULL(105, "Out of turn !"),
    FULL(106, "Not enough Spin Count"),
    FULL(107, "Not enough Cash "),
    FULL(108, "Buy Success"),
    FULL(109, " Life"),
    FULL(110, "Need More Life ."),
    FULL(111, "Total Bonus "),
    FULL(112, "Need achieved Amateur Rank"),
    FULL(113, "Please check your Network Connection."),
    FULL(114, "Are You Sure ?"),
    FULL(115, "Your life has full"),
    FULL(116, "Require "),
    FULL(117, " Star "),
    FULL(118, "Oh! We have a small Gift for you ! + 5 Live"),
    FULL(119, "Use 300 Cash for another turn?"),
    FULL(120, "Your already own "),
    FULL(121, "Change to "),
    FULL(300, "BEGINNER"),
    FULL(301, "AMATEUR"),
    FULL(302, "PROFESSION"),
    FULL(303, "SUPPER STAR"),
    PART(304, "In this mode, the nodes will be created automatically.Sometimes they will not be perfect", 2),
    FULL(500, "Update Resource "),
    PART(501, "New Item:", 1),
    PART(502, "Equip Now ?", 1),
    PART(503, "Please Check Internet Connection !", 1),
    PART(504, "First Round", 1),
    PART(505, "Seconds Round", 1),
    PART(506, "Last Round", 1),
    PART(507, "Unknows Round", 1),
    PART(508, "Loading other song", 1),
    PART(509, "Not Enough Life", 1),
    PART(510, "Got :", 1),
    PART(511, ". Do you use it ? ", 1),
    PART(512, "To enjoy with Tarvelle,please allow Tarvelle access to your device media and files.", 1),
    PART(513,
         "Tarvelle miss access permission ! Please reinstall app then allow access to your device media and "
         "files.",
         1),
    PART(514, "Fail To Download Music", 1),
    PART(515, "Permission Request", 1),
    PART(516, "The system is maintenance", 1),
};
#undef FULL
#undef PART

// Compares the table with the list above in both directions, then reads each key through its own
// function.
TEST_F(StringDictionaryTest, EveryKeyHasItsEnglishTextRowAndProperty) {
    std::map<std::string_view, StringDictionary::Row> rows;
    for (const StringDictionary::Row& row : StringDictionary::GetRows()) {
        // emplace refuses a key that is already present, so a duplicate is reported by name and
        // the first row is kept.
        EXPECT_TRUE(rows.emplace(row.key, row).second) << "listed twice: " << row.key;
    }
    // With the lookups below, equal sizes mean that the table has no key the list lacks, as long
    // as the list itself repeats none.
    EXPECT_EQ(rows.size(), std::size(kKeys));

    for (const KeyCase& key : kKeys) {
        // Adds the key to the failure messages in this pass, including those raised inside Use.
        SCOPED_TRACE(std::string(key.key));
        auto found = rows.find(key.key);
        // Fatal, because the next line dereferences the iterator; the remaining keys are then not
        // checked.
        ASSERT_NE(found, rows.end());
        const auto& columns = found->second.columns;
        EXPECT_EQ(columns.size(), key.columns);
        EXPECT_EQ(columns[0], key.english);

        // Set again for each key, since the inner loop of the previous pass ended on Vietnamese.
        Use("English");
        EXPECT_EQ(key.property(), key.english);
        // The property reads its own row in every language.
        for (const char* language : {"ara", "Chinese (Traditional)", "Thai", "Vietnamese"}) {
            Use(language);
            // The expected text comes from the row itself, so translations need not be repeated
            // here. A function stuck on English passes the check above but fails here wherever the
            // translation differs. For one-column rows, all four languages give English.
            EXPECT_EQ(key.property(), StringDictionary::DetechLanguage(columns, language)) << language;
        }
    }
}

}  // namespace

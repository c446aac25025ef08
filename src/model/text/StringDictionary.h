#pragma once
#include <span>
#include <string>
#include <string_view>

// The interface texts that the game composes at run time, by key, in the seventeen languages of the
// localization package. Each translated key is a function that returns its text for the language the
// package reports at the moment of the call; nothing is cached, so a change of language shows at the
// next call. Texts are fragments that callers join with numbers and names ("Achieve " 100 " Combo"),
// so their leading and trailing spaces are part of them.
//
// Main thread only (it reads the current language of engine::Localization).
class StringDictionary {
public:
    static constexpr int kColumnCount = 17;

    // The column of a language name: the table's names, compared exactly (case-sensitive);
    // "Chinese" and "Chinese (Simplified)" share column 3. Any other name gives 0, English.
    static int GetLanguageColumn(std::string_view languageName);

    // The text of `row` for the current language: the language's column if the row reaches it,
    // else column 0. An empty row gives the empty string.
    static std::string DetechLanguage(std::span<const std::string_view> row);
    // The same for a given language name.
    static std::string DetechLanguage(std::span<const std::string_view> row, std::string_view languageName);

    // Every translated row, in key order, for tools and checks of the table.
    struct Row {
        std::string_view key;
        std::span<const std::string_view> columns;
    };
    static std::span<const Row> GetRows();

    // Fixed texts, the same in every language.
    static constexpr char STRING_011[] = " Combo";
    static constexpr char STRING_051[] = "Tarvelle";  // the game's title; file name of a shared screenshot
    static constexpr char STRING_080[] = "Click Unlock";
    static constexpr char STRING_081[] = "Cancel Unlock";
    static constexpr char STRING_200[] = "Play Song :";

    // Quests.
    static std::string STRING_010();
    static std::string STRING_012();
    static std::string STRING_013();
    static std::string STRING_014();
    static std::string STRING_015();
    static std::string STRING_016();
    static std::string STRING_017();
    static std::string STRING_018();
    static std::string STRING_019();
    static std::string STRING_020();
    static std::string STRING_021();
    static std::string STRING_022();
    static std::string STRING_023();
    static std::string STRING_024();
    static std::string STRING_050();

    // Tutorial offer and tutorial lines.
    static std::string STRING_060();
    static std::string STRING_061();
    static std::string STRING_062();
    static std::string STRING_063();
    static std::string STRING_064();
    static std::string STRING_065();
    static std::string STRING_066();
    static std::string STRING_067();
    static std::string STRING_068();
    static std::string STRING_069();
    static std::string STRING_070();

    // Money, purchases, rewards and the lucky spin.
    static std::string STRING_101();
    static std::string STRING_102();
    static std::string STRING_103();
    static std::string STRING_104();
    static std::string STRING_105();
    static std::string STRING_106();
    static std::string STRING_107();
    static std::string STRING_108();
    static std::string STRING_111();
    static std::string STRING_119();
    static std::string STRING_120();
    static std::string STRING_121();

    // Lives, requirements, network, resources and sharing.
    static std::string STRING_052();
    static std::string STRING_082();
    static std::string STRING_083();
    static std::string STRING_109();
    static std::string STRING_110();
    static std::string STRING_112();
    static std::string STRING_113();
    static std::string STRING_114();
    static std::string STRING_115();
    static std::string STRING_116();
    static std::string STRING_117();
    static std::string STRING_118();
    static std::string STRING_500();

    // Rank titles.
    static std::string STRING_300();
    static std::string STRING_301();
    static std::string STRING_302();
    static std::string STRING_303();

    // Partial rows: STRING_304 has English and Vietnamese, the others English alone.
    static std::string STRING_304();
    static std::string STRING_501();
    static std::string STRING_502();
    static std::string STRING_503();
    static std::string STRING_504();
    static std::string STRING_505();
    static std::string STRING_506();
    static std::string STRING_507();
    static std::string STRING_508();
    static std::string STRING_509();
    static std::string STRING_510();
    static std::string STRING_511();
    static std::string STRING_512();
    static std::string STRING_513();
    static std::string STRING_514();
    static std::string STRING_515();
    static std::string STRING_516();
};

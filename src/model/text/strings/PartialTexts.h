/*
 * Holds interface texts as compile-time arrays whose length tells the lookup which languages they
 * cover. A reader views a row as a span and takes column 0 when the language's column lies past
 * its end, so a row must never be empty or padded with blank entries.
 */
#pragma once
#include <array>
#include <string_view>

// Rows that hold fewer columns than there are languages; every column they lack reads as English.
namespace text_rows {

// Position selects the language: Vietnamese is column 1 and is found here, while Thai, column 16,
// is past the size of 2 and gives column 0. Adding German, column 5, would mean filling columns 2
// to 4 first.
inline constexpr std::array<std::string_view, 2> STRING_304 = {
    "In this mode, the nodes will be created automatically.Sometimes they will not be perfect",  // English
    "Ở chế độ này, các nốt nhạc sẽ được tạo tự động. Đôi khi chúng sẽ không hoàn hảo",           // Vietnamese
};

// English only.
inline constexpr std::array<std::string_view, 1> STRING_501 = {"New Item:"};
inline constexpr std::array<std::string_view, 1> STRING_502 = {"Equip Now ?"};
inline constexpr std::array<std::string_view, 1> STRING_503 = {"Please Check Internet Connection !"};
inline constexpr std::array<std::string_view, 1> STRING_504 = {"First Round"};
inline constexpr std::array<std::string_view, 1> STRING_505 = {"Seconds Round"};
inline constexpr std::array<std::string_view, 1> STRING_506 = {"Last Round"};
inline constexpr std::array<std::string_view, 1> STRING_507 = {"Unknows Round"};
inline constexpr std::array<std::string_view, 1> STRING_508 = {"Loading other song"};
inline constexpr std::array<std::string_view, 1> STRING_509 = {"Not Enough Life"};
inline constexpr std::array<std::string_view, 1> STRING_510 = {"Got :"};
inline constexpr std::array<std::string_view, 1> STRING_511 = {". Do you use it ? "};
// Begins with a full stop and ends with a space because it continues a sentence.
inline constexpr std::array<std::string_view, 1> STRING_512 = {
    "To enjoy with Tarvelle,please allow Tarvelle access to your device media and files."};
// No comma separates the two literals, so they join into one column.
inline constexpr std::array<std::string_view, 1> STRING_513 = {
    "Tarvelle miss access permission ! Please reinstall app then allow access to your device media and "
    "files."};
inline constexpr std::array<std::string_view, 1> STRING_514 = {"Fail To Download Music"};
inline constexpr std::array<std::string_view, 1> STRING_515 = {"Permission Request"};
inline constexpr std::array<std::string_view, 1> STRING_516 = {"The system is maintenance"};

}  // namespace text_rows

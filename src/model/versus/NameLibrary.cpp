/*
 * Keeps a fixed table of names for simulated players, draws from it by index, and holds the name
 * and icon of the coming opponent as plain globals. Drawing a name does not store it: the caller
 * assigns BotName itself, and it must do so before an EnemyAI is constructed, because the
 * constructor copies the value. The table is constant and needs no setup before the first draw.
 */
#include "versus/NameLibrary.h"

#include "versus/MatchRandom.h"

#include <array>

namespace NameLibrary {

// Shared, unguarded state that can be written from anywhere. A change made after a plan exists
// reaches the next plan only, since the existing one keeps its own copy.
std::string BotName;
std::string BotIcon;

namespace {

// The size is written out: an extra name fails to compile, while a removed one without a lower
// count leaves an empty view at the end that would be drawn as an empty name. The order matters
// too, because a seed picks an index, so moving entries changes the names a given seed produces. A
// repeated entry weighs more: "lol" stands twice and comes up in 2 of 245 draws.
constexpr std::array<std::string_view, 245> kLibrary = {
    // Gamer handles and English given names (47).
    "lol", "yup9x", "Wow", "Boomber", "Flora2k5", "Silver4x", "xKnightx", "Zappy", "Noodle77", "Glitchy",
    "BeatHunter", "qwerty12", "Rex", "Mochi_99", "Slicer", "Pixel", "NightOwl", "TapTap", "lol", "Blaze3",
    "Vortex", "Jinx", "K1ller", "Ghost_01", "Wow", "Ace", "Drift", "Sparky", "Tango8", "Zed",
    "Nova", "Echo7", "Kai", "Max", "Leo", "Milo", "Toby", "Jack", "Ruby", "Luna",
    "Sam", "Zoe", "Jake", "Emma", "Owen", "Lily", "Max",
    // Japanese names and handles in Latin letters (38).
    "Haruto", "Yuki", "Sakura", "Ren", "Hina", "Sota", "Aoi", "Riku", "Yui", "Kaito",
    "Mio", "Daiki", "Nanami", "Kenta", "Airi", "Takumi", "Rin", "Shota", "Misaki", "Yuto",
    "Koharu", "Hayato", "Mei", "Ryo", "Akari", "Tsubasa", "Emi", "Kazuki", "Yuna", "Sora",
    "Hikari", "Naoki", "Kenji99", "YukiChan", "Ninja_Ren", "Taro", "Yuki", "Haruka",
    // Korean given names: in Hangul (34), then in Latin letters (16).
    "민준", "서연", "지호", "하은", "도윤", "서윤", "예준", "지우", "시우", "하린",
    "주원", "수아", "지훈", "지민", "현우", "채원", "건우", "예은", "우진", "다은",
    "선우", "유나", "연우", "소율", "은우", "서아", "정우", "하윤", "승민", "민서",
    "지안", "윤서", "민준", "서연",
    "Minjun", "Seoyeon", "Jiho", "Haeun", "Doyun", "Jiwoo", "Siwoo", "Hyunwoo",
    "Chaewon", "Woojin", "Yuna", "Jimin", "Seojun", "Eunwoo", "Minseo", "Jimin",
    // Russian given names, Cyrillic and Latin mixed (51).
    "Алексей", "Dmitri", "Мария", "Ivan", "Анна", "Sergei", "Ольга", "Nikita", "Екатерина", "Pavel",
    "Наталья", "Artem", "Ирина", "Maxim", "Татьяна", "Andrei", "Светлана", "Kirill", "Елена", "Roman",
    "Михаил", "Anastasia", "Владимир", "Olga", "Юлия", "Yegor", "Дарья", "Vlad", "Константин", "Polina",
    "Игорь", "Ksenia", "Борис", "Alina", "Виктор", "Denis", "Людмила", "Timur", "Григорий", "Sofia",
    "Фёдор", "Ilya", "Вера", "Oleg", "Надежда", "Yuri", "Анна", "Dmitri", "Ярослав", "Marina",
    "Ivan",
    // French and English given names (59).
    "Camille", "Louis", "Chloé", "Hugo", "Léa", "Jules", "Manon", "Gabriel", "Inès", "Arthur",
    "Zoé", "Lucas", "Élise", "Théo", "Margaux", "Nathan", "Juliette", "Raphaël", "Clara", "Antoine",
    "Amélie", "Mathis", "Océane", "Baptiste", "Noémie", "Olivia", "Henry", "Charlotte", "George", "Amelia",
    "Oliver", "Sophie", "Harry", "Grace", "Thomas", "Isla", "William", "Poppy", "James", "Alice",
    "Freddie", "Evie", "Charlie", "Florence", "Alfie", "Daisy", "Oscar", "Ivy", "Edward", "Matilda",
    "Louis", "Chloé", "Emily", "Jack", "Hannah", "Samuel", "Lucie", "Benjamin", "Olivia",
};

}  // namespace

// The span refers to static storage, so it and the views in it stay valid for the whole run.
std::span<const std::string_view> GetLibrary() {
    return kLibrary;
}

// RangeInt excludes its upper bound, so the index runs from 0 to 244 and needs no further check.
// The view is copied into a string that the caller owns.
std::string RandomName(RandomSource& random) {
    return std::string(kLibrary[static_cast<size_t>(versus::RangeInt(random, 0, int32_t(kLibrary.size())))]);
}

std::string RandomName() {
    return RandomName(versus::GetRandom());
}

}  // namespace NameLibrary

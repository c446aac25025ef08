#pragma once
#include "chart/RandomSource.h"

#include <span>
#include <string>
#include <string_view>

// The names simulated players go by, and the name of the opponent of the current or next match.
namespace NameLibrary {

// The opponent's name for the coming match: the search screen draws one, the league sets the
// entrant the player meets. The opponent's plan copies it when it is made. Empty until set.
extern std::string BotName;
// The avatar icon of that opponent (the one the search revealed, or the league entrant's), shown
// on the opponent display; empty keeps the display's own picture.
extern std::string BotIcon;

// The 245 names in their fixed order, grouped by origin: gamer handles and English given names,
// Japanese names and handles in Latin letters, Korean given names (in Hangul, then in Latin
// letters), Russian given names (Cyrillic and Latin mixed), then French and English given names.
// Some occur more than once, so they come up proportionally more often.
std::span<const std::string_view> GetLibrary();

// A name drawn uniformly from the library.
std::string RandomName(RandomSource& random);
// The same, from the match draws' source.
std::string RandomName();

}  // namespace NameLibrary

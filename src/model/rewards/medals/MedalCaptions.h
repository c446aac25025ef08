#pragma once
#include <string>

#include "core/GameTypes.h"

// Captions of the medal panel in the seventeen languages of the text table (the current language,
// else English), read at the moment of the call.
enum class MedalCaption {
    Ranks,      // the panel's title
    EarnStars,  // the line under the title
};

std::string GetMedalCaption(MedalCaption caption);

// A rank's name on the medal panel ("Advance" in English), in the current language.
std::string GetRankName(PlayerRank rank);

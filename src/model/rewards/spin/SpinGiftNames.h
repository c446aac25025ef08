#pragma once
#include <string>

#include "library/catalogue/RewardEntries.h"

// The spin gift's name in the current language: the shipped gifts' names are translated into the
// seventeen languages of the text table (looked up by the authored English name); any other name is
// shown as authored.
std::string GetSpinGiftName(const GiftSpinInfo& gift);

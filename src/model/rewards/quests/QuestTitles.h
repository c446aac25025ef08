#pragma once
#include <string>

#include "library/catalogue/RewardEntries.h"

// The quest's title in the current language: the shipped quests' titles are translated into the
// seventeen languages of the text table (looked up by the authored English title); any other title
// is shown as authored.
std::string GetQuestTitle(const QuestInfo& quest);

#pragma once
#include <string>

// Captions of the lives panels in the seventeen languages of the text table (the current language,
// else English), read at the moment of the call. The dialog messages are StringDictionary's.
enum class LivesCaption {
    MoreLives,   // the more-lives panel's title
    NextLifeIn,  // before the countdown to the next life
    Watch,       // the rewarded-video button
};

std::string GetLivesCaption(LivesCaption caption);

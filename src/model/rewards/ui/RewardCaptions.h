#pragma once
#include <string>

// Captions of the reward panels (quests, daily rewards, lucky spin, shop, avatars, records) in the
// seventeen languages of the text table (the current language, else English), read at the moment of
// the call.
enum class RewardCaption {
    Quests,
    DailyRewards,
    Collect,
    CollectDouble,  // collect twice as much after a video
    LuckySpin,
    Spin,           // a spin for cash
    FreeSpin,       // a spin after a video
    FreeSpinsLeft,  // the line over the free spins left today
    Shop,
    Trails,
    Skins,
    Themes,
    Sounds,
    Equip,
    InUse,
    Avatars,
    ChangeName,
    Records,
    Total,
    NoRecords,
    Done,  // a collected quest
};

std::string GetRewardCaption(RewardCaption caption);

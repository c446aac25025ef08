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
    Day,   // a daily reward's day, "#" standing for its number
};

std::string GetRewardCaption(RewardCaption caption);

// The title of a daily reward's day ("Day 3") in the current language.
std::string GetDayCaption(int day);

// Every caption, in declaration order, for checks of the table.
inline constexpr RewardCaption kAllRewardCaptions[] = {
    RewardCaption::Quests,      RewardCaption::DailyRewards, RewardCaption::Collect, RewardCaption::CollectDouble,
    RewardCaption::LuckySpin,   RewardCaption::Spin,         RewardCaption::FreeSpin, RewardCaption::FreeSpinsLeft,
    RewardCaption::Shop,        RewardCaption::Trails,       RewardCaption::Skins,   RewardCaption::Themes,
    RewardCaption::Sounds,      RewardCaption::Equip,        RewardCaption::InUse,   RewardCaption::Avatars,
    RewardCaption::ChangeName,  RewardCaption::Records,      RewardCaption::Total,   RewardCaption::NoRecords,
    RewardCaption::Done,        RewardCaption::Day,
};

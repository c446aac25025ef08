#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The home screen's rules as plain functions: the rank title of the top bar and what the home panel
// asks and gives each time it is shown.
namespace home {

// Star thresholds of the rank titles and of the mode announcements and bonus lives.
inline constexpr int32_t kRankAmateurStars = 10;
inline constexpr int32_t kRankProfessionStars = 40;
inline constexpr int32_t kRankSuperStarStars = 70;
inline constexpr int32_t kRankTopStars = 110;
inline constexpr int32_t kPvpAnnounceStars = 20;
inline constexpr int32_t kLeagueAnnounceStars = 35;
inline constexpr int32_t kFirstBonusLifeStars = 9;
inline constexpr int32_t kSecondBonusLifeStars = 25;
inline constexpr int32_t kBonusLives = 5;

// The rank title for `stars` total stars; empty from 110 stars on.
std::string CheckRankName(int32_t stars);
// The next star threshold: 10, 40, 70, then every obtainable star (`allStars`), and 0 from 110 on.
int32_t CheckNextRankNum(int32_t stars, int32_t allStars);

// What the home panel reads from the stored settings and the session when it is shown.
struct StartupFacts {
    bool rated = false;           // the player went to rate the game
    int32_t finishSongCount = 0;  // songs finished so far
    int32_t rewardCount = 0;      // rating prompt stage: 0, 1 (after 3 songs) or 2 (after 10)
    int32_t totalStars = 0;
    bool pvpAnnounced = false;
    bool leagueAnnounced = false;
    bool firstBonusLifePending = true;
    bool secondBonusLifePending = true;
    int32_t firstPlayItem = 0;  // first rewards given so far: 0, 1 or 2
    bool tutorialAvailable = false;
};

// The messages the panel may show, in the order it shows them.
enum class StartupAlert {
    NewBattleMode,
    NewChampionsLeague,
    BonusLives,
    NewFingerTrail,  // the first reward: a locked finger trail
    NewTheme,        // the second: a locked theme
    TutorialOffer,
};

// Everything one show of the home panel does, in order. The stored writes are all made; the message
// dialog holds one message at a time, so of `alerts` only the last stays on screen (and only its OK
// action can run). While the tutorial is offered its offer is the only message, and the other
// messages' steps wait for a visit after it.
struct StartupPlan {
    bool openRatePanel = false;
    std::optional<int32_t> newRewardCount;  // the rating prompt stage to store
    bool announcePvp = false;               // store UNLOCK_PVP = 1
    bool announceLeague = false;            // store UNLOCK_CHAMPIONS_LEAGUE = 1
    bool giveFirstBonusLives = false;       // store BONUS_LIFE_6_STAR = 0 and add 5 lives
    bool giveSecondBonusLives = false;      // store BONUS_LIFE_20_STAR = 0 and add 5 lives
    std::optional<int32_t> newFirstPlayItem;
    bool offerTutorial = false;
    std::vector<StartupAlert> alerts;

    // The message that stays on screen, if any.
    std::optional<StartupAlert> GetShownAlert() const;
};

StartupPlan PlanStartup(const StartupFacts& facts);

}  // namespace home

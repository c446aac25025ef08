#pragma once
#include <cstdint>
#include <string>

// What the two buttons of the more-lives panel do, apart from the panel: the decision from the
// player's state, and the messages the dialog shows afterwards.

// Lives bought for cash, and lives given for one completed rewarded video.
inline constexpr int32_t kLivesForCash = 5;
inline constexpr int32_t kLivesForVideo = 2;
// The price of kLivesForCash lives when the scene sets no other.
inline constexpr int32_t kDefaultLivesPrice = 500;

enum class CashOffer {
    LivesFull,      // nothing is taken; the panel stays open
    NotEnoughCash,  // nothing is taken; the panel closes
    Bought,         // the price is taken and the lives added; the panel closes
};

// `livesFull`: the player already holds kLivesForCash lives or more.
CashOffer DecideCashOffer(bool livesFull, int32_t gold, int32_t price);

enum class VideoOffer {
    LivesFull,  // nothing happens
    ShowVideo,  // subscribe the reward, then show the video
    NoVideo,    // tell the player; the panel closes with the message
};

VideoOffer DecideVideoOffer(bool livesFull, bool videoReady);

// Dialog texts in the current language: "Buy Success + 5 Life !" and " + 2 Life !".
std::string GetCashBoughtMessage();
std::string GetVideoRewardMessage();

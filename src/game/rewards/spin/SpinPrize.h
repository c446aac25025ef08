#pragma once
#include <cstdint>
#include <span>

#include "chart/RandomSource.h"
#include "library/catalogue/RewardEntries.h"

class DataManager;
class EquipItemInfo;

// A lucky spin's prize, the same for the panel and the command line: settled when the spin starts
// (a new item is unlocked at once), paid when the prize card arrives.
namespace spin {

inline constexpr int32_t kSpinPrice = 300;         // cash for a paid spin
inline constexpr int32_t kFreeSpinsPerDay = 3;     // free spins after a rewarded video
inline constexpr int32_t kOverrideCash = 100;      // paid instead of an item already owned

enum class PrizeKind {
    Plain,     // the gift's cash and lives
    NewItem,   // a random item of the gift's kind, unlocked when drawn
    Override,  // that item was owned already: 100 cash instead of the gift's cash
};

struct Prize {
    size_t giftIndex = 0;
    const GiftSpinInfo* gift = nullptr;  // null only when the list is empty
    float rate = 0;                      // the draw
    PrizeKind kind = PrizeKind::Plain;
    const EquipItemInfo* item = nullptr;  // NewItem and Override
    int32_t cash = 0;
    int32_t lives = 0;
};

// Draws the gift (RandomIndexBox) and settles what it pays. A gift naming a kind with no equipment
// logs "Cann't find equipments with type :" and the type, and pays as a plain gift (its cash and
// lives). A new item is unlocked now.
Prize DrawPrize(std::span<const GiftSpinInfo> gifts, DataManager* data, RandomSource& random);

// Pays the prize's cash and lives (AddGold, AddLive of the session; without a session the cash goes
// to the stored settings and the lives are not added).
void PayPrize(const Prize& prize);

// Takes the price of a paid spin; false, taking nothing, when the cash is short.
bool TakeSpinPrice();

// Free spins: the count of today resets on a new local day (CheckDay); at most three a day.
void CheckDay();
bool CheckCountRewardSpinEachDay();
void CountFreeSpin();
int32_t GetFreeSpinsUsed();

}  // namespace spin

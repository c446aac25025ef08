/*
 * Handles a spin in two steps: DrawPrize settles the gift and unlocks a new item, and PayPrize
 * later pays the cash and lives recorded in the Prize. A paid spin is charged through
 * TakeSpinPrice, while free spins are limited by a stored daily count. CheckDay has to run before
 * that count is read, or the uses of an earlier day would still stand.
 */
#include "rewards/spin/SpinPrize.h"

#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/EquipmentQueries.h"
#include "rewards/RewardCash.h"
#include "rewards/days/RewardDay.h"
#include "rewards/spin/SpinDraw.h"

namespace spin {

Prize DrawPrize(std::span<const GiftSpinInfo> gifts, DataManager* data, RandomSource& random) {
    Prize prize;
    if (gifts.empty()) {
        engine::Log::Error("The lucky spin has no gifts");
        return prize;
    }
    prize.rate = DrawRate(random);
    prize.giftIndex = SelectGift(gifts, prize.rate);
    // Points into the caller's list, which must outlive the prize.
    prize.gift = &gifts[prize.giftIndex];
    // The plain result is filled in first, so each early return below leaves a prize that can be
    // paid.
    prize.cash = prize.gift->rewardCoin;
    prize.lives = prize.gift->rewardLife;
    if (prize.gift->nameType.empty() || !data)
        return prize;
    const EquipmentList items = data->GetEquipmentsByKeyType(prize.gift->nameType);
    if (items.empty()) {
        engine::Log::Error("Cann't find equipments with type :" + prize.gift->nameType);
        return prize;
    }
    prize.item = PickUniform(items, random);
    if (prize.item->IsUnlock()) {
        prize.kind = PrizeKind::Override;
        // Only the cash is replaced. A gift of 500 cash and 1 life whose item is already owned
        // pays 100 cash and still the life.
        prize.cash = kOverrideCash;
    } else {
        prize.kind = PrizeKind::NewItem;
        // The gift's own cash and lives stay in the prize beside the item. PayPrize does not deal
        // with items, so the unlock has to happen here.
        data->UnlockItemById(prize.item->id);
    }
    return prize;
}

void PayPrize(const Prize& prize) {
    if (GameManager* session = GameManager::GetInstance()) {
        session->AddGold(prize.cash);
        session->AddLive(prize.lives);
        return;
    }
    reward_cash::AddUnsaved(prize.cash);
    engine::PlayerPrefs::Save();
}

bool TakeSpinPrice() {
    // Exactly 300 is enough and leaves 0; 299 is refused.
    if (reward_cash::Get() < kSpinPrice)
        return false;
    reward_cash::AddUnsaved(-kSpinPrice);
    engine::PlayerPrefs::Save();
    return true;
}

void CheckDay() {
    const reward_day::LocalDate now = reward_day::Today();
    if (!reward_day::IsNewDay(engine::PlayerPrefs::GetInt(PrefsKey::LAST_LOGIN, reward_day::kNever), now))
        return;
    // The date and the zeroed count share one save. A stored date with the old count would keep
    // that count for the whole new day.
    engine::PlayerPrefs::SetInt(PrefsKey::LAST_LOGIN, reward_day::ToStoredDay(now));
    engine::PlayerPrefs::SetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY, 0);
    engine::PlayerPrefs::Save();
}

int32_t GetFreeSpinsUsed() {
    return engine::PlayerPrefs::GetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY, 0);
}

bool CheckCountRewardSpinEachDay() {
    // Counts of 0, 1 and 2 allow another free spin; 3 does not.
    return GetFreeSpinsUsed() < kFreeSpinsPerDay;
}

void CountFreeSpin() {
    // Neither the limit nor the day is checked here, so CheckDay and CheckCountRewardSpinEachDay
    // belong before this call.
    engine::PlayerPrefs::SetInt(PrefsKey::SPIN_VIDEO_REWARD_COUNT_PER_DAY, GetFreeSpinsUsed() + 1);
    engine::PlayerPrefs::Save();
}

}  // namespace spin

// Buying and equipping, and the daily cycle's payout: the price taken once, a doubled reward, the
// random items, and the cycle starting again after its last day.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/daily/DailyCycle.h"
#include "rewards/daily/DailyPayout.h"
#include "rewards/shop/ShopPurchase.h"

namespace {

// The tests set the stored gold or the local date, call the shop or daily functions, and read the
// balance and the unlocked or taken state back. MakeData comes first, because the items and
// entries are references into the catalogue that the fixture keeps alive.
class ShopTest : public rewards_test::RewardsFixture {};

TEST_F(ShopTest, BuyingTakesThePriceOnceUnlocksAndEquips) {
    DataManager& data = MakeData();
    const NodeItemInfo& skin = data.GetListSkinNode()[1];  // "Skin B", 500
    // One below the price of 500: the refusal must leave both the balance and the lock as they
    // were.
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 499);
    EXPECT_EQ(shop::BuyItem(skin, data), shop::BuyResult::NotEnoughCash);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 499);
    EXPECT_FALSE(skin.IsUnlock());
    EXPECT_FALSE(shop::EquipItem(skin, data));  // locked: nothing

    // 1200 - 500 leaves 700, still enough for a second purchase, so the later refusal can only
    // come from ownership and not from lack of cash.
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1200);
    EXPECT_EQ(shop::BuyItem(skin, data), shop::BuyResult::Bought);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 700);
    EXPECT_TRUE(skin.IsUnlock());
    EXPECT_EQ(data.GetNodeSkin(), &skin);

    EXPECT_EQ(shop::BuyItem(skin, data), shop::BuyResult::AlreadyOwned);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 700);

    // Price 0: owned without any stored flag, equipped by a tap.
    const NodeItemInfo& free = data.GetListSkinNode()[0];
    // Skin B is equipped at this point, so this also checks that equipping replaces the current
    // skin.
    EXPECT_TRUE(shop::EquipItem(free, data));
    EXPECT_EQ(data.GetNodeSkin(), &free);
}

class DailyPayoutTest : public rewards_test::RewardsFixture {};

TEST_F(DailyPayoutTest, ADoubledItemDayPaysTwiceTheCashAndUpToTwoItems) {
    DataManager& data = MakeData();
    const auto& entries = data.GetGameData().itemsLogin;
    const ItemLoginRewardInfo& day3 = entries[2];  // 300 with items
    ASSERT_TRUE(day3.haveItem);
    // The third argument multiplies the reward: 2 x 300 gives 600 gold, and two items are
    // expected. The same call also marks the entry and the day as taken, which the checks below
    // rely on.
    const daily::Payout payout = daily::PayDailyReward(entries, day3, 2, &data);
    EXPECT_EQ(payout.gold, 600);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 600);
    ASSERT_EQ(payout.items.size(), 2u);
    for (const EquipItemInfo* item : payout.items) EXPECT_TRUE(item->IsUnlock());
    EXPECT_TRUE(daily::IsTaked(day3));
    EXPECT_FALSE(daily::IsAvailableBonus());
    EXPECT_FALSE(payout.cycleRestarted);
}

TEST_F(DailyPayoutTest, TheCycleTakesOneEntryADayAndStartsAgainAfterTheLast) {
    DataManager& data = MakeData();
    const auto& entries = data.GetGameData().itemsLogin;
    int32_t gold = 0;
    for (int day = 1; day <= 7; ++day) {
        // Gives 12, 14, ... 24 January, each later than the last stored date, so every pass is a
        // new day.
        rewards_test::SetLocal(wall, 2027, 1, 10 + 2 * day);  // missed days do not break the cycle
        ASSERT_TRUE(daily::IsAvailableBonus()) << day;
        // Looked up before paying, since the payment marks the entry taken and so moves the due
        // one on.
        const ItemLoginRewardInfo* due = daily::FindDueEntry(entries);
        ASSERT_NE(due, nullptr);
        EXPECT_EQ(due->id, day);
        const daily::Payout payout = daily::PayDailyReward(entries, *due, 1, &data);
        // Day n pays 100 x n, so the seven days add up to 2800.
        gold += 100 * day;
        EXPECT_EQ(payout.cycleRestarted, day == 7);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), gold);
    // The seventh payout clears the taken marks of all entries, its own included, which makes the
    // first entry due again.
    for (const ItemLoginRewardInfo& entry : entries) EXPECT_FALSE(daily::IsTaked(entry)) << entry.id;
    EXPECT_EQ(daily::FindDueEntry(entries), &entries.front());
}

// Needs no fixture, as both texts come from the entry alone. The title follows the day field and
// not the id: id 1 with Day3 reads "Day 3".
TEST(DailyCycleTest, ANumberOfZeroOrLessShowsOne) {
    ItemLoginRewardInfo entry{1, DayInfo::Day3, 0, "", false};
    EXPECT_EQ(daily::GetNumberText(entry), "1");
    entry.number = -5;
    EXPECT_EQ(daily::GetNumberText(entry), "1");
    entry.number = 1500;
    EXPECT_EQ(daily::GetNumberText(entry), "1,500");
    EXPECT_EQ(daily::GetTitle(entry), "Day 3");
}

}  // namespace

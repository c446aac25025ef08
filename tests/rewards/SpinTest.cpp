// The lucky spin's draw and payout: the windows' edges, the fallback, items owned or new, a kind
// with no equipment, the price and the free spins of a day.
#include <gtest/gtest.h>

#include "RewardsFixture.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/spin/SpinDraw.h"
#include "rewards/spin/SpinPrize.h"

namespace {

using catalogue_test::MakeGift;
using catalogue_test::ScriptedRandom;
using rewards_test::Date;

TEST(SpinDrawTest, TheFirstWindowHoldingTheDrawWins) {
    const std::vector<GiftSpinInfo> gifts = {MakeGift("A", 0, 40), MakeGift("B", 40, 60), MakeGift("C", 60, 99)};
    struct Case {
        float r;
        size_t gift;
    };
    // 40 and 60 touch two windows: the first in list order wins.
    const Case cases[] = {{0.0f, 0}, {39.99f, 0}, {40.0f, 0}, {40.01f, 1}, {60.0f, 1}, {60.5f, 2}, {99.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(spin::SelectGift(gifts, c.r), c.gift);
    }
}

TEST(SpinDrawTest, ADrawNoWindowHoldsFallsBackToTheFirstGiftAndLogsIt) {
    const std::vector<GiftSpinInfo> gifts = {MakeGift("A", 10, 50), MakeGift("B", 50, 98)};
    engine::Log::ResetCounts();
    EXPECT_EQ(spin::SelectGift(gifts, 99.0f), 0u);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    EXPECT_NE(engine::Log::LastLine().find("Can't random item get first Item."), std::string::npos);
    EXPECT_EQ(spin::SelectGift(gifts, 5.0f), 0u);
    EXPECT_EQ(spin::SelectGift(gifts, 10.0f), 0u);  // inside the first window: no error
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(spin::FindGiftByRate(gifts, 99.0f).has_value());
}

TEST(SpinDrawTest, TheDrawReachesBothEnds) {
    ScriptedRandom low({0});
    ScriptedRandom high({1'000'000});
    EXPECT_EQ(spin::DrawRate(low), 0.0f);
    EXPECT_EQ(spin::DrawRate(high), 99.0f);
    ScriptedRandom middle({4250});
    EXPECT_FLOAT_EQ(spin::DrawRate(middle), 42.5f);
}

class SpinPrizeTest : public rewards_test::RewardsFixture {};

// Draws r = 50 (the avatar gift of the fixture's wheel), then the item at `pick` of that kind.
spin::Prize DrawAvatar(DataManager& data, int32_t pick) {
    ScriptedRandom random({5000, pick});
    return spin::DrawPrize(data.GetGameData().gifts, &data, random);
}

TEST_F(SpinPrizeTest, ANewItemIsUnlockedWhenDrawnAndAnOwnedOnePays100Instead) {
    DataManager& data = MakeData();
    const spin::Prize first = DrawAvatar(data, 2);  // Avatar C, locked
    ASSERT_EQ(first.kind, spin::PrizeKind::NewItem);
    EXPECT_EQ(first.item->title, "Avatar C");
    EXPECT_TRUE(first.item->IsUnlock());  // before any payout
    EXPECT_EQ(first.cash, 0);

    const spin::Prize again = DrawAvatar(data, 2);
    EXPECT_EQ(again.kind, spin::PrizeKind::Override);
    EXPECT_EQ(again.cash, spin::kOverrideCash);

    spin::PayPrize(again);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 100);
}

TEST_F(SpinPrizeTest, AGiftNamingAKindWithoutEquipmentPaysItsCashAndLogsTheDataError) {
    GameDataScriptable data = catalogue_test::MakeValidCatalogue();
    data.gifts = {MakeGift("Broken", 0, 99, "equipnothing")};
    data.gifts[0].rewardCoin = 250;
    DataManager& manager = MakeData(std::move(data));
    ScriptedRandom random({100});
    const spin::Prize prize = spin::DrawPrize(manager.GetGameData().gifts, &manager, random);
    EXPECT_EQ(prize.kind, spin::PrizeKind::Plain);
    EXPECT_EQ(prize.cash, 250);
    EXPECT_NE(engine::Log::LastLine().find("Cann't find equipments with type :equipnothing"), std::string::npos);
}

TEST_F(SpinPrizeTest, APaidSpinTakes300OnlyWhenTheCashCoversIt) {
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 299);
    EXPECT_FALSE(spin::TakeSpinPrice());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 299);
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 300);
    EXPECT_TRUE(spin::TakeSpinPrice());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD), 0);
}

TEST_F(SpinPrizeTest, ThreeFreeSpinsADayCountedAgainOnTheNextDateOnly) {
    rewards_test::SetLocal(wall, 2027, 1, 5);
    spin::CheckDay();
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(spin::CheckCountRewardSpinEachDay()) << i;
        spin::CountFreeSpin();
    }
    EXPECT_FALSE(spin::CheckCountRewardSpinEachDay());  // the third used them up
    spin::CheckDay();
    EXPECT_FALSE(spin::CheckCountRewardSpinEachDay());
    rewards_test::SetLocal(wall, 2027, 1, 4);  // set back: no new spins
    spin::CheckDay();
    EXPECT_FALSE(spin::CheckCountRewardSpinEachDay());
    rewards_test::SetLocal(wall, 2027, 2, 5);  // the same day of the next month is a new day
    spin::CheckDay();
    EXPECT_TRUE(spin::CheckCountRewardSpinEachDay());
    EXPECT_EQ(spin::GetFreeSpinsUsed(), 0);
}

}  // namespace

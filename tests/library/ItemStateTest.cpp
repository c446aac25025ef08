// Unlock and equip state of songs and items, kept in the stored settings under keys derived from
// each record.
#include <gtest/gtest.h>

#include "CatalogueFixture.h"
#include "core/PrefsKey.h"
#include "library/catalogue/EquipmentKinds.h"

namespace {

using catalogue_test::MakeItem;
using catalogue_test::MakeSong;

// Needs no manager or catalogue: the records read and write the settings themselves, which is why
// they can all be const.
class ItemStateTest : public catalogue_test::PrefsFixture {};

TEST_F(ItemStateTest, SongUnlockIsFreeAtPriceZeroElseTheStoredFlag) {
    const SongItemInfo free = MakeSong(12, SongLevel::Easy, 0);
    const SongItemInfo paid = MakeSong(13, SongLevel::Easy, 300);
    // A song's key is its bare id. The stored 0 shows that a price of zero wins over a flag that
    // says locked.
    store->SetInt("12", 0);
    EXPECT_TRUE(free.GetUnlock());
    EXPECT_FALSE(paid.GetUnlock());
    store->SetInt("13", 2);  // only 1 counts
    EXPECT_FALSE(paid.GetUnlock());

    paid.SetUnlock(true);
    EXPECT_EQ(store->GetInt("13"), 1);
    EXPECT_TRUE(paid.GetUnlock());
    paid.SetUnlock(false);
    EXPECT_EQ(store->GetInt("13"), 0);
    EXPECT_FALSE(paid.GetUnlock());
}

TEST_F(ItemStateTest, BuyingASongTakesItsPriceOnlyWhenTheGoldSuffices) {
    struct Case {
        int32_t gold;
        int32_t price;
        bool isActive;
        bool bought;
        int32_t goldAfter;
        int32_t flagAfter;  // -1: not stored
    };
    // The price is taken when gold is at least equal to it. `isActive` decides only the flag: in
    // the last case 500 - 300 leaves 200 and the call reports a purchase, yet the flag written is
    // 0.
    const Case cases[] = {
        {300, 300, true, true, 0, 1},  // exactly enough
        {1000, 300, true, true, 700, 1},
        {299, 300, true, false, 299, -1},  // one short: nothing changes
        {0, 300, true, false, 0, -1},
        {500, 300, false, true, 200, 0},  // the flag written is the one given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        // All cases use song 21, so a flag left by the case before would hide a missing write.
        store->DeleteAll();
        store->SetInt(PrefsKey::PLAYER_GOLD, c.gold);
        const SongItemInfo song = MakeSong(21, SongLevel::Normal, c.price);
        EXPECT_EQ(song.SetNCheckUnlock(c.isActive), c.bought);
        EXPECT_EQ(store->GetInt(PrefsKey::PLAYER_GOLD), c.goldAfter);
        // The default of -1 tells a flag that was never written from one written as 0.
        EXPECT_EQ(store->GetInt("21", -1), c.flagAfter);
    }
}

TEST_F(ItemStateTest, ItemUnlockIsFreeBelowOneElseTheStoredFlag) {
    struct Case {
        int32_t price;
        int32_t stored;  // under "equiptheme3"; -1: nothing stored
        bool unlocked;
    };
    // The border lies between 0 and 1. Prices of 0 and -5 are free whatever is stored, while from
    // 1 upwards only a stored 1 unlocks.
    const Case cases[] = {{0, -1, true}, {-5, 0, true},   {1, -1, false},
                          {1, 1, true},  {900, 0, false}, {900, 2, false}};
    for (const Case& c : cases) {
        store->DeleteAll();
        // For -1 the key stays absent, which is a different case from a stored 0.
        if (c.stored >= 0)
            store->SetInt("equiptheme3", c.stored);
        const ThemeInfo theme = MakeItem<ThemeInfo>(3, "Dusk", c.price);
        EXPECT_EQ(theme.IsUnlock(), c.unlocked) << c.price << " " << c.stored;
    }

    const FingerTrailShopInfo trail = MakeItem<FingerTrailShopInfo>(2, "Ember", 500);
    // Items put their kind's key before the id, so a trail and a theme with the same id keep
    // separate flags.
    EXPECT_EQ(trail.GetUnlockKey(), "equipfingertrail2");
    trail.SetUnlock(true);
    EXPECT_EQ(store->GetInt("equipfingertrail2"), 1);
    EXPECT_TRUE(trail.IsUnlock());
}

TEST_F(ItemStateTest, EquippingIsOneTitlePerKind) {
    const AvatarItemInfo a = MakeItem<AvatarItemInfo>(1, "Fox", 0);
    const AvatarItemInfo b = MakeItem<AvatarItemInfo>(2, "Owl", 0);
    const ThemeInfo theme = MakeItem<ThemeInfo>(3, "Fox", 0);  // same title, another kind
    EXPECT_FALSE(a.IsEquip());

    // Equipping writes the title under the one key of the kind. Equipping another avatar
    // overwrites it, which is what un-equips the first.
    a.SetEquip(true);
    EXPECT_EQ(store->GetString("equipavataritem"), "Fox");
    EXPECT_TRUE(a.IsEquip());
    // The title matches, but themes read their own key, where nothing is stored.
    EXPECT_FALSE(theme.IsEquip());

    b.SetEquip(true);
    EXPECT_FALSE(a.IsEquip());
    EXPECT_TRUE(b.IsEquip());

    b.SetEquip(false);  // un-equipping is done only by equipping another item
    EXPECT_TRUE(b.IsEquip());

    // A different id with the title now equipped counts as equipped too, so titles need to be
    // unique within a kind if only one item should show as equipped.
    const AvatarItemInfo twin = MakeItem<AvatarItemInfo>(9, "Owl", 0);
    EXPECT_TRUE(twin.IsEquip());  // titles are what is compared
}

TEST(NodeSkin, SpriteAndBreakEffectByDirection) {
    NodeItemInfo skin;
    skin.SprNodeAll = "all";
    skin.SprNodeRight = "right";
    skin.SprNodeUpRight = "upright";
    skin.FxHorizontal = "h";
    skin.FxVertical = "v";
    skin.FxCrossUpLeft = "xl";
    skin.FxCrossUpRight = "xr";
    struct Case {
        TypeDirection direction;
        const char* sprite;  // nullptr: none
        const char* fx;
    };
    // Opposite directions share both results because they lie on one axis: UpRight and DownLeft
    // use "xr", UpLeft and DownRight "xl". The four straight directions share one sprite and
    // differ only in the effect. All has its own sprite but borrows the "xl" effect.
    const Case cases[] = {
        {TypeDirection::Up, "right", "v"},         {TypeDirection::Down, "right", "v"},
        {TypeDirection::Left, "right", "h"},       {TypeDirection::Right, "right", "h"},
        {TypeDirection::UpRight, "upright", "xr"}, {TypeDirection::DownLeft, "upright", "xr"},
        {TypeDirection::UpLeft, "upright", "xl"},  {TypeDirection::DownRight, "upright", "xl"},
        {TypeDirection::All, "all", "xl"},         {TypeDirection::Bomb, nullptr, nullptr},
        {TypeDirection::None, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(GetName(c.direction));
        const std::string* sprite = skin.GetNodeSprite(c.direction);
        const std::string* fx = skin.GetBreakFx(c.direction);
        if (c.sprite) {
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(*sprite, c.sprite);
            ASSERT_NE(fx, nullptr);
            EXPECT_EQ(*fx, c.fx);
        } else {
            // Absence is a null pointer and not an empty name, so callers must test the pointer
            // before using it.
            EXPECT_EQ(sprite, nullptr);
            EXPECT_EQ(fx, nullptr);
        }
    }
}

}  // namespace

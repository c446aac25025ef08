#pragma once
// A small catalogue that keeps every rule, and a fixture with stored settings in memory, for the
// catalogue tests.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "chart/RandomSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/GameDataScriptable.h"

namespace catalogue_test {

inline SongItemInfo MakeSong(int32_t id, SongLevel level, int32_t price = 0,
                             UnlockType type = UnlockType::Gold) {
    SongItemInfo song;
    song.id = id;
    song.title = "Song " + std::to_string(id) + ".mp3";
    song.genal = MusicGenal::Rock;
    song.infoUnlock = {type, price};
    song.songInfo.fileName = "song_" + std::to_string(id) + ".mp3";
    song.songInfo.ModeDifficult = level;
    song.songInfo.txtAssetSignNode = "Song " + std::to_string(id) + ",test,120,150,";
    return song;
}

template <class Item>
Item MakeItem(int32_t id, std::string title, int32_t price) {
    Item item;
    item.id = id;
    item.title = std::move(title);
    item.price = price;
    item.icon = "icon_" + std::to_string(id);
    return item;
}

inline GiftSpinInfo MakeGift(std::string name, float start, float end, std::string kind = "") {
    GiftSpinInfo gift;
    gift.nameGift = std::move(name);
    gift.icon = "gift";
    gift.rewardCoin = kind.empty() ? 100 : 0;
    gift.startRate = start;
    gift.endRate = end;
    gift.nameType = std::move(kind);
    return gift;
}

// Two songs of each difficulty, three items of every kind (entry 0 free; avatar 1 free too), quests
// of every type, a week of daily rewards and a wheel of four gifts.
inline GameDataScriptable MakeValidCatalogue() {
    GameDataScriptable data;
    data.ListSong = {MakeSong(1, SongLevel::Easy),
                     MakeSong(2, SongLevel::Easy, 300),
                     MakeSong(3, SongLevel::Normal, 500, UnlockType::Video),
                     MakeSong(4, SongLevel::Normal),
                     MakeSong(5, SongLevel::Hard, 800),
                     MakeSong(6, SongLevel::Hard, 800, UnlockType::Video),
                     MakeSong(7, SongLevel::Legend, 1000),
                     MakeSong(8, SongLevel::Legend, 1000)};
    data.fingerTrails = {MakeItem<FingerTrailShopInfo>(11, "Trail A", 0),
                         MakeItem<FingerTrailShopInfo>(12, "Trail B", 500),
                         MakeItem<FingerTrailShopInfo>(13, "Trail C", 900)};
    data.themes = {MakeItem<ThemeInfo>(21, "Theme A", 0), MakeItem<ThemeInfo>(22, "Theme B", 500),
                   MakeItem<ThemeInfo>(23, "Theme C", 900)};
    data.slashs = {MakeItem<SlashSoundInfo>(31, "Slash A", 0), MakeItem<SlashSoundInfo>(32, "Slash B", 500),
                   MakeItem<SlashSoundInfo>(33, "Slash C", 900)};
    data.avatars = {MakeItem<AvatarItemInfo>(41, "Avatar A", 0), MakeItem<AvatarItemInfo>(42, "Avatar B", 0),
                    MakeItem<AvatarItemInfo>(43, "Avatar C", 500),
                    MakeItem<AvatarItemInfo>(44, "Avatar D", 900)};
    data.nodesSkin = {MakeItem<NodeItemInfo>(51, "Skin A", 0), MakeItem<NodeItemInfo>(52, "Skin B", 500),
                      MakeItem<NodeItemInfo>(53, "Skin C", 900)};
    for (int32_t type = 0; type <= 7; ++type) {
        QuestInfo quest;
        quest.id = type + 1;
        quest.title = "Quest " + std::to_string(type);
        quest.Type = static_cast<QuestType>(type);
        quest.ActionCount = 10;
        quest.GoldReward = 100;
        quest.idItem = type == 0 ? 41 : 0;  // an item that every broken case keeps
        data.quests.push_back(quest);
    }
    for (int32_t day = 1; day <= 7; ++day)
        data.itemsLogin.push_back({day, static_cast<DayInfo>(day), 100 * day, "daily", day % 3 == 0});
    data.gifts = {MakeGift("Coins", 0, 40), MakeGift("Avatar", 40, 60, "equipavataritem"),
                  MakeGift("Theme", 60, 80, "equiptheme"), MakeGift("Jackpot", 80, 99)};
    return data;
}

// Stored settings in memory for each test, attached to the PlayerPrefs facade.
class PrefsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        ASSERT_NE(store, nullptr);
        previous = engine::PlayerPrefs::SetStore(store.get());
    }
    void TearDown() override { engine::PlayerPrefs::SetStore(previous); }

    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
};

// Hands out the given numbers in turn (then repeats the last), each clamped to the asked range, so a
// test can pick the draw r and then the index of the pick.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int32_t> values) : values_(std::move(values)) {}
    int32_t Range(int32_t minInclusive, int32_t maxInclusive) override {
        ranges.emplace_back(minInclusive, maxInclusive);
        const int32_t value = values_.empty() ? minInclusive : values_[std::min(next_++, values_.size() - 1)];
        return std::clamp(value, minInclusive, std::max(minInclusive, maxInclusive));
    }
    std::vector<std::pair<int32_t, int32_t>> ranges;  // every range asked for, in order

private:
    std::vector<int32_t> values_;
    size_t next_ = 0;
};

}  // namespace catalogue_test

// The economy from a fresh data folder, driven by taps: the daily reward, a paid spin, a node skin
// bought and worn, a song played to its end (the autoplay's fingers), and a quest it finished,
// collected. The stored cash, lives, items and counters must be what the game's rules say.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HomeRig.h"
#include "app/autoplay/AutoplayFingers.h"
#include "chart/NoteController.h"
#include "chart/RandomSource.h"
#include "chart/analyser/AudioAnalyser.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Button.h"
#include "library/catalogue/DataManager.h"
#include "library/home/MusicMapUIPanel.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/MusicListUI.h"
#include "play/Health.h"
#include "rewards/quests/ItemQuestUI.h"
#include "rewards/quests/QuestRules.h"
#include "rewards/shop/ShopCashItemUI.h"
#include "rewards/shop/ShopUIPanel.h"
#include "rewards/spin/SpinUI.h"
#include "text/StringDictionary.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

constexpr int32_t kStartCash = 3000;
constexpr int32_t kSkinId = 502;  // "Paper Lantern", 1500
constexpr int32_t kSongId = 12;   // "Ultimate run": free, Easy, 77 s
constexpr int32_t kComboQuest = 1;  // "Warm-up Streak": a combo of 30, 200 cash
constexpr uint64_t kPlainGiftSeed = 11;  // draws 32.69: "Coin Pouch", 250 cash

int32_t Cash() {
    return PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
}

template <class Row, class Match>
Row* FindShown(HomeRig& rig, Match match) {
    for (const auto& object : rig.Runtime().GetEngine().GetObjects())
        if (object->IsActiveInHierarchy() && !object->IsDestroying())
            if (Row* row = object->GetComponent<Row>(); row && match(*row))
                return row;
    return nullptr;
}

ItemSongUI* EntryOf(int32_t id) {
    auto* list = dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
    if (list == nullptr)
        return nullptr;
    for (ItemSongUI* entry : list->list)
        if (entry->info && entry->info->id == id)
            return entry;
    return nullptr;
}

// Plays the song that is starting to its end with the autoplay's fingers.
bool PlayToTheEnd(HomeRig& rig) {
    bool songEnded = false;
    engine::GameObject* watcher = engine::GameObject::Create("watcher");
    engine::DontDestroyOnLoad(watcher);
    GameEventManager::SongEndedEvent.AddListener(watcher, [&] { songEnded = true; });
    app::AutoplayFingers player(rig.Fingers(), {});
    engine::Engine& engine = rig.Runtime().GetEngine();
    const bool ended = rig.FramesUntil(
        [&] {
            if (songEnded)
                return true;
            NoteController* conductor = NoteController::GetInstance();
            const bool loaded = conductor && conductor->analyser && conductor->analyser->IsLoaded();
            if (!loaded) {
                engine.StepFrames(rig.Clock(), 1, 0.0);
                return false;
            }
            const IngameManager* playfield = IngameManager::GetInstance();
            const AnalysisClock* heard = playfield ? playfield->GetAnalysisClock() : nullptr;
            if (const engine::Camera* camera = engine::Camera::GetMain(); camera && heard)
                player.BeforeFrame(heard->GetCurrentFrame(), engine, *camera);
            return false;
        },
        testkit::kFrameSeconds);
    rig.Fingers().ReleaseAll();
    engine::Destroy(watcher);
    return ended;
}

TEST(RewardsFlow, DailySpinBuyEquipPlayAndCollectAQuest) {
    HomeRig rig(
        [] {
            PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
            PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, kStartCash);
            PlayerPrefs::Save();
        },
        /*withVideo=*/false);
    GameManager* session = GameManager::GetInstance();
    ASSERT_NE(session, nullptr);
    ASSERT_FALSE(rig.IsAlertShown()) << rig.AlertText();
    ASSERT_TRUE(session->IsAvailableReward());

    // The daily reward: the first day's 100.
    ASSERT_TRUE(rig.Tap("DailyGift"));
    rig.Seconds(0.6);
    ASSERT_TRUE(rig.Tap("Collect"));
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_104() + "100"), std::string::npos) << rig.AlertText();
    ASSERT_TRUE(rig.AnswerAlert());
    EXPECT_EQ(Cash(), kStartCash + 100);
    EXPECT_FALSE(session->IsAvailableReward());
    EXPECT_EQ(PlayerPrefs::GetInt(DailyRewardTakedKey(1), 0), 1);

    // One paid spin; the prize is paid when its card arrives.
    ASSERT_TRUE(rig.Tap("Spin"));
    rig.Seconds(0.6);
    auto* spin = FindShown<SpinUI>(rig, [](const SpinUI&) { return true; });
    ASSERT_NE(spin, nullptr);
    spin->SetRandomSource(std::make_unique<SeededRandom>(kPlainGiftSeed));
    ASSERT_TRUE(rig.Tap("SpinGold"));
    EXPECT_TRUE(spin->isSpinning);
    EXPECT_EQ(Cash(), kStartCash + 100 - 300);
    rig.Seconds(1.5);
    EXPECT_TRUE(spin->isSpinning);  // the prize card is still on its way
    EXPECT_EQ(Cash(), kStartCash + 100 - 300);
    rig.Seconds(1.5);
    EXPECT_FALSE(spin->isSpinning);
    ASSERT_TRUE(spin->GetLastPrize());
    EXPECT_EQ(spin->GetLastPrize()->gift->nameGift, "Coin Pouch");
    const int32_t afterSpin = kStartCash + 100 - 300 + 250;
    EXPECT_EQ(Cash(), afterSpin);
    ASSERT_TRUE(rig.Tap("Close", &spin->GetGameObject()));
    rig.Seconds(0.3);

    // The shop: the node skins' tab, buy the lantern (worn at once), wear the prism, then the lantern.
    ASSERT_TRUE(rig.Tap("Shop"));
    rig.Seconds(0.6);
    ASSERT_TRUE(rig.Tap("TabSkins"));
    rig.Frames(2);
    auto rowOf = [&](int32_t id) {
        return FindShown<ShopCashItemUI>(rig, [id](const ShopCashItemUI& row) { return row.info && row.info->id == id; });
    };
    ASSERT_NE(rowOf(kSkinId), nullptr);
    ASSERT_TRUE(rig.Tap("Buy", &rowOf(kSkinId)->GetGameObject()));
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_108()), std::string::npos) << rig.AlertText();
    ASSERT_TRUE(rig.AnswerAlert());
    DataManager* data = DataManager::GetInstance();
    EXPECT_EQ(Cash(), afterSpin - 1500);
    EXPECT_EQ(data->GetNodeSkin()->id, kSkinId);
    EXPECT_FALSE(rowOf(kSkinId)->btnBuy->GetGameObject().IsActiveSelf());  // bought once: no more buy button
    ASSERT_TRUE(rig.Tap("Equip", &rowOf(501)->GetGameObject()));
    EXPECT_EQ(data->GetNodeSkin()->id, 501);
    ASSERT_TRUE(rig.Tap("Equip", &rowOf(kSkinId)->GetGameObject()));
    EXPECT_EQ(data->GetNodeSkin()->id, kSkinId);
    EXPECT_TRUE(rowOf(kSkinId)->btnUsed->IsActiveSelf());
    EXPECT_EQ(Cash(), afterSpin - 1500);
    auto* shop = FindShown<ShopUIPanel>(rig, [](const ShopUIPanel&) { return true; });
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(rig.Tap("Close", &shop->GetGameObject()));
    rig.Seconds(0.3);

    // A song to its end: the free Easy song, downloaded then played for a life.
    ASSERT_FALSE(session->QuestFinishCount() > 0);
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(1.5);
    ItemSongUI* entry = EntryOf(kSongId);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(rig.Tap(entry->info->IsDownloaded() ? "Play" : "Download", &entry->GetGameObject()));
    ASSERT_TRUE(rig.FramesUntil([&] { return NoteController::GetInstance() != nullptr; }));
    ASSERT_TRUE(PlayToTheEnd(rig));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0), 1);
    EXPECT_GE(PlayerPrefs::GetInt(PrefsKey::COMBO_MAX, 0), 30);
    EXPECT_GT(PlayerPrefs::GetInt(PrefsKey::SLIDE_SUCCESS_COUNT, 0), 30);
    EXPECT_GT(PlayerPrefs::GetInt(PrefsKey::POINT_MAX, 0), 0);

    // Home, through the result's home button.
    ASSERT_TRUE(rig.FramesUntil([&] { return rig.FindAnywhere("EndGameUI") != nullptr; }));
    rig.Seconds(3.0);
    engine::GameObject* result = rig.FindAnywhere("EndGameUI");
    ASSERT_NE(result, nullptr);
    ASSERT_TRUE(rig.Tap(HomeRig::Find("Home", result)));
    engine::Engine& engine = rig.Runtime().GetEngine();
    ASSERT_TRUE(rig.FramesUntil([&] {
        return engine.GetSceneManager().GetActiveScene().GetName() == "Home" && MusicMapUIPanel::GetInstance() &&
               MusicMapUIPanel::GetInstance()->IsShown();
    }));
    rig.Seconds(1.0);
    EXPECT_EQ(session->PlayerLive->GetLive(), 4);
    // The finished-song count now gives the first song's reward: a finger trail, offered with OK.
    if (rig.IsAlertShown()) {
        const std::string offer = rig.AlertText();
        ASSERT_TRUE(rig.AnswerAlert());
        EXPECT_NE(offer.find("New Item: " + data->GetFingerTrail()->title), std::string::npos)
            << "the offer names the trail it gives: " << offer;
    }
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FIRST_PLAY_ITEM, 0), 1);

    // The quest the play finished: its mark is on, and its collect pays once.
    const QuestInfo* quest = nullptr;
    for (const QuestInfo& each : data->GetGameData().quests)
        if (each.id == kComboQuest)
            quest = &each;
    ASSERT_NE(quest, nullptr);
    ASSERT_TRUE(quests::IsCollectable(*quest));
    EXPECT_GT(session->QuestFinishCount(), 0);
    EXPECT_TRUE(HomeRig::Find("Mark", HomeRig::Find("Quests")) != nullptr);
    const int32_t beforeQuest = Cash();
    ASSERT_TRUE(rig.Tap("Quests"));
    rig.Seconds(0.6);
    auto* row = FindShown<ItemQuestUI>(rig, [](const ItemQuestUI& each) { return each.info.id == kComboQuest; });
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(rig.Tap("Collect", &row->GetGameObject()));
    EXPECT_NE(rig.AlertText().find("200"), std::string::npos) << rig.AlertText();
    ASSERT_TRUE(rig.AnswerAlert());
    EXPECT_EQ(Cash(), beforeQuest + 200);
    EXPECT_EQ(PlayerPrefs::GetInt(QuestTakedKey(kComboQuest), 0), 1);
    EXPECT_FALSE(row->btnCollect->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(row->imgTaked->IsActiveSelf());
    EXPECT_EQ(data->GetNodeSkin()->id, kSkinId);
}

}  // namespace

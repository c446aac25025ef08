// A player's first round trip, headless and driven by taps: home → song list → unlock a gold song →
// its download → the play (the autoplay's fingers) → the result → home. The stored cash, lives,
// stars and best points must be what the game's rules say.
#include <gtest/gtest.h>

#include <string>

#include "HomeRig.h"
#include "app/autoplay/AutoplayFingers.h"
#include "chart/NoteController.h"
#include "chart/analyser/AudioAnalyser.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/physics/Camera.h"
#include "engine/ui/Text.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/home/MusicMapUIPanel.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/MusicListUI.h"
#include "play/Health.h"
#include "text/StringDictionary.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

constexpr int32_t kSongId = 25;  // "Say What": Gold, 300, Easy, 91 s
constexpr int32_t kPrice = 300;
constexpr int32_t kStartGold = 500;

ItemSongUI* EntryOf(int32_t id) {
    auto* list =
        dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
    if (list == nullptr)
        return nullptr;
    for (ItemSongUI* entry : list->list)
        if (entry->info && entry->info->id == id)
            return entry;
    return nullptr;
}

TEST(HomeFlow, UnlockDownloadPlayAndComeHome) {
    // A fresh data folder; the player skipped the tutorial and has some cash to spend.
    HomeRig rig(
        [] {
            PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
            PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, kStartGold);
            PlayerPrefs::Save();
        },
        /*withVideo=*/false);
    GameManager* session = GameManager::GetInstance();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->PlayerLive->GetLive(), 5);
    ASSERT_FALSE(rig.IsAlertShown()) << rig.AlertText();

    bool songEnded = false;
    engine::GameObject* watcher = engine::GameObject::Create("watcher");
    engine::DontDestroyOnLoad(watcher);
    GameEventManager::SongEndedEvent.AddListener(watcher, [&] { songEnded = true; });

    // Home → the song list.
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(1.5);
    ItemSongUI* entry = EntryOf(kSongId);
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->info->GetUnlock());
    ASSERT_FALSE(entry->info->IsDownloaded());
    EXPECT_TRUE(entry->btnUnlockGold->IsActiveSelf());
    EXPECT_FALSE(entry->btnPlay->IsActiveSelf());

    // It is further down the list: the player scrolls to it.
    rig.Drag({800, 150}, {800, 450});
    rig.Seconds(1.5);

    // Unlock with gold: the price is asked first.
    ASSERT_TRUE(rig.Tap("UnlockGold", &entry->GetGameObject()));
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_101() + std::to_string(kPrice)),
              std::string::npos)
        << rig.AlertText();
    ASSERT_TRUE(rig.AnswerAlert(true));
    EXPECT_TRUE(entry->info->GetUnlock());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), kStartGold - kPrice);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::ID_NEW_UNLOCK_SONG, 0), kSongId);

    // The unlock started the download, with live progress; its end starts the song, taking a life.
    EXPECT_TRUE(entry->IsDownloading());
    // Read before any frame passes: a local transfer may finish on its thread within the first one.
    std::vector<std::string> progress{entry->txtProgressDownload->text};
    ASSERT_TRUE(rig.FramesUntil([&] {
        if (progress.empty() || progress.back() != entry->txtProgressDownload->text)
            progress.push_back(entry->txtProgressDownload->text);
        return entry->info->IsDownloaded() && !entry->IsDownloading();
    }));
    // A local transfer can finish within the very frame of the tap, so the first text read may
    // already be the last: the texts are percentages that only rise.
    for (size_t i = 0; i < progress.size(); ++i) {
        ASSERT_FALSE(progress[i].empty());
        EXPECT_EQ(progress[i].back(), '%') << progress[i];
        if (i > 0) {
            EXPECT_LT(std::stoi(progress[i - 1]), std::stoi(progress[i]));
        }
    }
    // The song starts a second later, taking its life once the audio is loaded; then the scene changes.
    ASSERT_TRUE(rig.FramesUntil([&] { return NoteController::GetInstance() != nullptr; }));
    EXPECT_EQ(session->PlayerLive->GetLive(), 4);
    EXPECT_EQ(session->gameType, ModePlay::Normal);
    EXPECT_FALSE(session->IsEndless);

    // The play, as the autoplay plays it: frames without time while the song is analysed.
    app::AutoplayFingers player(rig.Fingers(), {});
    engine::Engine& engine = rig.Runtime().GetEngine();
    ASSERT_TRUE(rig.FramesUntil(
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
        testkit::kFrameSeconds));
    rig.Fingers().ReleaseAll();
    const int32_t points = session->pointHandle->GetPoint();
    const int32_t stars = session->starHandle->GetStarCount();
    EXPECT_GT(points, 0);
    EXPECT_EQ(stars, 3);  // the autoplay cuts every node Perfect

    // The session settled the play into the profile at once.
    EXPECT_EQ(PlayerPrefs::GetInt(SongAchievementPointKey(kSongId), 0), points);
    EXPECT_EQ(PlayerPrefs::GetInt(SongAchievementStarKey(kSongId), 0), stars);
    EXPECT_EQ(session->PlayerLive->GetLive(), 4);

    // The result, then home.
    ASSERT_TRUE(rig.FramesUntil([&] { return rig.FindAnywhere("EndGameUI") != nullptr; }));
    rig.Seconds(3.0);
    engine::GameObject* result = rig.FindAnywhere("EndGameUI");
    ASSERT_NE(result, nullptr);
    engine::GameObject* home = nullptr;
    std::function<engine::GameObject*(engine::GameObject*)> findHome = [&](engine::GameObject* under) {
        if (under->GetName() == "Home" && under->IsActiveInHierarchy())
            return under;
        for (engine::Transform* child : under->GetTransform().GetChildren())
            if (engine::GameObject* found = findHome(&child->GetGameObject()))
                return found;
        return static_cast<engine::GameObject*>(nullptr);
    };
    home = findHome(result);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(rig.Tap(home));
    ASSERT_TRUE(rig.FramesUntil([&] {
        return engine.GetSceneManager().GetActiveScene().GetName() == "Home" &&
               MusicMapUIPanel::GetInstance() && MusicMapUIPanel::GetInstance()->IsShown();
    }));
    rig.Seconds(1.0);

    // Home again, as the rules say: cash spent once (the play's gift cash on top), one life gone,
    // the song's best points and stars kept, and the song counted as finished (the first song's
    // reward is then offered).
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0), 1);
    EXPECT_GE(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), kStartGold - kPrice);
    EXPECT_EQ(PlayerPrefs::GetInt(SongAchievementPointKey(kSongId), 0), points);
    EXPECT_EQ(PlayerPrefs::GetInt(SongAchievementStarKey(kSongId), 0), 3);
    EXPECT_EQ(session->playerInfo->GetTotalStar(), 3);
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), 4);

    // The first three-star result unlocked a further song; the song list opens on it.
    if (rig.IsAlertShown())
        rig.AnswerAlert();
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(0.5);
    auto* list =
        dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
    ASSERT_NE(list, nullptr);
    const int32_t collected = PlayerPrefs::GetInt(PrefsKey::ID_NEW_UNLOCK_SONG, 0);
    EXPECT_NE(collected, kSongId);
    ASSERT_NE(EntryOf(collected), nullptr);
    EXPECT_TRUE(EntryOf(collected)->info->GetUnlock());
    EXPECT_EQ(list->rtSnapSong, EntryOf(collected));
    EXPECT_GT(list->tfParent->GetComponent<engine::ui::RectTransform>()->layout.anchoredPosition.y, 0.0f);
    engine::Destroy(watcher);
}

}  // namespace

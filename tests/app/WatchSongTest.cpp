// Watching an own song from the level chooser: the scripted fingers cut it on screen, the player's
// lives and stored progress stay as they were, and pause or the back key ends it.
#include <gtest/gtest.h>

#include "HomeRig.h"
#include "app/autoplay/WatchedPlay.h"
#include "chart/NoteController.h"
#include "chart/analyser/AudioAnalyser.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/BackKey.h"
#include "library/import/HandleJson.h"
#include "library/import/ImportOutcome.h"
#include "library/songlist/MusicListUI.h"
#include "platform/audio/ClipWriter.h"
#include "play/Health.h"
#include "play/hud/GameUI.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

std::string ActiveScene() { return engine::Engine::Current().GetSceneManager().GetActiveScene().GetName(); }

// The list is taken by value, which makes it a snapshot that later writes to the store do not
// alter.
std::vector<engine::PrefsEntry> StoredValues() { return PlayerPrefs::GetStore()->List(); }

class WatchSong : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path song = music_.Path() / "clicks.wav";
        ASSERT_EQ(platform::WriteClip(testkit::Clicks(14.0, 0.5, 7), song, platform::ClipFormat::Wav16), "");
        url_ = MakeLocalSongUrl(GetAbsoluteSongPath(song));
        rig_ = std::make_unique<HomeRig>([this] {
            PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
            // The url is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
            // The 12 points are what the last test expects to find unchanged.
            PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE,
                                   R"([{"title":"Clicks","url":")" + url_ + R"(","point":12,"star":1}])");
        });
    }
    void TearDown() override {
        // The rig is torn down first, while the song's folder still exists. listLocal is static
        // and outlives the fixture, so it is emptied to keep this song out of the next test.
        rig_.reset();
        HandleJson::listLocal.clear();
    }

    // From the home panel to the first cuts of a watched play at the Normal level.
    void StartWatching() {
        HomeRig& rig = *rig_;
        ASSERT_TRUE(rig.Tap("HomePlay"));
        rig.Seconds(0.5);
        ASSERT_TRUE(rig.Tap("TabIAMy music"));
        rig.Seconds(0.5);
        // The cast yields null both for a missing panel and for one of another type, so the check
        // below covers both.
        MusicListUI* list = dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
        ASSERT_NE(list, nullptr);
        // Only one local song was seeded, so the first child is its row; the tap is then limited
        // to that row's own Play button.
        engine::GameObject* own = &list->tfParent2->GetTransform().GetChild(0)->GetGameObject();
        ASSERT_TRUE(rig.Tap("Play", own));
        engine::GameObject* chooser = HomeRig::Find("SelectorCustomLevel");
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(rig.Tap("Watch", chooser));
        ASSERT_NE(HomeRig::Find("WatchLevel", chooser), nullptr);
        // Lives and stored values are recorded just before the level is tapped. Anything the home
        // screens stored on the way here is already included and cannot be mistaken for an effect
        // of the watched play.
        lives_ = GameManager::GetInstance()->PlayerLive->GetLive();
        stored_ = StoredValues();
        ASSERT_TRUE(rig.Tap("Normal", chooser));
        // The wait ends once the song is analysed, which may be before any wave is cut; tests that
        // need cuts wait for them separately.
        ASSERT_TRUE(rig.FramesUntil([] {
            NoteController* conductor = NoteController::GetInstance();
            return conductor && conductor->analyser && conductor->analyser->IsLoaded();
        }));
        ASSERT_TRUE(GameManager::GetInstance()->IsWatching());
        ASSERT_NE(engine::Engine::Current().FindObjectOfType<app::WatchedPlay>(), nullptr);
    }

    int32_t Cuts() const {
        const GameManager* session = GameManager::GetInstance();
        return session->countPerfect + session->countGreat;
    }

    testkit::TempFolder music_;
    std::string url_;
    std::unique_ptr<HomeRig> rig_;
    int32_t lives_ = 0;
    std::vector<engine::PrefsEntry> stored_;
};

// The stored values but the equipment: a fresh profile stores its default equipment the first time a
// scene asks for it (the play scene does), watched or not.
bool SameValues(const std::vector<engine::PrefsEntry>& a, const std::vector<engine::PrefsEntry>& b,
                std::string& difference) {
    std::map<std::string, engine::PrefsValue> before, after;
    // rfind with position 0 is a prefix test, so every key that starts with "equip" is skipped, on
    // both sides alike.
    for (const auto& e : a)
        if (e.key.rfind("equip", 0) != 0) before[e.key] = e.value;
    for (const auto& e : b)
        if (e.key.rfind("equip", 0) != 0) after[e.key] = e.value;
    // This pass finds added and changed keys, the next one removed keys. The count check comes
    // first, so before[key] is read only for keys that exist and inserts nothing.
    for (const auto& [key, value] : after)
        if (!before.count(key) || before[key] != value)
            difference += key + " ";
    for (const auto& [key, value] : before)
        if (!after.count(key))
            difference += key + " (gone) ";
    // Differences are appended and the string is not cleared here, so the caller has to pass it in
    // empty.
    return difference.empty();
}

TEST_F(WatchSong, TheScriptedFingersCutItWhileNoLifeIsSpentAndTheBackKeyStopsIt) {
    StartWatching();
    HomeRig& rig = *rig_;
    ASSERT_TRUE(rig.FramesUntil([this] { return Cuts() >= 2; }));
    rig.SavePicture("tarvelle-watch-early");
    const int32_t early = Cuts();
    // Three more cuts on top of the first two show that the fingers keep playing, not just that
    // they started.
    ASSERT_TRUE(rig.FramesUntil([&] { return Cuts() >= early + 3; }));
    rig.SavePicture("tarvelle-watch-later");
    EXPECT_EQ(GameManager::GetInstance()->countMiss, 0);
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), lives_);
    const GameUI* hud = engine::Engine::Current().FindObjectOfType<GameUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->goStarUnlock->IsActiveSelf()) << "a watched play unlocks nothing";

    engine::ui::BackKey::Get().Press();
    ASSERT_TRUE(rig.FramesUntil([] { return ActiveScene() == "Home"; }));
    rig.Seconds(0.5);
    // Leaving in the middle of a song must not leave the game paused or slowed on the home screen.
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), lives_);
    std::string difference;
    EXPECT_TRUE(SameValues(stored_, StoredValues(), difference)) << "stored: " << difference;
    // The rig's own touch source must be installed again, or later taps would not reach the game.
    EXPECT_EQ(engine::TouchInput::Get().GetSource(), &rig.Fingers()) << "the player's fingers are back";
}

TEST_F(WatchSong, AWatchedSongThatEndsGoesHomeAndStoresNothing) {
    StartWatching();
    HomeRig& rig = *rig_;
    ASSERT_TRUE(rig.FramesUntil([] { return ActiveScene() == "Home"; }));
    // The lower bound keeps the next check meaningful: with no nodes at all, zero cuts would equal
    // zero waves.
    EXPECT_GE(GameManager::GetInstance()->totalNode, 6);
    EXPECT_EQ(Cuts(), GameManager::GetInstance()->totalNode) << "every wave cut";
    EXPECT_EQ(GameManager::GetInstance()->countMiss, 0);
    rig.Seconds(0.5);
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), lives_);
    std::string difference;
    EXPECT_TRUE(SameValues(stored_, StoredValues(), difference)) << "stored: " << difference;
    // The score is still the seeded 12, although every wave was cut.
    EXPECT_EQ(HandleJson::GetScoreByPath(url_), 12);
}

}  // namespace

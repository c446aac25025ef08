// The home panel and the song list as a player sees and uses them, headless.
#include <gtest/gtest.h>

#include "HomeRig.h"
#include "art/Palette.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PlayerExperienceData.h"
#include "core/GameSetting.h"
#include "core/PrefsKey.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/catalogue/SongQueries.h"
#include "library/home/MusicInfoUI.h"
#include "library/download/DownloadingUIPanel.h"
#include "library/home/MusicMapUIPanel.h"
#include "library/import/HandleJson.h"
#include "library/songlist/ItemSongUI.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/RectTransform.h"
#include "library/songlist/MusicListUI.h"
#include "library/songlist/SongListRules.h"
#include "play/Health.h"
#include "text/StringDictionary.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

// Fits HomeRig's `beforeHome`, which runs after the data folder opens and before the home scene
// loads. Without the stored 0, the visit starts with the tutorial offer on the message dialog, and
// checks that expect no alert would meet that one.
void SkipTutorial() {
    PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
}

// Gives null when the screens are not up, the panel is not registered, or it is of another type,
// since dynamic_cast passes a null through. Callers that use the result unchecked rely on the home
// scene being loaded.
MusicListUI* SongList() {
    ManagerUI* screens = ManagerUI::GetInstance();
    PanelCore* panel = screens ? screens->GetPanelByName(MusicListUI::kPanelName) : nullptr;
    return dynamic_cast<MusicListUI*>(panel);
}

// Near enough to a palette colour (0..1 linear, drawn as 8-bit).
bool Near(std::array<int, 3> got, engine::Color want, int tolerance = 40) {
    // Each channel is scaled to 0..255 and rounded by adding 0.5 before the cast: 0.165 gives
    // 42.575, so 42, and a tolerance of 40 accepts 2 to 82. One channel out of range fails the
    // whole colour.
    const float w[3] = {want.r, want.g, want.b};
    for (int i = 0; i < 3; ++i)
        if (std::abs(got[i] - static_cast<int>(w[i] * 255.0f + 0.5f)) > tolerance)
            return false;
    return true;
}

TEST(HomeScreens, AFreshPlayerIsOfferedTheTutorialAndTheBarShowsTheProfile) {
    // No `beforeHome` here: the data folder is empty, so this is the very first start.
    HomeRig rig;
    ASSERT_NE(MusicMapUIPanel::GetInstance(), nullptr);
    EXPECT_TRUE(MusicMapUIPanel::GetInstance()->IsShown());
    ASSERT_TRUE(rig.IsAlertShown());
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_060()), std::string::npos) << rig.AlertText();
    // Lets the dialog's pop-in finish, so the saved picture shows it at rest.
    rig.Seconds(1.0);
    rig.SavePicture("tarvelle-home-tutorial-offer");

    engine::GameObject* bar = HomeRig::Find("MusicInfoUI");
    ASSERT_NE(bar, nullptr);
    auto* info = bar->GetComponent<MusicInfoUI>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->txtTitle->text, "BEGINNER");
    EXPECT_EQ(info->txtTotalStar->text, "0");
    EXPECT_EQ(info->txtGold->text, "0");
    // The home music, made on worker threads, plays as soon as it is ready.
    EXPECT_TRUE(rig.FramesUntil([&] { return info->GetAudioSource().IsPlaying(); }, 0.0));
    EXPECT_EQ(info->GetAudioSource().GetClip(), info->bgClip);
}

TEST(HomeScreens, PromptsOnAVisitLeaveTheLastMessageAndWriteEveryFlag) {
    // 40 stars reached since the last visit: both modes open, both bonus lives are due.
    HomeRig rig([] {
        SkipTutorial();
        PlayerPrefs::SetInt(PrefsKey::FINISH_SONG_COUNT, 30);
        PlayerPrefs::SetInt(StoredKey::REWARD_COUNT, 2);
        // Starting from no lives means the 5 checked below must come from the bonuses.
        PlayerPrefs::SetInt(PrefsKey::LIFE, 0);
        // Fourteen songs at 3 stars each make 42, just past the 40 this visit needs.
        for (int id : {11, 12, 18, 20, 23, 24, 25, 27, 3, 4, 13, 15, 16, 17})
            PlayerPrefs::SetInt(SongAchievementStarKey(id), 3);
    });
    const GameManager* session = GameManager::GetInstance();
    ASSERT_NE(session, nullptr);
    ASSERT_GE(session->playerInfo->GetTotalStar(), 40);
    // The fallback in each of these four reads is the opposite of the value wanted, so a flag that
    // was never written fails the check instead of passing by default.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::UNLOCK_PVP, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_6_STAR, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_20_STAR, 1), 0);
    EXPECT_EQ(session->PlayerLive->GetLive(), 5);  // 10 more, up to the most a player holds
    // The bonus lives' message was the last one shown.
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_118()), std::string::npos) << rig.AlertText();
    // The 30th song: the rating popup too.
    PanelCore* rate = ManagerUI::GetInstance()->GetPanelByName(MusicMapUIPanel::kRatePopup);
    if (rate != nullptr) {
        EXPECT_TRUE(rate->IsShown());
    }
}

// Both answers are tried in one visit, Cancel first, because OK removes the stored gold that the
// Cancel half has to find untouched.
TEST(HomeScreens, ResetAsksFirstAndOnlyOkErasesTheProfile) {
    HomeRig rig([] {
        SkipTutorial();
        PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, 1234);
    });
    ASSERT_FALSE(rig.IsAlertShown());
    ManagerUI::GetInstance()->PushPopupPanel("SettingUIPnl");
    // The popup gets two frames to come up before its button is looked for; Tap fails on an object
    // that is not active.
    rig.Frames(2);
    ASSERT_TRUE(rig.Tap("ResetData"));
    ASSERT_TRUE(rig.IsAlertShown());
    // Asking alone must change nothing: the gold is read while the question is still open.
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), 1234);
    ASSERT_TRUE(rig.AnswerAlert(false));
    EXPECT_FALSE(rig.IsAlertShown());
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), 1234);

    ASSERT_TRUE(rig.Tap("ResetData"));
    ASSERT_TRUE(rig.AnswerAlert(true));
    // HasKey is used because a stored 0 would look the same as a missing key through GetInt with a
    // fallback of 0.
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefsKey::PLAYER_GOLD));
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefsKey::ENABLE_TUTORIAL));
}

TEST(HomeScreens, AResetProfileKeepsOnlyWhatIsPlayedAfterIt) {
    // An earlier player's history and own music, in the store and (once read) in memory.
    const SongExperienceData old{.idSong = 7, .level = 3, .totalNode = 90, .countMaxCombo = 40};
    const LocalItemInfo oldSong{.title = "Old", .url = "file:///music/old.mp3", .point = 900, .star = 0};
    // Capturing by reference is fine, as the rig calls this inside its constructor, while `old`
    // and `oldSong` are alive.
    HomeRig rig([&] {
        SkipTutorial();
        PlayerPrefs::SetString(PlayerExperienceData::EXPERIENCE_DATA, SongExperiencesToJson(std::vector{old}));
        PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE, LocalItemsToJson({oldSong}));
    });
    // These two reads matter beyond their counts: they make sure the old data is held in memory
    // before the reset. Erasing the store alone would then not be enough, as the next save could
    // write the old entries back.
    ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
    ASSERT_EQ(PlayerExperienceData::GetInstance()->GetSongs().size(), 1u);

    ManagerUI::GetInstance()->PushPopupPanel("SettingUIPnl");
    rig.Frames(2);
    ASSERT_TRUE(rig.Tap("ResetData"));
    ASSERT_TRUE(rig.AnswerAlert(true));

    // A new play of song 1 is settled, and a new song is imported.
    GameManager* session = GameManager::GetInstance();
    // A silent clip made in memory, so the play needs no download or decoding.
    auto audio = std::make_shared<engine::AudioClip>();
    audio->samples.assign(44100, 0.0f);
    ASSERT_EQ(session->StartPlay(PlayRequest::Catalogue(1, audio)), PlayStart::Started);
    // Ends the play by raising the event directly, which settles it without running the song to
    // its end.
    GameEventManager::SongEndedEvent.Invoke();
    const LocalItemInfo newSong{.title = "New", .url = "file:///music/new.mp3", .point = 0, .star = 0};
    ASSERT_TRUE(HandleJson::SaveNewMyMusicSong(newSong));

    std::string error;
    // Read back from the store, not from the singletons, since the store is what the next start
    // sees. A leftover entry for song 7 would make the count 2.
    const auto history =
        SongExperiencesFromJson(PlayerPrefs::GetString(PlayerExperienceData::EXPERIENCE_DATA, ""), &error);
    ASSERT_TRUE(history) << error;
    ASSERT_EQ(history->size(), 1u);
    EXPECT_EQ(history->front().idSong, 1);
    const auto songs = LocalItemsFromJson(PlayerPrefs::GetString(StoredKey::LOCAL_SONG_SAVE, ""), error);
    ASSERT_TRUE(songs) << error;
    ASSERT_EQ(songs->size(), 1u);
    EXPECT_EQ(songs->front().title, "New");
}

TEST(HomeScreens, TheSongListsTabsFilterAndLookTheirPart) {
    HomeRig rig(SkipTutorial);
    rig.Seconds(0.5);
    rig.SavePicture("tarvelle-home");
    // Taken before the tap on play, because Picture returns the frame last drawn. The pixel
    // positions below hold for the rig's default 1280 × 720 picture.
    const engine::RgbaImage home = rig.Picture();
    // The top bar's band across the top, the night backdrop below, the accent play button.
    EXPECT_TRUE(Near(testkit::PixelAt(home, 282, 86), {0.082f, 0.09f, 0.165f})) << "bar";
    EXPECT_TRUE(Near(testkit::PixelAt(home, 440, 430), art::palette::kAccent)) << "play button";

    ASSERT_TRUE(rig.Tap("HomePlay"));
    MusicListUI* list = SongList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsShown());
    rig.Seconds(1.5);  // the entries' fade and zoom
    // The full count is kept to compare with at the end, after every tab has filtered the list.
    const size_t all = list->GetShownEntries().size();
    EXPECT_EQ(all, list->listSong.size());
    ASSERT_GT(all, 4u);

    // The order must follow the tab indexes, and there must be a name for each index below
    // kTabCount: the loop uses the same number for the name, GetTabInfo and currentTab.
    static const char* kTabs[] = {"All", "My music", "Rock", "Piano", "EDM", "Pop", "Popular", "Traditional"};
    for (int32_t tab = 0; tab < songlist::kTabCount; ++tab) {
        // A tab has two looks, and Find returns active objects only. TabIA is the one up while
        // another tab is chosen; when it is not found, as for a tab already chosen, the TabA look
        // is tapped instead.
        engine::GameObject* look = HomeRig::Find(std::string("TabIA") + kTabs[tab]);
        ASSERT_TRUE(rig.Tap(look ? look : HomeRig::Find(std::string("TabA") + kTabs[tab]))) << kTabs[tab];
        rig.Seconds(0.3);
        EXPECT_EQ(list->currentTab, tab);
        const songlist::TabInfo info = songlist::GetTabInfo(tab);
        // The three lists share the panel: for each tab, the one named by its view must be active
        // and the other two switched off.
        EXPECT_EQ(list->scrollRect->GetGameObject().IsActiveSelf(), info.view == songlist::ListView::Main);
        EXPECT_EQ(list->scrollRect2->GetGameObject().IsActiveSelf(),
                  info.view == songlist::ListView::OwnMusic);
        EXPECT_EQ(list->scrollRect3->GetGameObject().IsActiveSelf(),
                  info.view == songlist::ListView::Popular);
        if (info.view == songlist::ListView::Main) {
            for (ItemSongUI* entry : list->GetShownEntries())
                EXPECT_TRUE(songlist::IsShownByFilter(entry->info->genal, info.genre)) << entry->info->title;
        }
        rig.SavePicture(std::string("tarvelle-songlist-tab") + std::to_string(tab));
        // The chosen tab wears the accent.
        const engine::RgbaImage picture = rig.Picture();
        // The eight tabs split 1232 pixels, starting 24 from the left, into 154 each, and the half
        // aims at the middle: tab 0 gives 101 and tab 7 gives 1179.
        const int tabX = static_cast<int>(24 + (1232.0f / 8) * (tab + 0.5f));
        EXPECT_TRUE(Near(testkit::PixelAt(picture, tabX, 96 + 16 + 8), art::palette::kAccent)) << kTabs[tab];
    }
    // Going back to the first tab must bring back every entry, which shows that the filters hide
    // entries and do not drop them.
    ASSERT_TRUE(rig.Tap("TabIAAll"));
    rig.Seconds(0.3);
    EXPECT_EQ(list->GetShownEntries().size(), all);

    // The popular list: ranked songs only, by rank.
    const std::vector<const SongItemInfo*> popular = songlist::PopularSongs(list->listSong);
    EXPECT_EQ(list->tfParent3->GetTransform().GetChildCount(), popular.size());
}

TEST(HomeScreens, AFreshPlayersBattleAndLeagueButtonsSayWhatIsMissing) {
    HomeRig rig(SkipTutorial);
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(0.5);
    ASSERT_TRUE(rig.Tap("Battle"));
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_116() + "20" + StringDictionary::STRING_117()),
              std::string::npos)
        << rig.AlertText();
    // The dialog is answered before the next tap, so the text read afterwards can only be the
    // league's own message.
    ASSERT_TRUE(rig.AnswerAlert());
    ASSERT_TRUE(rig.Tap("League"));
    EXPECT_NE(rig.AlertText().find(StringDictionary::STRING_116() + "12" + StringDictionary::STRING_117()),
              std::string::npos)
        << rig.AlertText();
    ASSERT_TRUE(rig.AnswerAlert());
    // Being turned away twice has cost no life.
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), 5);
}

// The song list's update button opens the batch panel, which fetches the songs of the player's rank
// that are not on the device yet, then closes.
TEST(HomeScreens, TheSongListsUpdateButtonFetchesTheSongsOfThePlayersRank) {
    HomeRig rig(SkipTutorial);
    // Taken before the update, because songs leave this list as they arrive; at the end it must be
    // empty.
    const auto wanted = DataManager::GetInstance()->GetListDownloadByRank();
    // With nothing to fetch, the loop over `wanted` would pass without checking anything.
    ASSERT_FALSE(wanted.empty());
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(0.5);
    ASSERT_TRUE(rig.Tap("Update"));
    // The pointer is kept for the wait below: once the panel closes, Find would no longer return
    // it.
    engine::GameObject* panel = rig.Find(DownloadingUIPanel::kPanelName);
    ASSERT_NE(panel, nullptr) << "the update button opened no panel";
    rig.Frames(2);
    rig.SavePicture("tarvelle-songlist-update");
    EXPECT_TRUE(rig.FramesUntil([&] { return !panel->IsActiveInHierarchy(); }));
    EXPECT_FALSE(rig.IsAlertShown()) << rig.AlertText();
    for (const SongItemInfo* song : wanted) EXPECT_TRUE(song->IsDownloaded()) << song->title;
    EXPECT_TRUE(DataManager::GetInstance()->GetListDownloadByRank().empty());
}

TEST(HomeScreens, ListeningToALockedSongFetchesItThenPreviewsItFadedFromTenSeconds) {
    // With no video there is no frame to read, so Picture and SavePicture must not be called in
    // this test.
    HomeRig rig(SkipTutorial, /*withVideo=*/false);
    auto* info = HomeRig::Find("MusicInfoUI")->GetComponent<MusicInfoUI>();
    ASSERT_TRUE(rig.FramesUntil([&] { return info->GetAudioSource().GetClip() != nullptr; }, 0.0));
    // Kept for comparison: the source changing to another clip is the sign that the preview has
    // begun.
    const engine::AudioClipPtr homeMusic = info->GetAudioSource().GetClip();
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(2.5);  // previews start at most every 2 s of game time, counted from the start
    ItemSongUI* entry = nullptr;
    for (ItemSongUI* item : SongList()->list)
        if (item->info->id == 20)  // locked (300 gold), not downloaded, fourth in the list
            entry = item;
    ASSERT_NE(entry, nullptr);
    ASSERT_FALSE(entry->info->GetUnlock());
    // The search is limited to this entry, since other entries have a button of the same name and
    // Find returns the first one it meets.
    ASSERT_TRUE(rig.Tap("Listen", &entry->GetGameObject()));
    EXPECT_TRUE(entry->IsDownloading());
    // The download and the decode take real time: frames without game time pass meanwhile, so the
    // listening time is not spent by a busy machine.
    ASSERT_TRUE(rig.FramesUntil([&] { return info->GetAudioSource().GetClip() != homeMusic; }, 0.0));
    EXPECT_TRUE(entry->info->IsDownloaded());
    EXPECT_FALSE(entry->info->GetUnlock());  // listening unlocks nothing
    EXPECT_FALSE(entry->IsDownloading());
    EXPECT_TRUE(entry->rotateDisk);
    // The disk turns about its own centre: the centre stays where it was while the angle moves.
    const auto diskCentre = [&] {
        // Nothing is drawn here, so the layout is brought up to date by hand before positions are
        // read.
        engine::ui::UiSystem::Get().Layout();
        const auto* rect = entry->imgDisk->GetComponent<engine::ui::RectTransform>();
        // The rectangle's centre taken to world space stays put only if the disk turns about that
        // point; with an off-centre pivot it would travel in a circle.
        return rect->GetWorld().Apply(rect->GetRect().GetCenter());
    };
    const engine::Vector2 centre = diskCentre();
    const float angle = entry->imgDisk->GetTransform().GetLocalEulerAngles().z;
    rig.Frames(30, 0.0);  // it turns a step a frame; no game time passes for the preview
    EXPECT_NE(entry->imgDisk->GetTransform().GetLocalEulerAngles().z, angle);
    EXPECT_NEAR(diskCentre().x, centre.x, 0.5f);
    EXPECT_NEAR(diskCentre().y, centre.y, 0.5f);
    engine::AudioSource& source = info->GetAudioSource();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetPositionSeconds(), MusicInfoUI::kPreviewStartSeconds, 0.5);
    EXPECT_LT(source.GetVolume(), 0.2f);  // fading in
    rig.Seconds(info->fadeTime + 0.1);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
    // The whole preview, fades included, lasts the listening time; the home music does not resume.
    rig.Seconds(GameSetting::TimeListenSong - info->fadeTime - 0.3);
    EXPECT_TRUE(source.IsPlaying());
    rig.Seconds(0.6);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(entry->rotateDisk);
}

TEST(HomeScreens, AnOwnSongAsksForItsDifficultyBeforeItPlays) {
    HomeRig rig([] {
        SkipTutorial();
        // The address leads to no real file: the entry is listed from the stored record alone.
        PlayerPrefs::SetString(
            StoredKey::LOCAL_SONG_SAVE,
            R"([{"title":"My tune","url":"file:///nonexistent/my_tune.mp3","point":12,"star":0}])");
    });
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(0.5);
    ASSERT_TRUE(rig.Tap("TabIAMy music"));
    rig.Seconds(0.5);
    rig.SavePicture("tarvelle-songlist-own-music");
    MusicListUI* list = SongList();
    ASSERT_EQ(list->tfParent2->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(list->txtAlert->text, StringDictionary::STRING_304());
    engine::GameObject* own = &list->tfParent2->GetTransform().GetChild(0)->GetGameObject();
    ASSERT_TRUE(rig.Tap("Play", own));
    engine::GameObject* chooser = HomeRig::Find("SelectorCustomLevel");
    ASSERT_NE(chooser, nullptr);
    rig.Seconds(0.5);
    rig.SavePicture("tarvelle-level-chooser");
    ASSERT_TRUE(rig.Tap("Hard", chooser));
    EXPECT_EQ(GameManager::GetInstance()->customLevel, CustomLevel::Hard);
    // The chooser is asked through the kept pointer, because Find skips inactive objects.
    EXPECT_FALSE(chooser->IsActiveSelf());
    // The list is static and outlives the rig, so this song would otherwise still be there for a
    // later test in the same process.
    HandleJson::listLocal.clear();
}

// One player profile and what a tap on the entry button must lead to: the message shown, if any,
// and the lives left straight after the tap.
struct VersusCase {
    // At most 30, as RunVersus spreads them over ten songs with up to 3 each.
    int32_t stars;
    bool named;
    int32_t lives;
    int32_t gold;
    std::string alert;  // empty: no message
    int32_t livesAfter;
};

// The battle and league entries on a profile of `c`; the league is opened to everyone with stars.
void RunVersus(const VersusCase& c, bool league) {
    HomeRig rig([&] {
        SkipTutorial();
        // The unlocks and bonus lives are stored as already dealt with, so a profile with enough
        // stars gets no message or extra lives on arrival that would blur the result.
        PlayerPrefs::SetInt(PrefsKey::UNLOCK_PVP, 1);
        PlayerPrefs::SetInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, 1);
        PlayerPrefs::SetInt(PrefsKey::BONUS_LIFE_6_STAR, 0);
        PlayerPrefs::SetInt(PrefsKey::BONUS_LIFE_20_STAR, 0);
        PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, c.gold);
        PlayerPrefs::SetInt(PrefsKey::CHANGE_NAME, c.named ? 1 : 0);
        const int ids[] = {11, 12, 18, 20, 23, 24, 25, 27, 3, 4};
        // Later writes replace earlier ones, so each song ends with its own total. For 20 stars,
        // six songs reach 3, and the seventh is set to 1 and then 2.
        for (int i = 0; i < c.stars; ++i) PlayerPrefs::SetInt(SongAchievementStarKey(ids[i / 3]), i % 3 + 1);
    });
    Health* lives = GameManager::GetInstance()->PlayerLive;
    // Set once the home scene is up, and checked at once, so that the count after the tap is
    // measured from a known start.
    lives->SetLive(c.lives);
    ASSERT_EQ(lives->GetLive(), c.lives);
    ASSERT_TRUE(rig.Tap("HomePlay"));
    // Lowers the league's star requirement on the live panel, so its cases turn on name, gold and
    // lives alone. The battle's requirement of 20 stays in force.
    SongList()->starRequirementChampion = 0;
    ASSERT_TRUE(rig.Tap(league ? "League" : "Battle"));
    if (c.alert.empty())
        EXPECT_FALSE(rig.IsAlertShown()) << rig.AlertText();
    else
        EXPECT_NE(rig.AlertText().find(c.alert), std::string::npos) << rig.AlertText();
    EXPECT_EQ(lives->GetLive(), c.livesAfter);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), c.gold);  // neither mode charges here
    // An opened league takes its stake as it starts, once its board is up.
    if (league && c.alert.empty() && c.named) {
        rig.Seconds(0.2);
        // For example, 150 gold leaves 50. A player without a name is left out, since no stake is
        // taken for them at this point.
        EXPECT_EQ(PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0), c.gold - 100);
    }
}

TEST(HomeScreens, BattleEntryChecksInOrder) {
    const std::string needStars = StringDictionary::STRING_116() + "20" + StringDictionary::STRING_117();
    // The rows sit on the edges: 19 stars fail where 20 pass, and exactly 100 gold is enough. The
    // last row keeps its single life, as the battle takes none on entry.
    for (const VersusCase& c : {
             VersusCase{19, true, 5, 500, needStars, 5},
             VersusCase{20, false, 5, 500, "", 5},  // the name form opens
             VersusCase{20, true, 0, 500, StringDictionary::STRING_110(), 0},
             VersusCase{20, true, 0, 50, StringDictionary::STRING_110(), 0},  // lives before gold
             VersusCase{20, true, 1, 50, StringDictionary::STRING_107() + " 100 Cash", 1},
             VersusCase{20, true, 1, 100, "", 1},
         }) {
        // Names the profile in any failure inside RunVersus, whose own line numbers are the same
        // for every row. A failed ASSERT there leaves only that call, and the loop goes on to the
        // next row.
        SCOPED_TRACE(std::to_string(c.stars) + " stars, " + std::to_string(c.lives) + " lives, " +
                     std::to_string(c.gold) + " gold");
        RunVersus(c, false);
    }
}

TEST(HomeScreens, LeagueEntryChecksGoldBeforeLivesAndTakesTwoLives) {
    // Two lives are needed and go at once, from 2 to 0. The row short of both gold and lives must
    // get the gold message, which fixes the order, and the row without a name keeps its lives.
    for (const VersusCase& c : {
             VersusCase{20, true, 2, 150, "", 0},
             VersusCase{20, true, 1, 150, StringDictionary::STRING_110(), 1},
             VersusCase{20, true, 2, 50, StringDictionary::STRING_107() + " 100 Cash", 2},
             VersusCase{20, true, 1, 50, StringDictionary::STRING_107() + " 100 Cash", 1},
             VersusCase{20, false, 2, 150, "", 2},
         }) {
        SCOPED_TRACE(std::to_string(c.lives) + " lives, " + std::to_string(c.gold) + " gold");
        RunVersus(c, true);
    }
}

}  // namespace

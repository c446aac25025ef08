/*
 * Shows the home panel's start-up prompts and keeps the stored flags that stop them from
 * repeating. Each time the panel is enabled, RunStartup gathers stored values and session state
 * into facts, lets home::PlanStartup decide, then carries out the plan step by step, saving flags
 * as it goes. ShowNewUnlock and ShowRewardLife apply the announcement and bonus rules directly,
 * outside that plan, but through the same flags. The static getters and setters are the panel's
 * access to those flags, and their defaults decide what a new player gets.
 */
#include "library/home/MusicMapUIPanel.h"

#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "core/screens/ManagerUI.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Coroutines.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/services/Services.h"
#include "library/catalogue/DataManager.h"
#include "library/home/HomeRules.h"
#include "library/songlist/MusicListUI.h"
#include "library/songlist/ScreenActions.h"
#include "text/StringDictionary.h"

namespace {

using engine::PlayerPrefs;

// Saves at once, so a flag is stored before the step that follows it.
void StoreInt(std::string_view key, int32_t value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

int32_t TotalStars() {
    const GameManager* session = GameManager::GetInstance();
    return session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0;
}

void AddLives(int32_t lives) {
    if (GameManager* session = GameManager::GetInstance())
        session->AddLive(lives);
}

// The first rewards: the item's unlock alert, whose OK unlocks and equips it.
void OfferItem(const EquipItemInfo* item) {
    // A null item means there is nothing to offer, and no alert is shown.
    if (item == nullptr)
        return;
    // The callback keeps the id rather than the item pointer, so it does not depend on the item
    // still being there when OK is pressed.
    const int32_t id = item->id;
    songlist::AlertUnlock(StringDictionary::STRING_501() + " " + item->title, item->icon, [id] {
        if (DataManager* data = DataManager::GetInstance())
            data->UnlockAndEquip(id);
    });
}

}  // namespace

MusicMapUIPanel::~MusicMapUIPanel() {
    // A duplicate being destroyed must not clear the pointer to the panel in use.
    if (instance == this)
        instance = nullptr;
}

void MusicMapUIPanel::Awake() {
    // The first panel stays the instance; a later one destroys its own game object and leaves the
    // pointer as it is.
    if (instance != nullptr && instance != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance = this;
}

void MusicMapUIPanel::OnEnable() {
    // Keeps a duplicate turned away in Awake from running the prompts and writing their flags a
    // second time.
    if (instance != this)
        return;
    RunStartup();
}

void MusicMapUIPanel::Back() {
    PanelCore::Back();
}

void MusicMapUIPanel::OnClickPlay() {
    if (ManagerUI* screens = ManagerUI::GetInstance())
        screens->PushPanel(MusicListUI::kPanelName);
}

void MusicMapUIPanel::RunStartup() {
    // 1. The leaderboard service, when the scene asks the panel to start it.
    if (!engine::Services::Leaderboard().IsReady() && isTryInitGameServices)
        engine::StartCoroutine(*this, InitGameServicesLater());

    GameManager* session = GameManager::GetInstance();
    // All facts are read before any step writes, so the steps below cannot change each other's
    // conditions within one run. A new fact belongs here, ahead of PlanStartup.
    home::StartupFacts facts;
    facts.rated = PlayerPrefs::GetInt(PrefsKey::PLAYER_RATE_GAME, 0) == 1;
    facts.finishSongCount = PlayerPrefs::GetInt(PrefsKey::FINISH_SONG_COUNT, 0);
    facts.rewardCount = GetRewardCount();
    facts.totalStars = TotalStars();
    facts.pvpAnnounced = IsShowUnlockPvp();
    facts.leagueAnnounced = IsShowUnlockChampionsLeague();
    facts.firstBonusLifePending = IsBonusLifeFirst();
    facts.secondBonusLifePending = IsBonusLifeSeconds();
    facts.firstPlayItem = PlayerPrefs::GetInt(PrefsKey::FIRST_PLAY_ITEM, 0);
    facts.tutorialAvailable = session != nullptr && session->GetAvailableTutorial();
    const home::StartupPlan plan = home::PlanStartup(facts);

    // 2. The rating prompt.
    if (plan.newRewardCount)
        SetRewardCount(*plan.newRewardCount);
    // The reward count above is optional and tested for presence, so a planned value of 0 is
    // stored too, while no value leaves the stored count alone.
    if (plan.openRatePanel)
        songlist::OpenPopup(kRatePopup);

    // 3-4. The mode announcements.
    if (plan.announcePvp) {
        songlist::AlertUnlock(kNewBattleModeText, iconPvp);
        // Marks the announcement as made when the alert is requested, without waiting for the
        // player to close it.
        SetShowUnlockPvp(true);
    }
    if (plan.announceLeague) {
        songlist::AlertUnlock(kNewLeagueText, iconCL);
        SetShowUnlockChampionsLeague(true);
    }

    // 5-6. The bonus lives.
    if (plan.giveFirstBonusLives) {
        // The flag is cleared and saved before the lives are added, so an interruption between the
        // two cannot lead to the bonus being given twice.
        SetBonusLifeFirst(false);
        AddLives(home::kBonusLives);
        songlist::Alert(StringDictionary::STRING_118());
    }
    // Separate from the first bonus: a player who qualifies for both in one run gets kBonusLives
    // twice.
    if (plan.giveSecondBonusLives) {
        SetBonusLifeSeconds(false);
        AddLives(home::kBonusLives);
        songlist::Alert(StringDictionary::STRING_118());
    }

    // 7. The first rewards.
    if (plan.newFirstPlayItem) {
        // Stored whether or not the player accepts the offer that follows.
        StoreInt(PrefsKey::FIRST_PLAY_ITEM, *plan.newFirstPlayItem);
        // A new value of 1 offers the item from GetSlashLock; any other value offers the one from
        // GetThemeLock. If the catalogue has none, OfferItem does nothing.
        if (DataManager* data = DataManager::GetInstance())
            OfferItem(*plan.newFirstPlayItem == 1 ? data->GetSlashLock() : data->GetThemeLock());
    }

    // 8. The tutorial offer.
    if (plan.offerTutorial) {
        // Called when the offer is made, not when it is accepted; only loading the tutorial scene
        // waits for OK.
        if (DataManager* data = DataManager::GetInstance())
            data->FirstLogin();
        songlist::Alert(StringDictionary::STRING_060(), [] {
            if (GameManager* game = GameManager::GetInstance())
                game->LoadAsyncScene(kTutorialScene);
        });
    }
}

engine::Routine MusicMapUIPanel::InitGameServicesLater() {
    co_await engine::WaitForSeconds(1.0);
    isTryInitGameServices = true;
    // The local leaderboard is ready from the start; a networked one would be started here.
    engine::Log::Info("Leaderboard service: asked to start");
}

// Checks the star total at the time of the call against the announcement limits. Each mode is
// announced once, because its flag is stored straight after the alert; a player already past both
// limits gets both alerts in this order.
void MusicMapUIPanel::ShowNewUnlock() {
    const int32_t stars = TotalStars();
    if (!IsShowUnlockPvp() && stars >= home::kPvpAnnounceStars) {
        songlist::AlertUnlock(kNewBattleModeText, iconPvp);
        SetShowUnlockPvp(true);
    }
    if (!IsShowUnlockChampionsLeague() && stars >= home::kLeagueAnnounceStars) {
        songlist::AlertUnlock(kNewLeagueText, iconCL);
        SetShowUnlockChampionsLeague(true);
    }
}

// Pays whichever bonuses are still pending and reached by the current star total. As in
// RunStartup, each flag is cleared before its lives are added. The limits come from the constants
// in home, so the numbers in the stored key names decide nothing.
void MusicMapUIPanel::ShowRewardLife() {
    const int32_t stars = TotalStars();
    if (IsBonusLifeFirst() && stars >= home::kFirstBonusLifeStars) {
        SetBonusLifeFirst(false);
        AddLives(home::kBonusLives);
        songlist::Alert(StringDictionary::STRING_118());
    }
    if (IsBonusLifeSeconds() && stars >= home::kSecondBonusLifeStars) {
        SetBonusLifeSeconds(false);
        AddLives(home::kBonusLives);
        songlist::Alert(StringDictionary::STRING_118());
    }
}

int32_t MusicMapUIPanel::GetRewardCount() {
    return PlayerPrefs::GetInt(StoredKey::REWARD_COUNT, 0);
}
void MusicMapUIPanel::SetRewardCount(int32_t value) {
    StoreInt(StoredKey::REWARD_COUNT, value);
}
// This flag means "still to be given", the reverse of the announcement flags below. The default of
// 1 makes the bonus pending for a player with nothing stored; a default of 0 would mean new
// players never receive it.
bool MusicMapUIPanel::IsBonusLifeFirst() {
    return PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_6_STAR, 1) == 1;
}
void MusicMapUIPanel::SetBonusLifeFirst(bool pending) {
    StoreInt(PrefsKey::BONUS_LIFE_6_STAR, pending ? 1 : 0);
}
// Same sense and default as the first bonus, under its own key, so giving one leaves the other
// pending.
bool MusicMapUIPanel::IsBonusLifeSeconds() {
    return PlayerPrefs::GetInt(PrefsKey::BONUS_LIFE_20_STAR, 1) == 1;
}
void MusicMapUIPanel::SetBonusLifeSeconds(bool pending) {
    StoreInt(PrefsKey::BONUS_LIFE_20_STAR, pending ? 1 : 0);
}
// Used here as "announcement already shown", not as whether the mode can be played. A missing key
// reads as 0, so the announcement is still due.
bool MusicMapUIPanel::IsShowUnlockPvp() {
    return PlayerPrefs::GetInt(PrefsKey::UNLOCK_PVP, 0) == 1;
}
void MusicMapUIPanel::SetShowUnlockPvp(bool shown) {
    StoreInt(PrefsKey::UNLOCK_PVP, shown ? 1 : 0);
}
bool MusicMapUIPanel::IsShowUnlockChampionsLeague() {
    return PlayerPrefs::GetInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, 0) == 1;
}
// Passing false makes the announcement due again at the next check that finds enough stars.
void MusicMapUIPanel::SetShowUnlockChampionsLeague(bool shown) {
    StoreInt(PrefsKey::UNLOCK_CHAMPIONS_LEAGUE, shown ? 1 : 0);
}

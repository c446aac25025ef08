/*
 * Builds the song lists from entry templates and stacks their rows by hand, then switches, filters
 * and scrolls them. Each show refills the own-music list, selects the first tab and snaps to the
 * newest song's entry; the main and popular lists are filled on the first show. Tabs hide entries
 * rather than rebuild them, so any change to which rows show must be followed by a layout pass.
 * The remaining handlers gate endless play, battles, the league and music import, answering with
 * an alert or popup when a check fails.
 */
#include "library/songlist/MusicListUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "core/ads/AdsManager.h"
#include "core/screens/ManagerUI.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "library/download/DownloadingUIPanel.h"
#include "library/import/HandleJson.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/ItemTitleUI.h"
#include "library/songlist/ScreenActions.h"
#include "library/songlist/SongListRules.h"
#include "library/songlist/SongPlayStart.h"
#include "play/Health.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

namespace {

// Scene references may be left unset, so an absent object is passed over and callers need no check
// of their own.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

void SetShown(engine::ui::ScrollRect* view, bool shown) {
    if (view != nullptr)
        view->GetGameObject().SetActive(shown);
}

engine::ui::RectTransform* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
}

// Reads 0 without a session or player info, so the star requirements then see a player with no
// stars.
int32_t PlayerTotalStars() {
    const GameManager* session = GameManager::GetInstance();
    return session && session->playerInfo ? session->playerInfo->GetTotalStar() : 0;
}

// Takes one snapshot for both the battle and league checks. Without a session, the name, life and
// gold facts keep the defaults of EntryFacts.
songlist::EntryFacts GatherEntryFacts() {
    songlist::EntryFacts facts;
    facts.network = songlist::HasNetwork();
    facts.totalStars = PlayerTotalStars();
    if (const GameManager* session = GameManager::GetInstance()) {
        facts.needsName = session->CheckRenameAvailable();
        facts.lives = session->PlayerLive ? session->PlayerLive->GetLive() : 0;
        facts.gold = session->GetCurrGold();
    }
    return facts;
}

}  // namespace

// ---- New-song bookkeeping

int32_t MusicListUI::GetIdNewSong() {
    // Gives 0 when no song has been recorded yet.
    return engine::PlayerPrefs::GetInt(PrefsKey::ID_NEW_UNLOCK_SONG, 0);
}

void MusicListUI::SetIdNewSong(int32_t id) {
    engine::PlayerPrefs::SetInt(PrefsKey::ID_NEW_UNLOCK_SONG, id);
    engine::PlayerPrefs::Save();
}

// The handler captures nothing and uses a static method, so it depends on no panel instance; the
// owner only identifies the listener.
void MusicListUI::FollowNewSongs(const engine::Object& owner) {
    GameEventManager::CollectNewSongEvent.AddListener(&owner, [](int32_t id) { SetIdNewSong(id); });
}

// ---- Showing

void MusicListUI::OnEnable() {
    GameEventManager::OnChangeLocalSongList.AddListener(this, &MusicListUI::OnChangeLocalSongList);
    SetupLocalSong();
    RefreshUploadButtons();
    if (const DataManager* data = DataManager::GetInstance())
        listSong = data->GetListSong();
    // The flag guards the two costly lists. They read listSong, so it has to be fetched before
    // this point.
    if (!built_) {
        built_ = true;
        SetupGameSong();
        SetupPopularSong();
    }
    // Must come before the snap, because filtering puts the content back at the top and would undo
    // it.
    SelectTab(0);
    // The interface outlives the home scene, so the list is built once per run: a song collected
    // since (in a play, say) is looked up again so the list still opens on it.
    const int32_t idNewSong = GetIdNewSong();
    // The search is skipped when the remembered entry is already the newest song. If no entry
    // matches, the earlier target stays and the list still opens on it.
    if (rtSnapSong == nullptr || rtSnapSong->info == nullptr || rtSnapSong->info->id != idNewSong)
        for (ItemSongUI* item : list)
            if (item->info != nullptr && item->info->id == idNewSong)
                rtSnapSong = item;
    if (rtSnapSong != nullptr)
        SnapTo(rtSnapSong);
}

void MusicListUI::OnDisable() {
    GameEventManager::OnChangeLocalSongList.RemoveListener(this, &MusicListUI::OnChangeLocalSongList);
}

void MusicListUI::OnChangeLocalSongList() {
    SetupLocalSong();
}

// Children may still be listed after Destroy, marked as being destroyed; LayoutRows skips them, so
// a list can be refilled straight after this call.
void MusicListUI::ClearChildren(engine::GameObject* content) {
    if (content == nullptr)
        return;
    for (engine::Transform* child : content->GetTransform().GetChildren())
        engine::Destroy(&child->GetGameObject());
}

ItemSongUI* MusicListUI::CreateItem(engine::GameObject& parent, const SongItemInfo& song) {
    // Starts from the Easy template, so Easy and any value without a case of its own use it.
    const ItemSongTemplate* made = &itemSongE;
    switch (songlist::TemplateForLevel(song.songInfo.ModeDifficult)) {
        case songlist::ItemTemplate::Legend:
            made = &itemSongL;
            break;
        case songlist::ItemTemplate::Hard:
            made = &itemSongH;
            break;
        case songlist::ItemTemplate::Normal:
            made = &itemSongN;
            break;
        case songlist::ItemTemplate::Easy:
            break;
    }
    // A template is an empty function until the scene sets it, and calling it then would fail.
    // Callers must accept a null entry.
    if (!*made) {
        engine::Log::Error("Song list: no entry template for " + song.title);
        return nullptr;
    }
    return (*made)(parent);
}

void MusicListUI::SetupGameSong() {
    // Both the list and the snap target point at entries about to be destroyed, so they are
    // emptied before the children go. With no content object they stay empty.
    list.clear();
    rtSnapSong = nullptr;
    ClearChildren(tfParent);
    if (tfParent == nullptr)
        return;
    const int32_t idNewSong = GetIdNewSong();
    for (const SongItemInfo* song : listSong) {
        ItemSongUI* item = CreateItem(*tfParent, *song);
        if (item == nullptr)
            continue;
        if (song->id == idNewSong)
            rtSnapSong = item;
        item->Init(song);
        item->FadeIn(1.0f, 0.3f);
        item->ZoomIn(0.35f, 0.3f);
        list.push_back(item);
    }
    // Positions are set once, after the loop, since each pass walks all the children.
    LayoutRows(tfParent);
    if (scrollRect != nullptr)
        GameExtend::ScrollToTop(*scrollRect);
}

// These entries are not added to list, so the genre filter, the snap and GetShownEntries never
// touch them.
void MusicListUI::SetupPopularSong() {
    ClearChildren(tfParent3);
    if (tfParent3 == nullptr)
        return;
    for (const SongItemInfo* song : songlist::PopularSongs(listSong))
        if (ItemSongUI* item = CreateItem(*tfParent3, *song))
            item->Init(song);
    LayoutRows(tfParent3);
}

void MusicListUI::SetupLocalSong() {
    if (txtAlert != nullptr)
        txtAlert->text = StringDictionary::STRING_304();
    // Old entries go even when there is no template to make new ones, so no outdated song stays on
    // show.
    ClearChildren(tfParent2);
    if (tfParent2 == nullptr || !itemLocalSong)
        return;
    for (const LocalItemInfo& song : HandleJson::GetListLocalSong()) itemLocalSong(*tfParent2, song);
    LayoutRows(tfParent2);
}

ItemTitleUI* MusicListUI::CreateTitle(TitleSongList title, bool isLock) {
    if (tfParent == nullptr || !itemTitle)
        return nullptr;
    ItemTitleUI* heading = itemTitle(*tfParent);
    if (heading != nullptr)
        heading->Init(title, isLock);
    // The heading is a child of the main content and takes a row like a song, so the rows after it
    // must move. It is not in list, so the genre filter leaves it shown.
    LayoutRows(tfParent);
    return heading;
}

// Picks the row height by content: own-music entries have their own, the other lists share
// rowHeight.
void MusicListUI::LayoutRows(engine::GameObject* content) {
    LayoutRows(content, content == tfParent2 ? localRowHeight : rowHeight);
}

// Places active children in child order and sizes the content to match. With A hidden and B and C
// shown, B gets row 0, C gets row 1, and the height is worked out for 2 rows.
void MusicListUI::LayoutRows(engine::GameObject* content, float height) {
    if (content == nullptr)
        return;
    int32_t row = 0;
    for (engine::Transform* child : content->GetTransform().GetChildren()) {
        engine::GameObject& entry = child->GetGameObject();
        // Hidden entries take no row, which closes the gaps a filter leaves. Entries being
        // destroyed are skipped too, or a refilled list would start below its old rows.
        if (entry.IsDestroying() || !entry.IsActiveSelf())
            continue;
        if (engine::ui::RectTransform* rect = RectOf(&entry))
            rect->layout.anchoredPosition.y = songlist::RowTop(row, height, rowGap);
        // Counted even for an entry without a RectTransform, which then leaves its row blank.
        ++row;
    }
    if (engine::ui::RectTransform* rect = RectOf(content))
        rect->layout.sizeDelta.y = songlist::ListHeight(row, height, rowGap);
}

std::vector<ItemSongUI*> MusicListUI::GetShownEntries() const {
    std::vector<ItemSongUI*> shown;
    // Reads the entry's own active flag, the one the genre filter sets, so the answer does not
    // depend on whether the panel or its scroll view is showing.
    for (ItemSongUI* item : list)
        if (item->GetGameObject().IsActiveSelf())
            shown.push_back(item);
    return shown;
}

void MusicListUI::SnapTo(ItemSongUI* target) {
    engine::ui::RectTransform* content = RectOf(tfParent);
    engine::ui::RectTransform* entry = target ? RectOf(&target->GetGameObject()) : nullptr;
    if (content == nullptr || entry == nullptr)
        return;
    LayoutRows(tfParent);  // the layout pass: rows take their places before measuring
    // Both points in the scroll view's coordinates: the content's origin (its top) and the entry's
    // top, which sits its row offset below it.
    const engine::Vector2 origin = content->layout.anchoredPosition;
    // For example, with the content at y 300 and the entry at y -438 inside it, the entry's top is
    // at -138.
    const engine::Vector2 top{origin.x, origin.y + entry->layout.anchoredPosition.y};
    content->layout.anchoredPosition = songlist::SnapContentPosition(origin, top);
}

// ---- Tabs

void MusicListUI::SelectTab(int32_t index) {
    // Switches looks and views first, then filters. Tabs that do not filter leave the main list's
    // entries as the last genre set them.
    HandleTab(index);
    const songlist::TabInfo tab = songlist::GetTabInfo(index);
    if (tab.filters)
        FilterGenal(tab.genre);
}

void MusicListUI::OnSelectUpload() {
    // The answer does not matter here: the tab opens either way, and the picker asks again.
    if (GameManager* session = GameManager::GetInstance())
        session->AskAccessPermission(ItemSongUI::kReadPermission);
    SelectTab(static_cast<int32_t>(songlist::Tab::Upload));
}

void MusicListUI::HandleTab(int32_t index) {
    // Every tab is first put in its inactive look, then the chosen one is flipped, so the result
    // does not depend on which tab was open before.
    for (engine::GameObject* look : tabActive) SetShown(look, false);
    for (engine::GameObject* look : tabInactive) SetShown(look, true);
    const songlist::TabInfo tab = songlist::GetTabInfo(index);
    // An index outside the range falls back to 0, so -1 highlights the first tab and currentTab
    // stays a valid tab number.
    currentTab = (index >= 0 && index < songlist::kTabCount) ? index : 0;
    if (!tab.analyticsEvent.empty())
        GameManager::LogAnalyticsEvent(std::string(tab.analyticsEvent));
    // The look lists are filled by the scene and may be shorter than the number of tabs, hence the
    // size checks before indexing.
    if (static_cast<size_t>(currentTab) < tabActive.size())
        SetShown(tabActive[currentTab], true);
    if (static_cast<size_t>(currentTab) < tabInactive.size())
        SetShown(tabInactive[currentTab], false);
    SetShown(scrollRect, tab.view == songlist::ListView::Main);
    SetShown(scrollRect2, tab.view == songlist::ListView::OwnMusic);
    SetShown(goOwnMusicHeader, tab.view == songlist::ListView::OwnMusic);
    SetShown(scrollRect3, tab.view == songlist::ListView::Popular);
    // Whether a reward video is ready can change while another tab is open, so the choice of
    // button is made again here.
    if (tab.view == songlist::ListView::OwnMusic)
        RefreshUploadButtons();
}

void MusicListUI::FilterGenal(MusicGenal genre) {
    for (ItemSongUI* item : list)
        if (item->info != nullptr)
            item->GetGameObject().SetActive(songlist::IsShownByFilter(item->info->genal, genre));
    // Hiding entries leaves their rows empty until the remaining ones are stacked again. The
    // content then returns to the top, as the old scroll offset may lie past a shorter list.
    LayoutRows(tfParent);
    if (engine::ui::RectTransform* content = RectOf(tfParent))
        content->layout.anchoredPosition = {0, 0};
}

// ---- Modes

void MusicListUI::PlayEndless() {
    GameManager::LogAnalyticsEvent("ENDLESS_PLAY");
    DataManager* data = DataManager::GetInstance();
    if (GameManager::GetInstance() == nullptr || data == nullptr)
        return;
    // A Normal song that can be played now starts at once; the rest of the method runs only when
    // there is none.
    if (const SongItemInfo* song = data->GetRandomPlayableSongByMode(SongLevel::Normal)) {
        songlist::StartSongPlay(*this, *song, PlayRequest::Endless(song->id, nullptr));
        return;
    }
    // No Normal song is on the device yet: fetch one, with its progress on the button, then play it.
    const SongItemInfo* song = data->GetRandomSongByMode(SongLevel::Normal);
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (song == nullptr || downloads == nullptr)
        return;
    if (!songlist::HasNetwork()) {
        songlist::Alert(StringDictionary::STRING_113());
        return;
    }
    // Leaves before any listener is added or the label changed, so a refused press has nothing to
    // undo.
    if (downloads->CheckDownloadingStatus()) {
        songlist::Alert(ItemSongUI::kOtherDownloadAlert);
        return;
    }
    // Read before progress overwrites it; both outcomes put this text back.
    const std::string label = txtEndless != nullptr ? txtEndless->text : std::string();
    auto restoreLabel = [this, label] {
        if (txtEndless != nullptr)
            txtEndless->text = label;
    };
    // Either outcome removes both listeners. One left behind would react to a later download of
    // the same song and start a play nobody asked for.
    auto dropReplies = [this] {
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        GameEventManager::OnDownloadFail.RemoveListenersOf(this);
    };
    const int32_t id = song->id;
    // Listeners are in place before the download is requested, so even an immediate result is
    // heard. The events carry a song id, and results for other songs are ignored.
    GameEventManager::OnDownloadSuccess.AddListener(this, [this, id, song, restoreLabel, dropReplies](int32_t done) {
        if (done != id)
            return;
        dropReplies();
        restoreLabel();
        songlist::StartSongPlay(*this, *song, PlayRequest::Endless(id, nullptr));
    });
    GameEventManager::OnDownloadFail.AddListener(this, [id, restoreLabel, dropReplies](int32_t failed) {
        if (failed != id)
            return;
        dropReplies();
        restoreLabel();
        songlist::Alert(StringDictionary::STRING_503());
    });
    if (txtEndless != nullptr)
        txtEndless->text = songlist::ProgressText(0, 0);
    // The progress callback is handed to the download manager and may outlive this panel, so the
    // handle is tested before any member is read.
    downloads->DownloadSong(song->songInfo, id,
                            [handle = GetHandle(), this](int64_t bytes, int64_t total) {
                                if (handle.IsAlive() && txtEndless != nullptr)
                                    txtEndless->text = songlist::ProgressText(bytes, total);
                            });
}

void MusicListUI::OnClickPvP() {
    // Only Open passes the switch; each other result explains itself or opens the name popup, then
    // returns. No life or gold is taken here.
    switch (songlist::CheckPvpEntry(GatherEntryFacts(), starRequirementPvp)) {
        case songlist::EntryCheck::NoNetwork:
            songlist::Alert(StringDictionary::STRING_113());
            return;
        case songlist::EntryCheck::NotEnoughStars:
            songlist::Alert(StringDictionary::STRING_116() + std::to_string(starRequirementPvp) +
                            StringDictionary::STRING_117());
            return;
        case songlist::EntryCheck::NeedName:
            songlist::OpenPopup(kNamePopup);
            return;
        case songlist::EntryCheck::NeedLife:
            songlist::AlertNeedLife();
            return;
        case songlist::EntryCheck::NeedGold:
            songlist::Alert(StringDictionary::STRING_107() + " 100 Cash");
            return;
        case songlist::EntryCheck::Open:
            break;
    }
    GameManager::LogAnalyticsEvent("START_PVP");
    songlist::OpenPopup(kPvpPopup);
}

void MusicListUI::OnClickUpdateResource() {
    songlist::OpenPopup(DownloadingUIPanel::kPanelName);
}

void MusicListUI::OnClickChampionsLeague() {
    switch (songlist::CheckLeagueEntry(GatherEntryFacts(), starRequirementChampion)) {
        case songlist::EntryCheck::NoNetwork:
            songlist::Alert(StringDictionary::STRING_113());
            return;
        case songlist::EntryCheck::NotEnoughStars:
            // The league is open: the player is told what it asks for, as the battle button does.
            songlist::Alert(StringDictionary::STRING_116() + std::to_string(starRequirementChampion) +
                            StringDictionary::STRING_117());
            return;
        case songlist::EntryCheck::NeedName:
            songlist::OpenPopup(kNamePopup);
            return;
        case songlist::EntryCheck::NeedGold:
            songlist::Alert(StringDictionary::STRING_107() + " 100 Cash");
            return;
        case songlist::EntryCheck::NeedLife:
            songlist::AlertNeedLife();
            return;
        case songlist::EntryCheck::Open:
            break;
    }
    GameManager::LogAnalyticsEvent("START_CHAMPION_LEAGUE");
    // Unlike the battle button, this one charges the lives itself, as a negative change, just
    // before the popup opens.
    if (GameManager* session = GameManager::GetInstance())
        session->AddLive(-songlist::kLeagueLives);
    songlist::OpenPopup(kLeaguePopup);
}

// ---- Own music

void MusicListUI::RefreshUploadButtons() {
    AdsManager* ads = AdsManager::GetInstance();
    const bool video = ads != nullptr && ads->CheckVideoReward();
    SetShown(btnUploadVideo, video);
    SetShown(btnUploadCash, !video);
}

void MusicListUI::OnClickUploadVideo() {
    AdsManager* ads = AdsManager::GetInstance();
    if (ads == nullptr)
        return;
    if (!ads->CheckVideoReward()) {
        songlist::Alert(StringDictionary::STRING_082());  // says why, and the next one loads
        return;
    }
    // The picker opens from the reward callback, not directly from the press.
    ads->ShowVideoRewardTo(this, [this] { OpenPicker(); });
}

void MusicListUI::OnClickUploadCash() {
    const GameManager* session = GameManager::GetInstance();
    // The exact price is enough: at the default of 200, a player with 200 gold gets the picker and
    // one with 199 gets the alert. This step only checks the balance and marks the upload as paid
    // with gold; it deducts nothing.
    if (session != nullptr && session->GetCurrGold() >= browserGold) {
        isMoneyUpload = true;
        OpenPicker();
        return;
    }
    songlist::Alert(StringDictionary::STRING_107() + std::to_string(browserGold) + " Cash");
}

void MusicListUI::OpenPicker() {
    // The importer installs this function, so it can be empty; a press then only logs a warning.
    if (openFilePicker)
        openFilePicker();
    else
        engine::Log::Warning("Song list: no file picker installed");
}

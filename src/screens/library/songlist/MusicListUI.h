#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "library/catalogue/SongQueries.h"
#include "library/import/LocalItemInfo.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui
class ItemSongUI;
class ItemTitleUI;

// The song list screen (the full-screen panel "MusicListUIPnl"): one entry per catalogue song in
// the main list, filtered by the genre tabs; the popular list; the player's own imported songs; and
// the entries to endless play, battles and the league, each behind its checks.
//
// The main and popular lists are built once, at the first show, and kept while the home scene
// lives; later shows refresh the song list, the own-music list, the tab and the snap only.
// Main thread only.
class MusicListUI : public PanelCore {
public:
    static constexpr const char* kPanelName = panel::kMusicList;

    // Creates one entry under `parent` (the view's templates).
    using ItemSongTemplate = std::function<ItemSongUI*(engine::GameObject& parent)>;
    using ItemTitleTemplate = std::function<ItemTitleUI*(engine::GameObject& parent)>;
    using LocalItemTemplate = std::function<void(engine::GameObject& parent, const LocalItemInfo& song)>;

    // Scene values.
    engine::ui::Text* txtAlert = nullptr;
    engine::GameObject* tfParent = nullptr;   // content of the main list
    engine::GameObject* tfParent2 = nullptr;  // content of the own-music list
    engine::GameObject* tfParent3 = nullptr;  // content of the popular list
    ItemSongTemplate itemSongE, itemSongN, itemSongH, itemSongL;
    LocalItemTemplate itemLocalSong;
    ItemTitleTemplate itemTitle;
    // Active and inactive looks of the eight tabs, by tab index.
    std::vector<engine::GameObject*> tabActive, tabInactive;
    engine::GameObject* goOwnMusicHeader = nullptr;  // the notice and upload buttons, with the own-music list
    engine::GameObject* btnUploadVideo = nullptr;
    engine::GameObject* btnUploadCash = nullptr;
    engine::ui::Text* txtEndless = nullptr;  // the endless button's label; shows a download's progress
    engine::ui::ScrollRect* scrollRect = nullptr;
    engine::ui::ScrollRect* scrollRect2 = nullptr;
    engine::ui::ScrollRect* scrollRect3 = nullptr;
    int32_t browserGold = 200;
    int32_t starRequirementPvp = 20;
    int32_t starRequirementChampion = 999999;
    // Rows are stacked top-down in each list: entry height and gap, canvas units.
    float rowHeight = 132.0f;
    float rowGap = 14.0f;
    float localRowHeight = 120.0f;  // the own-music entries' height
    // Opens the file picker of the own-music import (the importer's browser installs it).
    std::function<void()> openFilePicker;

    // State.
    SongList listSong;
    bool isMoneyUpload = false;
    std::vector<ItemSongUI*> list;
    ItemSongUI* rtSnapSong = nullptr;
    int32_t currentTab = 0;

    static constexpr const char* kPvpPopup = panel::kPvp;
    static constexpr const char* kLeaguePopup = panel::kLeague;
    static constexpr const char* kNamePopup = panel::kInsertName;

    // The id of the most recently collected song (ID_NEW_UNLOCK_SONG).
    static int32_t GetIdNewSong();
    static void SetIdNewSong(int32_t id);
    // Records every collected song, shown or not; the home scene's builder calls it once.
    static void FollowNewSongs(const engine::Object& owner);

    // Tabs.
    void OnSelectAllGenal() { SelectTab(0); }
    void OnSelectUpload();
    void OnSelectRockGenal() { SelectTab(2); }
    void OnSelectPianoGenal() { SelectTab(3); }
    void OnSelectEDMGenal() { SelectTab(4); }
    void OnSelectPopGenal() { SelectTab(5); }
    void OnSelectPopular() { SelectTab(6); }
    void OnSelectTraditionalGenal() { SelectTab(7); }
    void SelectTab(int32_t index);

    void PlayEndless();
    void OnClickPvP();
    void OnClickChampionsLeague();
    // The update button: the panel that fetches the songs of the player's rank.
    void OnClickUpdateResource();
    void OnClickUploadVideo();
    void OnClickUploadCash();

    void SetupGameSong();
    void SetupPopularSong();
    void SetupLocalSong();
    ItemTitleUI* CreateTitle(TitleSongList title, bool isLock);
    void SnapTo(ItemSongUI* target);

    // Main-list entries shown under the current filter, in order.
    std::vector<ItemSongUI*> GetShownEntries() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ItemSongUI* CreateItem(engine::GameObject& parent, const SongItemInfo& song);
    void HandleTab(int32_t index);
    void FilterGenal(MusicGenal genre);
    void RefreshUploadButtons();
    void OpenPicker();
    void LayoutRows(engine::GameObject* content);
    void LayoutRows(engine::GameObject* content, float height);
    static void ClearChildren(engine::GameObject* content);
    void OnChangeLocalSongList();

    bool built_ = false;
};

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chart/RandomSource.h"
#include "engine/scene/Singleton.h"
#include "library/catalogue/EquipmentQueries.h"
#include "library/catalogue/GameDataScriptable.h"
#include "library/catalogue/SongQueries.h"

// Serves the catalogue to the rest of the game and remembers which song is being played. A singleton
// that survives scene loads. The catalogue never changes; the player's unlock and equip state lives
// in the stored settings and is read afresh on every question, never cached.
//
// Songs and items are handed out as pointers into the catalogue held in GameData; they stay valid
// while that catalogue is held (all run long, unless SetGameData replaces it). A pointer result is
// null only where noted, or when the catalogue breaks its rules (CheckCatalogue) so badly that a
// list is empty.
//
// Main thread only.
class DataManager : public engine::Singleton<DataManager> {
public:
    DataManager();
    DataManager(std::shared_ptr<const GameDataScriptable> gameData, std::string applicationVersion);
    ~DataManager() override;

    static DataManager* GetInstance() { return instance; }

    // The catalogue, as the scene sets it. Replacing it rebuilds the equipment sequence if the
    // component has started; pointers into the old catalogue are invalid afterwards.
    void SetGameData(std::shared_ptr<const GameDataScriptable> gameData);
    const GameDataScriptable& GetGameData() const { return *GameData; }
    // Written under MY_VERSION at first login.
    void SetApplicationVersion(std::string version) { applicationVersion_ = std::move(version); }
    // Where random picks come from (tests give a seeded source).
    void SetRandomSource(std::unique_ptr<RandomSource> random);

    int32_t GetIdSongSelected() const { return idSongSelected; }

    // Songs.
    SongList GetListSong() const;                           // ListSong in display order
    static SongList SortListSong(SongList songs);           // the display order applied to any list
    const SongItemInfo* GetSongInfoByID(int32_t id) const;  // unknown id: the first song
    const SongItemInfo* GetPlayingSong() const;
    const SongItemInfo* GetFirstSong() const;
    SongList GetListSongPvp() const;
    // A uniform pick from GetListSongPvp(); with none there, one of any downloaded song; nullptr
    // (logged) when no song is downloaded at all.
    const SongItemInfo* GetRandomSongPvp();
    SongList GetListDownloadByRank() const;
    // A uniform pick among the songs of `mode` not withdrawn; with none, among every song not
    // withdrawn, then the first song.
    const SongItemInfo* GetRandomSongByMode(SongLevel mode);
    // A uniform pick among the songs of `mode` not withdrawn whose audio is on the device
    // (downloaded or installed); null when there is none.
    const SongItemInfo* GetRandomPlayableSongByMode(SongLevel mode);
    const SongItemInfo* CheckSongNextUnlock() const;  // nullptr when there is none
    bool CheckValidSong(const SongItemInfo& song) const;
    PlayerRank GetPlayerRank() const;  // from the stored stars of the catalogue's songs

    // The authored lists as they are.
    const std::vector<FingerTrailShopInfo>& GetListFingerTrail() const { return GameData->fingerTrails; }
    const std::vector<ThemeInfo>& GetListTheme() const { return GameData->themes; }
    const std::vector<SlashSoundInfo>& GetListSoundSlice() const { return GameData->slashs; }
    const std::vector<NodeItemInfo>& GetListSkinNode() const { return GameData->nodesSkin; }
    const std::vector<AvatarItemInfo>& GetListAvatar() const { return GameData->avatars; }
    const std::vector<GiftSpinInfo>& GetListItemSpin() const { return GameData->gifts; }

    // The equipped item of each kind. A kind with nothing equipped is repaired: the error is logged
    // and the fallback (entry 0; for avatars entry 1) is equipped and returned.
    const FingerTrailShopInfo* GetFingerTrail();
    const ThemeInfo* GetTheme();
    const SlashSoundInfo* GetSlashFx();
    const NodeItemInfo* GetNodeSkin();
    const AvatarItemInfo* GetAvatar();

    const AvatarItemInfo* GetRandomAvatar();             // any avatar, locked or not (opponents' faces)
    const EquipItemInfo* GetItemById(int32_t id) const;  // nullptr when none, or before Start
    EquipmentList GetEquipmentsByKeyType(std::string_view keyType) const;
    const EquipmentList& GetEquipments() const { return equipments; }

    // By id; an unknown id does nothing and raises nothing. Each raises ActionEquimentItemEvent once.
    // None checks or charges a price.
    void UnlockItemById(int32_t id);
    void EquipItemById(int32_t id);
    void UnlockAndEquip(int32_t id);

    // A locked avatar, finger trail or theme for a reward; nullptr (logged "Player has been unlock
    // all") when all of them are owned.
    const EquipItemInfo* GetRandomItemLock();
    // A random locked finger trail; nullptr (logged) when every finger trail is owned.
    const EquipItemInfo* GetSlashLock();
    // A random locked theme; theme entry 1 when every theme is owned.
    const EquipItemInfo* GetThemeLock();

    // First-run set-up: owns the starting finger trail, slash sound and theme and wears each where
    // nothing of its kind is worn, gives the first lucky spin and records the version. Raises nothing.
    void FirstLogin();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void OnSongSelected(int32_t id);
    void RaiseItemChanged();

    std::shared_ptr<const GameDataScriptable> GameData;  // never null: an empty catalogue at worst
    int32_t idSongSelected = 0;
    EquipmentList equipments;  // built at Start; lookups by id before that find nothing
    bool started_ = false;
    std::string applicationVersion_;
    std::unique_ptr<RandomSource> random_;
};

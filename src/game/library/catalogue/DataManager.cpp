/*
 * Answers questions about songs and equipment from one shared read-only catalogue, mostly by
 * handing its lists to free query functions and drawing a random entry from the result. The play
 * and next-song events, heard while the component is enabled, set the id behind the playing-song
 * lookup. Lookups by item id go through the joined equipment list, which stays empty until Start
 * builds it, while the getters for one kind read the catalogue's own lists. Changes made by item
 * id end in one item-changed event.
 */
#include "library/catalogue/DataManager.h"

#include <random>

#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "core/PlayerInfo.h"
#include "library/catalogue/PlayerStanding.h"

namespace {

// The repair messages of a kind with nothing equipped. The avatar's falls back to entry 1, whatever
// the text says.
constexpr std::string_view kNoFingerTrail = "Don't find Equip FingerTrail . Set Equip first FingerTrail";
constexpr std::string_view kNoTheme = "Don't find Equip Theme . Set Equip first Theme";
constexpr std::string_view kNoSlash = "Don't find Equip Fx Slash . Set Equip first Fx Slash";
constexpr std::string_view kNoNodeSkin = "Don't find Equip Node Skin . Set Equip first Node Skin";
constexpr std::string_view kNoAvatar = "Don't find Equip Avatar . Set random Equip Avatar";
constexpr std::string_view kAllUnlocked = "Player has been unlock all";

// Both fallbacks are zero-based indexes, so 1 means the second entry of the list.
constexpr size_t kFallbackAvatar = 1;
constexpr size_t kFallbackRewardTheme = 1;

// One shared empty catalogue, built on first use, stands in for a null one, so the methods can
// dereference GameData without a check.
const std::shared_ptr<const GameDataScriptable>& EmptyCatalogue() {
    static const auto empty = std::make_shared<const GameDataScriptable>();
    return empty;
}

bool IsSongDownloaded(const SongItemInfo& song) {
    return song.IsDownloaded();
}

}  // namespace

DataManager::DataManager() : DataManager(nullptr, {}) {}

// Each instance starts with a generator seeded from the system's random device, so picks differ
// between runs until SetRandomSource replaces it.
DataManager::DataManager(std::shared_ptr<const GameDataScriptable> gameData, std::string applicationVersion)
    : GameData(gameData ? std::move(gameData) : EmptyCatalogue()),
      applicationVersion_(std::move(applicationVersion)),
      random_(std::make_unique<SeededRandom>(std::random_device{}())) {}

DataManager::~DataManager() = default;

void DataManager::Awake() {
    ClaimInstance(/*persistent=*/true);
}

void DataManager::OnEnable() {
    GameEventManager::PlaySongEvent.AddListener(this, &DataManager::OnSongSelected);
    GameEventManager::NextSongEvent.AddListener(this, &DataManager::OnSongSelected);
}

void DataManager::OnDisable() {
    GameEventManager::PlaySongEvent.RemoveListener(this, &DataManager::OnSongSelected);
    GameEventManager::NextSongEvent.RemoveListener(this, &DataManager::OnSongSelected);
}

// started_ is set here so that a later SetGameData knows it has to rebuild the equipment list
// itself. An empty song list is logged but does not stop the start.
void DataManager::Start() {
    started_ = true;
    if (GameData->ListSong.empty())
        engine::Log::Error("DataManager: the catalogue has no songs");
    equipments = JoinEquipments(*GameData);
}

void DataManager::SetGameData(std::shared_ptr<const GameDataScriptable> gameData) {
    GameData = gameData ? std::move(gameData) : EmptyCatalogue();
    // The old list was joined from the previous catalogue, so it is dropped even before Start,
    // when no new one is built yet.
    equipments.clear();
    if (started_)
        equipments = JoinEquipments(*GameData);
}

void DataManager::SetRandomSource(std::unique_ptr<RandomSource> random) {
    // A null source is ignored and the current one kept, because the random picks dereference
    // random_ unchecked.
    if (random)
        random_ = std::move(random);
}

// The id is stored without a check; GetPlayingSong resolves it against the catalogue each time it
// is asked.
void DataManager::OnSongSelected(int32_t id) {
    idSongSelected = id;
}

// Songs.

SongList DataManager::GetListSong() const {
    return ::SortListSong(GameData->ListSong);
}

SongList DataManager::SortListSong(SongList songs) {
    return ::SortListSong(std::move(songs));
}

const SongItemInfo* DataManager::GetSongInfoByID(int32_t id) const {
    return FindSongById(GameData->ListSong, id);
}

const SongItemInfo* DataManager::GetPlayingSong() const {
    return GetSongInfoByID(idSongSelected);
}

const SongItemInfo* DataManager::GetFirstSong() const {
    return GameData->ListSong.empty() ? nullptr : &GameData->ListSong.front();
}

// Worked out from the stored stars on each call, so the rank follows a new result without any
// refresh.
PlayerRank DataManager::GetPlayerRank() const {
    return GetRankByTotalStar(GetStoredTotalStar(GameData->ListSong));
}

SongList DataManager::GetListSongPvp() const {
    return ::GetListSongPvp(GameData->ListSong, GetPlayerRank(), IsSongDownloaded);
}

const SongItemInfo* DataManager::GetRandomSongPvp() {
    SongList songs = GetListSongPvp();
    // Nothing suits the player's rank, so the choice widens to the downloaded songs of the whole
    // catalogue, whatever their difficulty.
    if (songs.empty()) {
        for (const SongItemInfo& song : GameData->ListSong) {
            if (song.IsDownloaded())
                songs.push_back(&song);
        }
    }
    if (songs.empty())
        engine::Log::Error("DataManager: no song is downloaded for a battle");
    return PickUniform(songs, *random_);
}

SongList DataManager::GetListDownloadByRank() const {
    return ::GetListDownloadByRank(GameData->ListSong, GetPlayerRank(), IsSongDownloaded);
}

const SongItemInfo* DataManager::GetRandomSongByMode(SongLevel mode) {
    SongList songs = GetSongsByMode(GameData->ListSong, mode);
    if (songs.empty()) {
        engine::Log::Error("DataManager: no song of difficulty " + std::to_string(ToInt(mode)) +
                           "; picking among all songs");
        // The wider search drops the difficulty but still leaves out withdrawn songs.
        for (const SongItemInfo& song : GameData->ListSong) {
            if (!song.isRemoveSong)
                songs.push_back(&song);
        }
    }
    // Reached when every song is withdrawn, so the first song may be a withdrawn one; an empty
    // catalogue gives null.
    if (songs.empty())
        return GetFirstSong();
    return PickUniform(songs, *random_);
}

const SongItemInfo* DataManager::GetRandomPlayableSongByMode(SongLevel mode) {
    SongList songs = GetSongsByMode(GameData->ListSong, mode);
    // A song stays if it has an audio clip or has been downloaded; one with neither is removed.
    // Unlike GetRandomSongByMode, an empty result does not widen to other difficulties.
    std::erase_if(songs, [](const SongItemInfo* song) {
        return song->songInfo.audioClip == nullptr && !IsSongDownloaded(*song);
    });
    return songs.empty() ? nullptr : PickUniform(songs, *random_);
}

const SongItemInfo* DataManager::CheckSongNextUnlock() const {
    return ::CheckSongNextUnlock(GameData->ListSong);
}

// Compares just the song's difficulty with the player's rank; whether it is downloaded or
// withdrawn plays no part.
bool DataManager::CheckValidSong(const SongItemInfo& song) const {
    return ::CheckValidSong(song.songInfo.ModeDifficult, GetPlayerRank());
}

// Equipment.

const FingerTrailShopInfo* DataManager::GetFingerTrail() {
    return GetEquippedOrFallback<FingerTrailShopInfo>(GameData->fingerTrails, 0, kNoFingerTrail);
}

const ThemeInfo* DataManager::GetTheme() {
    return GetEquippedOrFallback<ThemeInfo>(GameData->themes, 0, kNoTheme);
}

const SlashSoundInfo* DataManager::GetSlashFx() {
    return GetEquippedOrFallback<SlashSoundInfo>(GameData->slashs, 0, kNoSlash);
}

const NodeItemInfo* DataManager::GetNodeSkin() {
    return GetEquippedOrFallback<NodeItemInfo>(GameData->nodesSkin, 0, kNoNodeSkin);
}

const AvatarItemInfo* DataManager::GetAvatar() {
    return GetEquippedOrFallback<AvatarItemInfo>(GameData->avatars, kFallbackAvatar, kNoAvatar);
}

const AvatarItemInfo* DataManager::GetRandomAvatar() {
    const std::vector<AvatarItemInfo>& avatars = GameData->avatars;
    if (avatars.empty())
        return nullptr;
    // The upper bound is the last index: three avatars ask for Range(0, 2). The empty list has to
    // return earlier, since its bound would be -1.
    return &avatars[size_t(random_->Range(0, int32_t(avatars.size()) - 1))];
}

const EquipItemInfo* DataManager::GetItemById(int32_t id) const {
    return FindItemById(equipments, id);
}

EquipmentList DataManager::GetEquipmentsByKeyType(std::string_view keyType) const {
    return ::GetEquipmentsByKeyType(equipments, keyType);
}

void DataManager::RaiseItemChanged() {
    GameEventManager::ActionEquimentItemEvent.Invoke();
}

void DataManager::UnlockItemById(int32_t id) {
    const EquipItemInfo* item = GetItemById(id);
    if (!item)
        return;
    // The item is const because its unlock and equip state is kept in the stored settings, not in
    // the catalogue entry.
    item->SetUnlock(true);
    RaiseItemChanged();
}

// Leaves the unlock state alone; a caller that wants both changes uses UnlockAndEquip.
void DataManager::EquipItemById(int32_t id) {
    const EquipItemInfo* item = GetItemById(id);
    if (!item)
        return;
    engine::Log::Info("item :" + std::to_string(id));
    item->SetEquip(true);
    RaiseItemChanged();
}

void DataManager::UnlockAndEquip(int32_t id) {
    const EquipItemInfo* item = GetItemById(id);
    if (!item)
        return;
    // Both changes are made before the single event, so a listener that reads the item then finds
    // it unlocked and equipped.
    item->SetUnlock(true);
    item->SetEquip(true);
    RaiseItemChanged();
}

const EquipItemInfo* DataManager::GetRandomItemLock() {
    // One draw from 0..99 decides the kind, and a second draw below picks the item within the
    // chosen list.
    const int32_t r = random_->Range(0, 99);
    const EquipmentList chosen = ChooseLockedKind(r, GetLockedItems<AvatarItemInfo>(GameData->avatars),
                                                  GetLockedItems<FingerTrailShopInfo>(GameData->fingerTrails),
                                                  GetLockedItems<ThemeInfo>(GameData->themes));
    if (chosen.empty()) {
        engine::Log::Error(kAllUnlocked);
        return nullptr;
    }
    return PickUniform(chosen, *random_);
}

const EquipItemInfo* DataManager::GetSlashLock() {
    const EquipmentList locked = GetLockedItems<FingerTrailShopInfo>(GameData->fingerTrails);
    if (locked.empty())
        engine::Log::Error("DataManager: every finger trail is unlocked");
    return PickUniform(locked, *random_);
}

const EquipItemInfo* DataManager::GetThemeLock() {
    const EquipmentList locked = GetLockedItems<ThemeInfo>(GameData->themes);
    if (!locked.empty())
        return PickUniform(locked, *random_);
    const std::vector<ThemeInfo>& themes = GameData->themes;
    // The bound check matters for a catalogue with fewer than two themes, where the result is
    // null.
    return kFallbackRewardTheme < themes.size() ? &themes[kFallbackRewardTheme] : nullptr;
}

void DataManager::FirstLogin() {
    // The home screen runs this on every visit while the tutorial is on offer: the starting item is
    // worn only while nothing of its kind is, so what the player bought or chose stays on.
    auto own = [](const auto& items) {
        if (items.empty())
            return;
        // The first entry is unlocked on every call, even when another item of the kind is worn;
        // only the equip step depends on the search below.
        items.front().SetUnlock(true);
        for (const auto& item : items)
            if (item.IsEquip())
                return;
        items.front().SetEquip(true);
    };
    own(GameData->fingerTrails);
    own(GameData->slashs);
    own(GameData->themes);
    engine::PlayerPrefs::SetInt(PrefsKey::COUNT_SPIN, 1);
    engine::PlayerPrefs::Save();
    engine::PlayerPrefs::SetString(PrefsKey::MY_VERSION, applicationVersion_);
    engine::PlayerPrefs::Save();
}

/*
 * Answers whether a catalogue song is unlocked or downloaded, and sells it for gold. Unlock state
 * and gold live in the stored settings, while the download answer comes from one check shared by
 * all songs, which has to be installed first.
 */
#include "library/catalogue/SongItemInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

SongItemInfo::DownloadedCheck& InstalledCheck() {
    // Built on the first call, so a check can be installed during static initialisation too.
    static SongItemInfo::DownloadedCheck check;
    return check;
}

}  // namespace

bool SongItemInfo::GetUnlock() const {
    if (infoUnlock.price == 0)
        return true;
    return engine::PlayerPrefs::GetInt(SongUnlockKey(id), 0) == 1;
}

void SongItemInfo::SetUnlock(bool unlocked) const {
    engine::PlayerPrefs::SetInt(SongUnlockKey(id), unlocked ? 1 : 0);
    engine::PlayerPrefs::Save();
}

// Does not look at the present unlock state, so callers ask GetUnlock first: a second call charges
// again. With 500 gold and a price of 300 it leaves 200.
bool SongItemInfo::SetNCheckUnlock(bool isActive) const {
    const int32_t gold = engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
    if (gold < infoUnlock.price)
        return false;
    // Worked out wide so that a negative price in a broken catalogue cannot overflow the balance.
    const int64_t left =
        std::clamp<int64_t>(int64_t{gold} - infoUnlock.price, std::numeric_limits<int32_t>::min(),
                            std::numeric_limits<int32_t>::max());
    engine::PlayerPrefs::SetInt(PrefsKey::PLAYER_GOLD, static_cast<int32_t>(left));
    engine::PlayerPrefs::Save();
    SetUnlock(isActive);
    return true;
}

bool SongItemInfo::IsDownloaded() const {
    const DownloadedCheck& check = InstalledCheck();
    // Calling an empty std::function would throw, hence the test before the call.
    return check && check(songInfo);
}

void SongItemInfo::SetDownloadedCheck(DownloadedCheck check) {
    InstalledCheck() = std::move(check);
}

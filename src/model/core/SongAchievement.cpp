/*
 * Reads and writes a song's best points and stars directly in PlayerPrefs under keys built from
 * its id, so the setters can be const and objects with the same id share their values.
 */
#include "core/SongAchievement.h"

#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

int32_t SongAchievement::GetBestPoint() const {
    return PlayerPrefs::GetInt(SongAchievementPointKey(Id), 0);
}

int32_t SongAchievement::GetNumStar() const {
    return PlayerPrefs::GetInt(SongAchievementStarKey(Id), 0);
}

void SongAchievement::SetBestPoint(int32_t point) const {
    PlayerPrefs::SetInt(SongAchievementPointKey(Id), point);
    PlayerPrefs::Save();
}

void SongAchievement::SetNumStar(int32_t numStar) const {
    PlayerPrefs::SetInt(SongAchievementStarKey(Id), numStar);
    PlayerPrefs::Save();
}

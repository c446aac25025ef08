/*
 * Keeps the imported songs in one shared in-memory list and mirrors it to the stored settings.
 * Reads go through GetListLocalSong, which fills the list from LoadJson when it is empty. Adding,
 * raising a score and deleting work on a copy, which SaveNewList then puts in place of the shared
 * list and writes out, so both change together.
 */
#include "library/import/HandleJson.h"

#include <algorithm>

#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

std::vector<LocalItemInfo>& HandleJson::GetListLocalSong() {
    if (listLocal.empty()) {
        std::string error;
        if (std::optional<std::vector<LocalItemInfo>> parsed = LocalItemsFromJson(LoadJson(), error)) {
            listLocal = std::move(*parsed);
        } else {
            engine::Log::Error("Cann't deserialize json " + error);
            listLocal.clear();
        }
    }
    return listLocal;
}

std::string HandleJson::LoadJson() {
    std::string text = engine::PlayerPrefs::GetString(StoredKey::LOCAL_SONG_SAVE, "");
    // With nothing stored, the text of an empty list is returned, so the parser gets a valid array
    // and no error is logged.
    return text.empty() ? LocalItemsToJson({}) : text;
}

bool HandleJson::CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem) {
    // Titles alone decide: two different files with the same title count as duplicates, whatever
    // their urls.
    return std::any_of(list.begin(), list.end(),
                       [&](const LocalItemInfo& item) { return item.title == newItem.title; });
}

bool HandleJson::SaveNewMyMusicSong(const LocalItemInfo& newLocalSong) {
    std::vector<LocalItemInfo> list = GetListLocalSong();
    if (CheckDuplicate(list, newLocalSong))
        return false;
    list.push_back(newLocalSong);
    SaveNewList(list);
    return true;
}

void HandleJson::SaveNewList(const std::vector<LocalItemInfo>& list) {
    listLocal = list;
    engine::PlayerPrefs::SetString(StoredKey::LOCAL_SONG_SAVE, LocalItemsToJson(listLocal));
    engine::PlayerPrefs::Save();
}

void HandleJson::UpdateNewScoreMyMusicSong(int32_t newPoint, int32_t /*star*/, const std::string& pathSong) {
    std::vector<LocalItemInfo> list = GetListLocalSong();
    for (LocalItemInfo& item : list) {
        if (item.url == pathSong) {
            // A lower score keeps the old point, yet the list is still saved: a point of 500 with
            // newPoint 300 stays 500.
            item.point = std::max(item.point, newPoint);
            SaveNewList(list);
            return;
        }
    }
}

int32_t HandleJson::GetScoreByPath(const std::string& path) {
    for (const LocalItemInfo& item : listLocal)
        if (item.url == path)
            return item.point;
    return 0;
}

void HandleJson::DeleteLocalSong(const std::string& url) {
    std::vector<LocalItemInfo> list = GetListLocalSong();
    // Removes each record with this url, not just the first, and the list is saved even when none
    // matched.
    std::erase_if(list, [&](const LocalItemInfo& item) { return item.url == url; });
    SaveNewList(list);
}

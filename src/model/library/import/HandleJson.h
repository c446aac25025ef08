#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "library/import/LocalItemInfo.h"

// The imported-song list: kept in memory for the whole run and written whole to the stored
// settings (key "localsongsdata") on every change. Main thread only.
class HandleJson {
public:
    // The in-memory copy; loaded lazily and replaced by every save. An empty list is read again
    // from the stored text on each GetListLocalSong.
    static inline std::vector<LocalItemInfo> listLocal;

    // The list, read from the stored text when the copy is empty. Unreadable text logs
    // "Cann't deserialize json " and counts as an empty list; the stored text is left as it is.
    static std::vector<LocalItemInfo>& GetListLocalSong();
    // Appends the record unless its title is already in the list; true when it was appended.
    static bool SaveNewMyMusicSong(const LocalItemInfo& newLocalSong);
    static void SaveNewList(const std::vector<LocalItemInfo>& list);
    static bool CheckDuplicate(const std::vector<LocalItemInfo>& list, const LocalItemInfo& newItem);
    // Raises the first record of that url to the better of its point and `newPoint`; `star` is
    // not stored. No such record: nothing happens.
    static void UpdateNewScoreMyMusicSong(int32_t newPoint, int32_t star, const std::string& pathSong);
    // From the in-memory copy as it is (no reload): the first record of that url's point, else 0.
    static int32_t GetScoreByPath(const std::string& path);
    static void DeleteLocalSong(const std::string& url);
    // The stored text, or "[]" when there is none.
    static std::string LoadJson();
    // Drops the in-memory copy; the next use reads the stored text (after a reset: none).
    static void Forget() { listLocal.clear(); }
};

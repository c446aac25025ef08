#pragma once
#include "core/PrefsKey.h"
#include "engine/Object.h"
#include "play/gift/ComboGift.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The gift points: gift nodes are grouped by their shared node index; slicing every node of a group
// earns a point, kept in the stored settings across plays, and a full count (PointMax) buys a gift.
// A plain object owned by the game session (GameManager::giftStorage) for the whole run; it hears
// the nodes' gift events from its construction to its destruction. Main thread only.
class GiftStorage final : public engine::Object {
public:
    static constexpr std::string_view CURR_POINT = StoredKey::CURR_POINT;  // int, 0
    static constexpr std::string_view MAX_POINT = StoredKey::MAX_POINT;    // int, 10
    static constexpr int32_t kPointMax = 10;

    int32_t PointAvailableInSong = 0;  // gift groups the song may still start (see CheckPointInGame)
    int32_t pointPerSong = 2;
    std::vector<ComboGift> listGift;  // the groups of the current song

    // Writes the maximum (10) and subscribes to the nodes' gift events.
    GiftStorage();
    ~GiftStorage() override;

    int32_t GetPointMax() const;
    void SetPointMax(int32_t value);
    int32_t GetCurrPoint() const;
    // Stores `value` capped at PointMax, and saves.
    void SetCurrPoint(int32_t value);

    // A song starts: the allowance is renewed and the previous song's groups are forgotten.
    void PlayNewSong();
    // Whether the song may still hold a further gift group: the allowance is not yet below 0, so a
    // song holds at most pointPerSong + 1 groups.
    bool CheckPointInGame() const { return PointAvailableInSong >= 0; }
    bool CheckGift() const { return GetCurrPoint() >= GetPointMax(); }
    // Spends a full count: false (and nothing spent) below PointMax; otherwise CurrPoint := 0.
    bool GetGift();
    // How full the count is, 0..1, for the progress bar.
    float GetProgress() const;

    // The group of node index `index` (the last one if several), or null.
    ComboGift* FindGroup(int32_t index);

private:
    void OnCreateNodeGift(const int32_t& index);
    void OnSliceNodeGift(const int32_t& index);
};

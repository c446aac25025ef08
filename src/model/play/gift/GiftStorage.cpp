/*
 * Turns gift node events into stored points. Each created node raises its group's count and each
 * sliced one lowers it; when a group runs out, a point is saved and announced. The groups and the
 * allowance live in memory for one song, while the points and their maximum are read from the
 * stored settings on each use.
 */
#include "play/gift/GiftStorage.h"

#include "core/GameEventManager.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>

using engine::PlayerPrefs;

GiftStorage::GiftStorage() {
    // Overwrites whatever maximum was stored before, on each construction.
    SetPointMax(kPointMax);
    GameEventManager::OnCreateNodeGift.AddListener(this, &GiftStorage::OnCreateNodeGift);
    GameEventManager::OnSliceNodeGift.AddListener(this, &GiftStorage::OnSliceNodeGift);
}

GiftStorage::~GiftStorage() {
    // The events hold this object as a listener, so it must leave them before it is destroyed.
    GameEventManager::OnCreateNodeGift.RemoveListenersOf(this);
    GameEventManager::OnSliceNodeGift.RemoveListenersOf(this);
}

int32_t GiftStorage::GetPointMax() const {
    return PlayerPrefs::GetInt(MAX_POINT, kPointMax);
}

void GiftStorage::SetPointMax(int32_t value) {
    PlayerPrefs::SetInt(MAX_POINT, value);
    PlayerPrefs::Save();
}

int32_t GiftStorage::GetCurrPoint() const {
    return PlayerPrefs::GetInt(CURR_POINT, 0);
}

void GiftStorage::SetCurrPoint(int32_t value) {
    PlayerPrefs::SetInt(CURR_POINT, std::min(value, GetPointMax()));
    PlayerPrefs::Save();
}

void GiftStorage::PlayNewSong() {
    PointAvailableInSong = pointPerSong;
    listGift.clear();
}

bool GiftStorage::GetGift() {
    if (GetCurrPoint() < GetPointMax())
        return false;
    SetCurrPoint(0);
    return true;
}

float GiftStorage::GetProgress() const {
    const int32_t max = GetPointMax();
    if (max <= 0)
        return 1.0f;  // a stored maximum of 0 or less: any count is full
    return std::clamp(static_cast<float>(GetCurrPoint()) / static_cast<float>(max), 0.0f, 1.0f);
}

ComboGift* GiftStorage::FindGroup(int32_t index) {
    // Searches from the back so the newest group wins. The returned pointer can go stale once
    // listGift grows or is cleared, so use it at once.
    auto last = std::find_if(listGift.rbegin(), listGift.rend(),
                             [index](const ComboGift& g) { return g.idNode == index; });
    return last == listGift.rend() ? nullptr : &*last;
}

void GiftStorage::OnCreateNodeGift(const int32_t& index) {
    ComboGift* group = FindGroup(index);
    if (!group) {
        group = &listGift.emplace_back(ComboGift{index, 0});
        // Charged once per group, not per node: a wave of 3 nodes takes 1 from the allowance.
        PointAvailableInSong -= 1;
    }
    group->countNodeGift += 1;
}

void GiftStorage::OnSliceNodeGift(const int32_t& index) {
    ComboGift* group = FindGroup(index);
    if (!group) {
        engine::Log::Error("Not Combo Gift in list");
        return;
    }
    group->countNodeGift -= 1;
    // This relies on all nodes of a group being created before its count first reaches 0; a node
    // created later would reopen the group.
    if (group->countNodeGift > 0)
        return;
    SetCurrPoint(GetCurrPoint() + 1);  // first, so listeners of the event read the new count
    GameEventManager::OnGotPointGift.Invoke(index);
}

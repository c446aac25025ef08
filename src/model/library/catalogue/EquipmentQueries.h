#pragma once
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "chart/RandomSource.h"
#include "engine/Log.h"
#include "library/catalogue/GameDataScriptable.h"

// The equipment questions DataManager answers, as plain functions over the catalogue's lists.
// Pointers point into the catalogue, which must outlive them.

using EquipmentList = std::vector<const EquipItemInfo*>;

// fingerTrails, themes, slashs, avatars, nodesSkin joined in that order: the order of every lookup
// by id.
EquipmentList JoinEquipments(const GameDataScriptable& data);

// The first item with `id`; nullptr when none.
const EquipItemInfo* FindItemById(const EquipmentList& equipments, int32_t id);

// Every item whose key is `keyType`, in equipments order.
EquipmentList GetEquipmentsByKeyType(const EquipmentList& equipments, std::string_view keyType);

// The first item of `items` (authored order) that reads as equipped. When none does: logs
// `errorText` as an error, equips items[fallback] and returns it. nullptr (logged) only when the
// list has no entry `fallback`, which a catalogue that keeps its rules never has.
template <class Item>
const Item* GetEquippedOrFallback(std::span<const Item> items, size_t fallback, std::string_view errorText) {
    for (const Item& item : items) {
        if (item.IsEquip())
            return &item;
    }
    engine::Log::Error(errorText);
    if (fallback >= items.size()) {
        engine::Log::Error("The catalogue has no fallback entry " + std::to_string(fallback) +
                           " of this kind");
        return nullptr;
    }
    items[fallback].SetEquip(true);
    return &items[fallback];
}

// The locked items (IsUnlock false) of `items`, in authored order.
template <class Item>
EquipmentList GetLockedItems(std::span<const Item> items) {
    EquipmentList locked;
    for (const Item& item : items) {
        if (!item.IsUnlock())
            locked.push_back(&item);
    }
    return locked;
}

// A uniform pick; nullptr when `items` is empty.
template <class T>
T PickUniform(const std::vector<T>& items, RandomSource& random) {
    if (items.empty())
        return nullptr;
    return items[size_t(random.Range(0, int32_t(items.size()) - 1))];
}

// The kind a reward draw r (0..99) falls to: avatars for r <= 44, finger trails for 45..89, themes
// otherwise; a kind with nothing locked passes to themes. When themes have nothing locked either, the
// first kind that still has a locked item is taken (avatars, then finger trails), so that a reward is
// lost only once everything is owned. Returns the chosen kind's locked items; empty when all is owned.
EquipmentList ChooseLockedKind(int32_t r, const EquipmentList& lockedAvatars,
                               const EquipmentList& lockedTrails, const EquipmentList& lockedThemes);

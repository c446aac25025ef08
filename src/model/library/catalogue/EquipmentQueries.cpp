/*
 * Joins the typed equipment lists into one list of base pointers and filters or searches it by
 * linear scans. Results keep the input order, so with duplicate ids the first item wins.
 */
#include "library/catalogue/EquipmentQueries.h"

namespace {

template <class Item>
void Append(EquipmentList& out, const std::vector<Item>& items) {
    // Stores addresses of vector elements, so adding to or removing from the catalogue's lists can
    // leave them dangling.
    for (const Item& item : items) out.push_back(&item);
}

}  // namespace

EquipmentList JoinEquipments(const GameDataScriptable& data) {
    EquipmentList equipments;
    Append(equipments, data.fingerTrails);
    Append(equipments, data.themes);
    Append(equipments, data.slashs);
    Append(equipments, data.avatars);
    Append(equipments, data.nodesSkin);
    return equipments;
}

const EquipItemInfo* FindItemById(const EquipmentList& equipments, int32_t id) {
    for (const EquipItemInfo* item : equipments) {
        if (item->id == id)
            return item;
    }
    return nullptr;
}

EquipmentList GetEquipmentsByKeyType(const EquipmentList& equipments, std::string_view keyType) {
    EquipmentList items;
    for (const EquipItemInfo* item : equipments) {
        if (item->key == keyType)
            items.push_back(item);
    }
    return items;
}

EquipmentList ChooseLockedKind(int32_t r, const EquipmentList& lockedAvatars,
                               const EquipmentList& lockedTrails, const EquipmentList& lockedThemes) {
    // With r = 10 and no locked avatars, the trail test fails too, so themes are tried next and
    // trails come last.
    if (r <= 44 && !lockedAvatars.empty())
        return lockedAvatars;
    if (r >= 45 && r <= 89 && !lockedTrails.empty())
        return lockedTrails;
    if (!lockedThemes.empty())
        return lockedThemes;
    if (!lockedAvatars.empty())
        return lockedAvatars;
    return lockedTrails;
}

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Base of every shop item. The record is authored content and never changes while the game runs;
// whether the player owns it lives in the stored settings under `key` followed by `id` in decimal,
// which is why the setters are const: they write the store, not the record.
class ShopItemInfo {
public:
    virtual ~ShopItemInfo() = default;

    std::string title;  // display name; also what the equipped-item key of the kind stores
    int32_t id = 0;     // unique across all five equipment lists
    std::string key;    // stored-key stem of the item's kind, fixed by the kind
    int32_t price = 0;  // below 1: owned from the start
    std::string icon;   // art asset name

    // Owned when the price is below 1; otherwise the stored int under key + id is 1.
    bool IsUnlock() const;
    // Stores 1 or 0 under key + id and saves at once.
    void SetUnlock(bool unlocked) const;

    // key + id in decimal ("equiptheme3").
    std::string GetUnlockKey() const;

protected:
    ShopItemInfo() = default;
    explicit ShopItemInfo(std::string_view kindKey) : key(kindKey) {}
};

// An item that can be worn: one item of each kind is equipped, named by its title under the kind's
// key. Two items of one kind with the same title would both read as equipped.
class EquipItemInfo : public ShopItemInfo {
public:
    // The stored string under `key` (empty when absent) equals `title`.
    virtual bool IsEquip() const;
    // true: stores `title` under `key` and saves, which un-equips every other item of the kind.
    // false does nothing: un-equipping happens only by equipping another item.
    virtual void SetEquip(bool equipped) const;

protected:
    using ShopItemInfo::ShopItemInfo;
};

#pragma once
#include "engine/scene/Component.h"
#include "library/catalogue/RewardEntries.h"

class EquipItemInfo;
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// A card of the lucky spin: a gift's icon, name and amount, or an equipment item won. Main thread
// only.
class GiftSpinUI : public engine::Component {
public:
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtName = nullptr;
    engine::ui::Text* txtGold = nullptr;
    GiftSpinInfo rewardInfo;

    // The gift's icon and name; its cash as money, or its lives when it pays no cash.
    void Init(const GiftSpinInfo& info);
    // An item: its icon, no name, "x1".
    void Init(const EquipItemInfo& info);
};

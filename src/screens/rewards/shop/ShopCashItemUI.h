#pragma once
#include "engine/scene/Component.h"

class EquipItemInfo;
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One item of the shop: its title and icon; a locked item shows its price and a buy button, an owned
// one an equip button or, when worn, the in-use mark. Main thread only.
class ShopCashItemUI : public engine::Component {
public:
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtPrice = nullptr;  // on the buy button
    engine::ui::Image* icon = nullptr;
    engine::ui::Button* btnBuy = nullptr;
    engine::ui::Button* btnEquip = nullptr;
    engine::GameObject* btnUsed = nullptr;
    const EquipItemInfo* info = nullptr;  // points into the catalogue

    void Init(const EquipItemInfo& item);
    void OnClickEquip();
    // Buys a locked item once: "Buy Success" and it is worn, or "Not enough Cash" and nothing changes.
    void OnClickBuy();
};

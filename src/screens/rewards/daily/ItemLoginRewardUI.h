#pragma once
#include "engine/scene/Component.h"
#include "library/catalogue/RewardEntries.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One day of the daily login grid: its title, cash, icon, the collected mark and the highlight of
// the day due. Main thread only.
class ItemLoginRewardUI : public engine::Component {
public:
    // Scene values (not owned).
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Button* btnMine = nullptr;
    engine::GameObject* goHighLight = nullptr;
    engine::GameObject* goPicked = nullptr;
    engine::ui::Text* txtNumber = nullptr;

    ItemLoginRewardInfo itemInfo;

    void Init(const ItemLoginRewardInfo& info, bool isHighLight, bool isValid);
    void OnHighLightItem(bool isHighLight);
    // Raises ClickItemDailyRewardEvent with the entry's id.
    void OnClickThis();
    // Highlighted exactly when `id` is this row's entry.
    void OnClickItem(const int32_t& id);
    // Marks the row collected when `idItem` is its entry.
    void OnTakeItem(int32_t idItem);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include <cstdint>
#include <span>

#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"

class EquipItemInfo;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

// The shop ("ShopUIPnl"): one kind of equipment per tab (0 finger trails, 1 node skins, 2 themes,
// 3 slash sounds), sorted by id; the cash display follows the stored cash. Main thread only.
class ShopUIPanel : public PanelCore {
public:
    static constexpr const char* kPanelName = "ShopUIPnl";
    static constexpr int32_t kTabFingerTrail = 0;
    static constexpr int32_t kTabNodeSkin = 1;
    static constexpr int32_t kTabTheme = 2;
    static constexpr int32_t kTabSlashSound = 3;

    ShopUIPanel();

    // Scene values (not owned).
    engine::ui::Text* txtGold = nullptr;
    engine::GameObject* goFingerTrail = nullptr;  // the selected-tab marks
    engine::GameObject* goSkinA = nullptr;
    engine::GameObject* goTheme = nullptr;
    engine::GameObject* goSlashSound = nullptr;
    engine::Transform* listParent = nullptr;
    engine::Prefab prefabCashItem;  // one row carrying a ShopCashItemUI
    float rowPitch = 220.0f;        // canvas units between two rows, left to right
    float timeDelta = 0.5f;         // seconds between two refreshes of the cash display

    int32_t currIndex = 0;
    double currTime = -1.0;

    void OnOpenShop(const int32_t& index);
    void OpenList(int32_t id);
    void OpenFingerTrailShop();
    void OpenSkinNodeShop();
    void OpenThemeShop();
    void OpenSoundSliceShop();
    void SetupCashItem(std::span<const EquipItemInfo* const> items);
    void Clear();
    void OnActionEquipment();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowTabMark();
    void RefreshGold();
};

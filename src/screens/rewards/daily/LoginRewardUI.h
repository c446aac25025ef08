#pragma once
#include <cstdint>

#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"
#include "library/catalogue/RewardEntries.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
}

// The daily login reward panel ("LoginRewardUIPnl"): the whole cycle as a grid (the first four
// entries on the top row, the rest below), collected ones marked, the entry due today highlighted;
// collect plainly, or doubled after a rewarded video. Main thread only.
class LoginRewardUI : public PanelCore {
public:
    static constexpr const char* kPanelName = "LoginRewardUIPnl";
    static constexpr float kPopSeconds = 0.35f;
    static constexpr int kFirstRowCount = 4;

    // Scene values (not owned). `prefabItem` builds one row carrying an ItemLoginRewardUI.
    engine::Transform* tfParen = nullptr;   // the first four rows
    engine::Transform* tfParen2 = nullptr;  // the others
    engine::Prefab prefabItem;
    engine::Transform* tfMain = nullptr;    // the body that pops in
    engine::ui::Button* btnX2 = nullptr;    // the doubling button
    engine::ui::Button* btnCollect = nullptr;
    float rowPitch = 150.0f;                // canvas units between two cells of a row

    const ItemLoginRewardInfo* selectedItem = nullptr;  // the entry due today, or none

    // Today's reward is still to take (a new local date since the last collection).
    bool IsAvailableBonus() const;

    void Init();
    void Clear();
    void ReloadItems();
    void OnClickItem(const int32_t& id);
    void OnClickCollect();
    void OnClickCollectBonus();
    void OnCollectBonusSuccess();
    void OnCollectItemSuccess(int32_t rate);
    bool IsLastItemRound() const;
    void ResetPicked();
    void CheckResetRound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const ItemLoginRewardInfo* FindItem(int32_t id) const;
};

#pragma once
#include "core/GameTypes.h"
#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

// The medal panel: one row per rank (Legend included) with the stars it needs, the player's
// current rank marked by an arrow. The rows are made afresh each time it opens and destroyed when
// it closes. Its body pops in when shown. Main thread only.
class MedalUIPanel : public PanelCore {
public:
    static constexpr const char* kPanelName = panel::kMedals;
    static constexpr float kPopSeconds = 0.35f;

    // Scene values (not owned). `item` builds one row carrying an ItemMedalUI.
    engine::Prefab item;
    engine::Transform* tfParen = nullptr;  // the rows' parent; rows are stacked down from its top
    engine::Transform* tfMain = nullptr;   // the body that pops in and out
    float rowPitch = 76.0f;                // canvas units from one row's top to the next
    engine::ui::Text* txtStars = nullptr;  // the player's total stars (optional)

    // Builds the rows for the player's current rank.
    void Init();
    void CreateItem(PlayerRank rank, PlayerRank currRank);
    // Shrinks the body away, then hides the panel.
    void Close();
    void ClearItems();
    // The back key closes it the same way.
    void OnBackKey() override { Close(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int itemCount_ = 0;  // rows made since the last ClearItems (destroyed rows linger to the frame's end)
};

#pragma once
#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
}

// The local records panel ("LocalRecordsUIPnl", the top bar's leaderboard button): the best points
// of every song played, best first, with the total. Main thread only.
class LocalRecordsPanel : public PanelCore {
public:
    static constexpr const char* kPanelName = "LocalRecordsUIPnl";

    engine::Transform* tfParen = nullptr;  // the rows' parent (a scroll view's content)
    engine::Prefab prefabRow;              // one row: texts "Rank", "Title", "Points", "Opponent"
    engine::ui::Text* txtTotal = nullptr;
    engine::GameObject* goEmpty = nullptr;  // shown while no song has a score
    float rowPitch = 56.0f;

    void Init();
    void Clear();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

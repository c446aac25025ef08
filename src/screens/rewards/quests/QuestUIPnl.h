#pragma once
#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"

namespace engine {
class Transform;
}

// The quest panel ("QuestUIPnl"): one row per quest of the catalogue, in list order, made each time
// it opens and destroyed when it closes. Main thread only.
class QuestUIPnl : public PanelCore {
public:
    static constexpr const char* kPanelName = "QuestUIPnl";

    // Scene values (not owned). `prefabItem` builds one row carrying an ItemQuestUI.
    engine::Transform* tfParen = nullptr;
    engine::Prefab prefabItem;
    float rowPitch = 104.0f;

    void Init();
    void ShowQuests();
    void Clear();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

#pragma once
#include "core/screens/PanelCore.h"
#include "engine/scene/Prefab.h"
#include "engine/math/Vector2.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

// The avatar panel ("AvatarSelectPnl"): the player's profile (avatar, name, total stars) over a grid
// of every avatar. Main thread only.
class AvatarSelectPanel : public PanelCore {
public:
    static constexpr const char* kPanelName = "AvatarSelectPnl";

    engine::ui::Text* txtName = nullptr;
    engine::ui::Text* txtCount = nullptr;
    engine::ui::Image* imgAvata = nullptr;
    engine::Prefab prefabAvatar;  // one tile carrying an AvatarItemUI
    engine::Transform* parent = nullptr;
    engine::ui::ScrollRect* scrollRect = nullptr;
    int columns = 7;
    engine::Vector2 tilePitch{124, 124};

    void Init();
    void InitMainInfo();
    void InitAvatarList();
    void ClearItem();
    // Scrolls the grid back to its first row.
    void SnapTo();
    void OnSelectAvatar();
    // Opens the name form while the player may still rename.
    void OnClickChangeName();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

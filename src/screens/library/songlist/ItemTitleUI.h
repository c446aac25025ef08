#pragma once
#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// A section heading of the song list: the section's name and, while the section is out of reach, a
// lock mark.
class ItemTitleUI : public engine::Component {
public:
    engine::ui::Text* txtTitle = nullptr;
    engine::GameObject* goLock = nullptr;

    void Init(TitleSongList title, bool isLock);
};

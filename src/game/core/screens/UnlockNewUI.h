#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The end screen's banner that names a song unlocked during the play: Init with the song's title,
// Show when the result screen shows. A play that unlocked nothing shows no banner.
class UnlockNewUI : public engine::Component {
public:
    engine::ui::Text* txtNewUnlockSong = nullptr;
    engine::GameObject* item = nullptr;  // not used
    bool isInit = false;

    void Init(const std::string& name);
    void Show();
};

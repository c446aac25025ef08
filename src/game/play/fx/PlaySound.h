#pragma once
#include "core/GameTypes.h"
#include "engine/scene/Component.h"

// Names a sound on an object, for whoever plays it; does nothing itself.
class PlaySound : public engine::Component {
public:
    EnumSound Sound = EnumSound::wetClick;
};

#pragma once
#include "engine/scene/Component.h"

// The result panel of a match against an opponent (PvP or league), as the versus screens make it.
// The play screen shows its object and calls Init once the match's end sequence reaches it.
class MatchResultPanel : public engine::Component {
public:
    virtual void Init() = 0;
};

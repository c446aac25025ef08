#pragma once
#include "core/GameTypes.h"

namespace engine {
class Transform;
}

// Where the hand hint moves to show a cut: from startPos to endPos, for a node of direction `type`.
struct TutorialAction {
    TypeDirection type = TypeDirection::None;
    engine::Transform* startPos = nullptr;
    engine::Transform* endPos = nullptr;
};

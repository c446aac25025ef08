#pragma once
#include "engine/scene/Component.h"

// A marker on objects that ride along with a node; it has no fields and does nothing.
class FollowNode final : public engine::Component {};

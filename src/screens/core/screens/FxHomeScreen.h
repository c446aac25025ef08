#pragma once
#include "engine/scene/Component.h"

// Marks the object that holds the home screen's effects; it does nothing itself.
class FxHomeScreen : public engine::Component {};

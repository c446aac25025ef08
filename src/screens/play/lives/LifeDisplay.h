#pragma once
#include "art/Widgets.h"

namespace engine {
class GameObject;
}

// The lives display (a LifeUIPanel) for a screen's top bar: a raised pill with a heart, the lives
// ("3/5") and under them, while a refill runs, the time to the next life. Pressing it opens the
// more-lives popup. Laid out for a bar about 54 units tall and 130 or more wide.
engine::GameObject* MakeLifeDisplay(engine::GameObject* parent, const art::Box& box);

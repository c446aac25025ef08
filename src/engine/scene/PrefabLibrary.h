#pragma once
#include "engine/scene/Prefab.h"

#include <string>
#include <string_view>

namespace engine {

// Templates by name, for content that names a template in data (a theme's decoration, a skin's
// effect). Scene builders register them; a name with no template finds an invalid prefab.
class PrefabLibrary {
public:
    static void Register(const Prefab& prefab);
    static const Prefab& Find(std::string_view name);
    static void Clear();
};

}  // namespace engine

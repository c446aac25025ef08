/*
 * Keeps prefabs in one map shared by the whole program, created on first use.
 */
#include "engine/scene/PrefabLibrary.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Prefab, std::less<>>& Prefabs() {
    // std::less<> lets Find search with a string_view without building a string.
    static std::map<std::string, Prefab, std::less<>> prefabs;
    return prefabs;
}
}  // namespace

// Registering a name again replaces the earlier template.
void PrefabLibrary::Register(const Prefab& prefab) { Prefabs()[prefab.GetName()] = prefab; }

const Prefab& PrefabLibrary::Find(std::string_view name) {
    static const Prefab none;
    auto it = Prefabs().find(name);
    return it == Prefabs().end() ? none : it->second;
}

void PrefabLibrary::Clear() { Prefabs().clear(); }

}  // namespace engine

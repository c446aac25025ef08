#include "app/scenes/Scenes.h"

#include "app/ShippedCatalogue.h"
#include "core/GameSetting.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"

namespace app {

// The home scene carries the long-lived singletons, which move to the persistent scene when they
// wake, and the menus.
void BuildHomeScene(engine::Scene& /*scene*/) {
    engine::GameObject::Create("GameSetting")->AddComponent<GameSetting>();
    engine::GameObject::Create("DataManager")
        ->AddComponent<DataManager>(GetShippedCatalogue(), TARVELLE_VERSION);
}

}  // namespace app

#include "app/scenes/Scenes.h"

#include "app/ShippedCatalogue.h"
#include "app/scenes/EffectPrefabs.h"
#include "app/scenes/HomeUi.h"
#include "chart/combo/ComboEditor.h"
#include "chart/combo/ComboManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "core/PlayerExperienceData.h"
#include "core/ads/AdsManager.h"
#include "core/ads/SponsorAds.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "library/import/MusicImporter.h"
#include "play/Health.h"
#include "rewards/quests/QuestManager.h"
#include "rewards/services/AttributionStartup.h"
#include "rewards/services/NotificationManager.h"
#include "versus/ChampionLeagueData.h"

namespace app {

// The home scene carries the long-lived singletons, which move to the persistent scene when they
// wake (a second copy, when the player comes back home, destroys itself), and the menus. Order
// matters: the catalogue wakes before the session, which builds the profile from it.
void BuildHomeScene(engine::Scene& /*scene*/) {
    engine::GameObject::Create("GameSetting")->AddComponent<GameSetting>();
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>(GetShippedCatalogue(), TARVELLE_VERSION);

    engine::GameObject* session = engine::GameObject::Create("GameManager");
    session->AddComponent<Health>();  // the lives pool, GameManager's PlayerLive
    session->AddComponent<ChampionLeagueData>();  // the league, GameManager's ChampionLeagueInfo
    session->AddComponent<GameManager>();

    engine::GameObject* combos = engine::GameObject::Create("ComboManager");
    combos->AddComponent<ComboManager>();
    combos->AddComponent<ComboEditor>();
    engine::GameObject::Create("PlayerExperienceData")->AddComponent<PlayerExperienceData>();
    engine::GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>();
    BuildEffectManagers();  // FXManager, SoundManager, SliceManager
    engine::GameObject* ads = engine::GameObject::Create("AdsManager");
    ads->AddComponent<AdsManager>(ads->AddComponent<SponsorAds>());  // the local service, on the same object
    engine::GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
    engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
    auto* attribution = engine::GameObject::Create("AttributionObject")->AddComponent<AttributionStartup>();
    attribution->devKey = TARVELLE_ATTRIBUTION_KEY;
    attribution->appId = TARVELLE_STORE_ID;
    BuildHomeUi();  // last: the panels reach the singletons above
}

}  // namespace app

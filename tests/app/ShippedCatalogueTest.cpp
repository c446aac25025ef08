// The home scene brings up DataManager with the catalogue read from the content folder.
#include <gtest/gtest.h>

#include "app/ShippedCatalogue.h"
#include "app/scenes/Scenes.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"

namespace {

TEST(ShippedCatalogue, HomeSceneServesTheCatalogueFromTheContentFolder) {
    auto store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = engine::PlayerPrefs::SetStore(store.get());
    {
        engine::ManualClock clock;
        engine::Engine engine(clock);
        app::RegisterScenes(engine.GetSceneManager());
        ASSERT_TRUE(engine.GetSceneManager().LoadSceneNow(kHomeScene));
        engine.StepFrames(clock, 1);

        DataManager* manager = DataManager::GetInstance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(&manager->GetGameData(), app::GetShippedCatalogue().get());  // read once
        EXPECT_GE(manager->GetGameData().ListSong.size(), 20u);
        EXPECT_FALSE(manager->GetEquipments().empty());
        // With no downloaded check installed, no song counts as downloaded.
        EXPECT_FALSE(manager->GetFirstSong()->IsDownloaded());

        manager->FirstLogin();
        EXPECT_EQ(store->GetString("myversion"), TARVELLE_VERSION);
    }
    engine::PlayerPrefs::SetStore(previous);
}

}  // namespace

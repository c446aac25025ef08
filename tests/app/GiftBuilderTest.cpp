// The gift pieces as the play scene builds them: the reward gem is sliced through the real ray path
// (its collider carries the node tag), and the progress panel follows the stored gift points and
// offers the gift once the count is full.
#include "app/scenes/GiftBuilder.h"
#include "art/GameSprites.h"
#include "art/Palette.h"
#include "art/Widgets.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/CatalogueFixture.h"
#include "library/catalogue/DataManager.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "play/gift/GiftStorage.h"
#include "play/gift/ItemReward.h"
#include "play/gift/ProcessGiftUI.h"
#include "play/hud/AlertInGame.h"
#include "testkit/PlayRig.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

using E = GameEventManager;

class GiftBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        rig = std::make_unique<testkit::PlayRig>(/*withPlayfield=*/false);
        session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        E::ComboRewardEvent.AddListener(&recorder, [this](int32_t count) { counts.push_back(count); });
    }
    void TearDown() override {
        E::ComboRewardEvent.RemoveListenersOf(&recorder);
        rig.reset();
        engine::PlayerPrefs::SetStore(previous);
    }
    // A finger pressed at x = `from` on the screen's centre line, dragged to `to` 20 pixels a frame.
    void Slash(int64_t id, float from, float to, float y = 500.0f) {
        const float step = from < to ? 20.0f : -20.0f;
        for (float x = from; (step > 0) ? x <= to : x >= to; x += step) {
            rig->fingers.MoveTo(id, {x, y});
            rig->Step();
        }
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    GameManager* session = nullptr;
    std::unique_ptr<testkit::PlayRig> rig;
    engine::Object recorder;
    std::vector<int32_t> counts;
};

TEST_F(GiftBuilderTest, TheRewardGemCountsEachSlashAcrossItThroughTheRayTester) {
    ItemReward* item = app::BuildRewardItem();
    ASSERT_FALSE(item->GetGameObject().IsActiveSelf());
    EXPECT_EQ(item->GetGameObject().GetTag(), "Node");
    // Straight ahead of the rig's camera (90° view, 1000 pixels): its hit box covers about ±135 pixels.
    item->GetGameObject().GetTransform().SetPosition({0.0f, 0.0f, 3.5f});
    session->starHandle = std::make_unique<StarCalculate>(10);
    session->starHandle->AddCount(10);  // every node: 3 stars
    ASSERT_FLOAT_EQ(item->GetTimeSlice(), 4.0f);
    item->StartReward();
    rig->Step();

    Slash(1, 100, 900);  // across, and off the other side
    EXPECT_EQ(counts, std::vector<int32_t>{1});
    Slash(1, 900, 100);  // back again
    rig->fingers.Release(1);
    rig->Step();
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 2}));

    rig->engine.StepFrames(rig->time, 4 * 60);
    EXPECT_FALSE(item->GetGameObject().IsActiveSelf());
    Slash(2, 100, 900);  // gone: nothing counts
    EXPECT_EQ(counts.size(), 2u);
}

TEST_F(GiftBuilderTest, TheProgressPanelShowsThePointsAndOffersTheGiftWhenFull) {
    rig->Step();  // the session starts and makes its gift storage
    ASSERT_TRUE(session->giftStorage);
    session->giftStorage->SetCurrPoint(3);
    engine::GameObject* canvas = engine::GameObject::Create("GameUI");
    const app::GiftProgressObjects gift = app::BuildGiftProgress(canvas);
    ASSERT_TRUE(gift.process && gift.count);
    EXPECT_EQ(gift.count->text, "3/10");
    EXPECT_FLOAT_EQ(gift.process->imgProcess->GetGameObject().GetTransform().GetLocalScale().x, 0.3f);
    EXPECT_FALSE(gift.process->goRewardPnl->IsActiveSelf());

    session->giftStorage->SetCurrPoint(9);
    session->giftStorage->PlayNewSong();
    E::OnCreateNodeGift.Invoke(640);
    E::OnSliceNodeGift.Invoke(640);  // the tenth point: the offer shows at once
    EXPECT_EQ(gift.count->text, "10/10");
    EXPECT_TRUE(gift.process->goRewardPnl->IsActiveSelf());
}

// A full count always buys something: a locked item while one is left, else the gift's cash, which
// the message box announces. Nothing is taken without a gift.
TEST_F(GiftBuilderTest, AClaimGivesALockedItemOrTheGiftsCashOnceEveryItemIsOwned) {
    struct Case {
        const char* name;
        bool catalogue;
        bool everyItemOwned;
        bool itemGiven;
    };
    const Case cases[] = {
        {"a locked item is left", true, false, true},
        {"every item owned", true, true, false},
        {"no catalogue", false, false, false},
    };
    rig->Step();
    engine::GameObject* canvas = engine::GameObject::Create("GameUI");
    const app::GiftProgressObjects gift = app::BuildGiftProgress(canvas);
    engine::GameObject* box = engine::GameObject::Create("AlertInGame");
    auto* alert = box->AddComponent<AlertInGame>();
    alert->txtContent = box->AddComponent<engine::ui::Text>();
    box->SetActive(false);
    gift.process->alertInGame = alert;
    std::vector<int32_t> itemsGiven;
    E::OnGotGiftProcess.AddListener(&recorder, [&itemsGiven](int32_t id) { itemsGiven.push_back(id); });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataManager* data = nullptr;
        if (c.catalogue) {
            data =
                engine::GameObject::Create("DataManager")
                    ->AddComponent<DataManager>(
                        std::make_shared<const GameDataScriptable>(catalogue_test::MakeValidCatalogue()), "");
            rig->Step();
            if (c.everyItemOwned)
                while (const EquipItemInfo* item = data->GetRandomItemLock()) data->UnlockItemById(item->id);
        }
        itemsGiven.clear();
        box->SetActive(false);
        session->playerInfo->SetGold(50);
        session->giftStorage->SetCurrPoint(10);
        gift.process->UpdateProgress();
        ASSERT_TRUE(gift.process->goRewardPnl->IsActiveSelf());

        gift.process->GetGift();
        EXPECT_EQ(session->giftStorage->GetCurrPoint(), 0);
        EXPECT_FALSE(gift.process->goRewardPnl->IsActiveSelf());
        EXPECT_EQ(itemsGiven.size(), c.itemGiven ? 1u : 0u);
        EXPECT_EQ(session->GetCurrGold(), c.itemGiven ? 50 : 50 + gift.process->giftCash);
        EXPECT_EQ(box->IsActiveSelf(), !c.itemGiven);
        if (!c.itemGiven)
            EXPECT_EQ(alert->txtContent->text, "GREAT ! You had collect 1000 Gold");
        if (data) {
            engine::Destroy(&data->GetGameObject());
            rig->Step();
        }
    }
    E::OnGotGiftProcess.RemoveListenersOf(&recorder);
}

// A look at the gem as it shows at the end of a song, with the progress panel offering a gift; the
// render is kept under pictures/ in the test binary's folder.
TEST_F(GiftBuilderTest, TheGemGlowsAtTheCentreAndThePanelSitsBottomRight) {
    std::string error;
    auto video = platform::OffscreenVideo::Create(1280, 720, error);
    ASSERT_TRUE(video) << error;
    engine::SpriteLibrary sprites(video->GetBackend());
    art::RegisterGameSprites(sprites);
    platform::FontTextRenderer text;
    engine::TextRenderer::Install(&text);
    {
        engine::SceneRenderer renderer(rig->engine, video->GetBackend(), sprites);
        renderer.clearColor = art::palette::kNight;
        rig->camera->fieldOfView = 60.0f;
        rig->Step();
        session->giftStorage->SetCurrPoint(10);
        ItemReward* item = app::BuildRewardItem();
        item->GetGameObject().GetTransform().SetPosition({0.0f, 0.0f, 3.5f});
        session->starHandle = std::make_unique<StarCalculate>(10);
        session->starHandle->AddCount(10);
        item->GetTimeSlice();
        item->StartReward();
        app::BuildGiftProgress(art::MakeCanvas("GameUI", 10));
        rig->engine.StepFrames(rig->time, 30);

        const engine::RgbaImage image = video->GetBackend().ReadPixels();
        const auto path = std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / "pictures" / "reward-gem.png";
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(platform::WritePng(path, image, error)) << error;
        auto at = [&](int x, int y) {
            const uint8_t* p = image.At(x, image.height - 1 - y);
            return std::array<int, 3>{p[0], p[1], p[2]};
        };
        const auto centre = at(640, 360), corner = at(40, 680);
        EXPECT_GT(centre[0] + centre[1] + centre[2], corner[0] + corner[1] + corner[2] + 150);  // the lit gem
        const auto bar = at(1280 - 28 - 300 + 84 + 150, 24 + 18 + 7);  // the full gold bar
        EXPECT_GT(bar[0], 200);
        EXPECT_GT(bar[1], 150);
    }
    engine::TextRenderer::Install(nullptr);
}

}  // namespace

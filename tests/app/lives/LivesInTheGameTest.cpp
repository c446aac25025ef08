// The lives and medal popups in the home interface the game builds: found by name and working with
// the game's own session, dialog and advertising service.
#include "app/GameRuntime.h"
#include "core/GameManager.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/lives/MoreLifeUIPanel.h"
#include "rewards/medals/ItemMedalUI.h"
#include "rewards/medals/MedalUIPanel.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LivesInTheGame, HomeOpensBothPopupsByName) {
    testkit::TempFolder data;
    engine::ManualClock clock;
    app::GameRuntime runtime(clock, platform::AudioBackend::Headless);
    std::string error;
    ASSERT_TRUE(runtime.Open({data.Path().string()}, error)) << error;
    runtime.LoadFirstScene();
    runtime.GetEngine().StepFrames(clock, 60);
    ManagerUI* manager = ManagerUI::GetInstance();
    ASSERT_NE(manager, nullptr);
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance())
        alert->Hide();  // whatever the home screen announced at start

    manager->PushPopupPanel(MoreLifeUIPanel::kPanelName);
    runtime.GetEngine().StepFrames(clock, 2);
    auto* moreLife = dynamic_cast<MoreLifeUIPanel*>(manager->GetPanelByName(MoreLifeUIPanel::kPanelName));
    ASSERT_NE(moreLife, nullptr);
    EXPECT_TRUE(moreLife->IsShown());
    EXPECT_EQ(moreLife->txtCash->text, "500");
    moreLife->OnClickCash();  // a fresh player: lives full, nothing taken
    EXPECT_TRUE(AlertUIPanel::GetInstance()->IsShown());
    EXPECT_EQ(GameManager::GetInstance()->PlayerLive->GetLive(), 5);
    AlertUIPanel::GetInstance()->OnClickOK();

    manager->PushPopupPanel(MedalUIPanel::kPanelName);
    runtime.GetEngine().StepFrames(clock, 2);
    auto* medals = dynamic_cast<MedalUIPanel*>(manager->GetPanelByName(MedalUIPanel::kPanelName));
    ASSERT_NE(medals, nullptr);
    EXPECT_FALSE(moreLife->IsShown());  // one popup at a time
    std::vector<ItemMedalUI*> rows;
    medals->GetGameObject().GetComponentsInChildren(rows);
    EXPECT_EQ(rows.size(), 5u);
}

}  // namespace

/*
 * Assembles the home interface on two canvases and puts the panels of both into one ManagerUI
 * registry. Control runs straight down: canvases, layers, panel builders, registration, choice of
 * the starting panel, switching on. The builders share only the layers they are given, so a new
 * builder call belongs before the two RegisterPanels calls.
 */
#include "app/scenes/HomeUi.h"

#include "engine/ui/Canvas.h"

#include "app/scenes/CalibrationPanel.h"
#include "app/scenes/FileBrowserBuilder.h"
#include "app/scenes/LivesUi.h"
#include "app/scenes/RewardsUi.h"
#include "app/scenes/ScreenPanels.h"
#include "app/scenes/VersusUi.h"
#include "art/Widgets.h"
#include "core/screens/CanvasMain.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/PanelCore.h"
#include "engine/scene/GameObject.h"
#include "library/home/HomeView.h"

namespace app {

namespace {
constexpr int kInterfaceSortingOrder = 10;
constexpr int kDialogSortingOrder = 100;  // over every other canvas, the play's too
}  // namespace

void BuildHomeUi() {
    // A manager that is already being destroyed does not count as a built interface, so a fresh
    // one is made in its place.
    if (ManagerUI* manager = ManagerUI::GetInstance(); manager && !manager->IsDestroying())
        return;

    // The interface stays switched off while it is built, so every panel wakes with the registry
    // complete.
    engine::GameObject* canvas = art::MakeCanvas("CanvasMain", kInterfaceSortingOrder);
    canvas->GetComponent<engine::ui::Canvas>()->mirrorWhenRightToLeft = true;  // Arabic reads from the right
    canvas->SetActive(false);
    canvas->AddComponent<CanvasMain>();
    auto* manager = canvas->AddComponent<ManagerUI>();

    engine::GameObject* dialogCanvas = art::MakeCanvas("DialogCanvas", kDialogSortingOrder);
    dialogCanvas->GetComponent<engine::ui::Canvas>()->mirrorWhenRightToLeft = true;
    engine::DontDestroyOnLoad(dialogCanvas);
    dialogCanvas->SetActive(false);

    // Popups come after screens on the same canvas and so draw over them; dialogs have a canvas of
    // their own, sorted at 100 against 10.
    HomeUiLayers layers;
    layers.screens = art::MakeRect(canvas, "Screens", art::Box::Fill());
    layers.popups = art::MakeRect(canvas, "Popups", art::Box::Fill());
    layers.dialogs = art::MakeRect(dialogCanvas, "Dialogs", art::Box::Fill());

    // One line per panel.
    BuildMainUi(layers);
    home::BuildHomeScreens(layers.screens);
    BuildFxHomeScreen(layers);
    BuildSettingPanel(layers);
    BuildCalibrationPanel(layers);
    BuildRateUsPanel(layers);
    BuildInsertNamePanel(layers);
    BuildDownloadingPanel(layers);
    BuildLoadingPanel(layers);
    BuildFileBrowser(layers);
    BuildAlertPanel(layers);
    BuildMoreLifePanel(layers);
    BuildMedalPanel(layers);
    // The rewards.
    BuildQuestPanel(layers);
    BuildLoginRewardPanel(layers);
    BuildSpinPanel(layers);
    BuildShopPanel(layers);
    BuildAvatarPanel(layers);
    BuildLocalRecordsPanel(layers);
    BuildPvpPanel(layers);
    BuildLeaguePanel(layers);
    ConnectLeague(*manager);

    manager->RegisterPanels(*canvas);
    manager->RegisterPanels(*dialogCanvas);
    // Matched by object name: with no match currPanel keeps the value it had.
    for (PanelCore* panel : manager->Panels)
        if (panel->GetGameObject().GetName() == ManagerUI::kHomePanel)
            manager->currPanel = panel;

    // The dialogs go on first, so they are already active when the interface's panels wake.
    dialogCanvas->SetActive(true);
    canvas->SetActive(true);
}

}  // namespace app

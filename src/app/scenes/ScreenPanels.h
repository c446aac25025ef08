#pragma once
#include "app/scenes/HomeUi.h"

class UnlockNewUI;

// Builders of the navigation and dialog panels of the home interface (see HomeUi.h).
namespace app {

void BuildMainUi(const HomeUiLayers& layers);
void BuildLoadingPanel(const HomeUiLayers& layers);
void BuildAlertPanel(const HomeUiLayers& layers);
void BuildSettingPanel(const HomeUiLayers& layers);
void BuildRateUsPanel(const HomeUiLayers& layers);
void BuildInsertNamePanel(const HomeUiLayers& layers);
void BuildDownloadingPanel(const HomeUiLayers& layers);
void BuildFxHomeScreen(const HomeUiLayers& layers);

// The end screen's new-song banner under `parent`, hidden until UnlockNewUI::Show.
UnlockNewUI* BuildUnlockNewBanner(engine::GameObject* parent);

}  // namespace app

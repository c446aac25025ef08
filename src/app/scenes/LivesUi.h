#pragma once
#include "app/scenes/HomeUi.h"

// Builders of the lives and medal panels of the home interface (see HomeUi.h).
namespace app {

// The more-lives popup, "MoreLifeUIPnl".
void BuildMoreLifePanel(const HomeUiLayers& layers);
// The medal popup, "MedalUIPnl".
void BuildMedalPanel(const HomeUiLayers& layers);

}  // namespace app

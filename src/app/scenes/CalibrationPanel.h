#pragma once
#include "app/scenes/HomeUi.h"

namespace app {

// The calibration popup (CalibrationUIPanel): what to do, a large tap pad, the result lines and
// the start button.
void BuildCalibrationPanel(const HomeUiLayers& layers);

}  // namespace app

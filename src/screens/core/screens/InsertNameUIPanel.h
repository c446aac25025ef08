#pragma once
#include "core/screens/PanelCore.h"

// The panel of the name form ("InsertNamePanel"), opened by the PvP and league buttons while the
// player has no name.
class InsertNameUIPanel : public PanelCore {};

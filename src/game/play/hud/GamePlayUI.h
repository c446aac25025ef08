#pragma once
#include "core/screens/PanelCore.h"

// The play screen as a panel of the screen registry: its back action is the registry's usual back
// (PanelCore::Back), nothing more.
class GamePlayUI final : public PanelCore {};

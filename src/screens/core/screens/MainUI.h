#pragma once
#include "core/screens/PanelCore.h"

// Opens the home panel when the interface starts.
class MainUI : public PanelCore {
protected:
    void Start() override;
};

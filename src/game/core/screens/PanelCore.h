#pragma once
#include "engine/ui/Panel.h"

// The base of every screen and popup outside the play: an engine panel (shown and hidden as a whole)
// that the registry, ManagerUI, knows by its object's name.
class PanelCore : public engine::ui::Panel {
public:
    // Back navigation: returns to the previous full-screen panel (ManagerUI::Back). Back buttons
    // bind to it.
    virtual void Back();

    // What the device's back key does while this panel is the popup on top: close it. A popup that
    // must not be dismissed (the loading popup) overrides it to do nothing.
    virtual void OnBackKey() { Hide(); }
};

#pragma once

namespace engine {
class GameObject;
}

namespace app {

// Where the home scene's panels go. Later siblings draw on top of earlier ones.
struct HomeUiLayers {
    engine::GameObject* screens = nullptr;  // full-screen panels
    engine::GameObject* popups = nullptr;   // popups, over the full-screen panels
    engine::GameObject* dialogs = nullptr;  // the loading popup and the message dialog, over everything
};

// Builds the home scene's interface once per run: the interface canvas with the panel registry
// (ManagerUI) and the dialog canvas, then every panel through its builder. The interface survives
// scene loads, so a later load of the home scene keeps the one already built.
//
// A panel builder creates its panel under one of the layers, with its PanelCore component on the
// object whose name the registry knows (art::MakePopup makes the usual dialog). The panels are
// registered after every builder has run, and wake when the interface is switched on at the end.
void BuildHomeUi();

}  // namespace app

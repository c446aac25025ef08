#pragma once
#include "engine/input/KeyInput.h"
#include "engine/scene/Singleton.h"
#include "core/ScreenNames.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class PanelCore;

// The registry and navigator of the panels outside the play. Panels are found by the exact name of
// their object. Full-screen panels are kept on a stack (the current one on top) so that Back returns
// to the one before; popups are not stacked: at most one shows at a time, on top of the current panel.
//
// The registry lives on the interface canvas, which survives scene loads: on each load of "Home" it
// shows itself with the home panel (and the league popup while a league runs); in any other scene
// (the play, the tutorial, each with an interface of its own) it hides the whole managed interface.
//
// The panels are objects of the interface the registry belongs to, so they live as long as it does.
// Main thread only.
class ManagerUI : public engine::Singleton<ManagerUI> {
public:
    static ManagerUI* GetInstance() { return instance; }

    // The name of the home panel, opened at start and on every load of the home scene.
    static constexpr const char* kHomePanel = panel::kHome;
    static constexpr const char* kLeaguePanel = panel::kLeague;
    static constexpr const char* kLoadingPanel = panel::kLoading;

    // Scene values.
    std::vector<PanelCore*> Panels;  // every registered panel, searched in order
    PanelCore* currPanel = nullptr;  // the current full-screen panel; the scene sets the first one

    // State.
    PanelCore* currPopup = nullptr;  // the popup shown last; stays set after it hides
    std::vector<PanelCore*> stackPanels;

    // Whether a Champion League is in progress (the league installs it); none: never.
    std::function<bool()> isLeagueInProgress;

    // Shows a full-screen panel, hiding the one on top of the stack and stacking the new one. Does
    // nothing when that panel is already current and shown.
    void PushPanel(const std::string& namePanel);
    // Shows a popup, hiding the previous popup.
    void PushPopupPanel(const std::string& namePanel);
    void PopPopupPanel();
    // Pops the top panel off the stack and hides it, then shows the one now on top.
    void Back();
    void HideCurrPanel();
    void UnHideCurrPanel();
    // The first registered panel whose object is named exactly `namePanel`; none logs "Null panel name".
    PanelCore* GetPanelByName(const std::string& namePanel) const;
    // The same question without the log, for callers that have a fallback.
    bool HasPanel(const std::string& namePanel) const;

    // Registers every panel in the subtree of `root` (hidden ones too), in hierarchy order.
    void RegisterPanels(engine::GameObject& root);

    // The device's back key in the home scene: the message dialog first, then the popup on top, then
    // the stack of full-screen panels (the last one stays).
    void OnBackKey();
    void OnKey(engine::Key key);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneLoaded(engine::Scene& scene);
};

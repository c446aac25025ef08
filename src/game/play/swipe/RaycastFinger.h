#pragma once
#include "engine/input/Finger.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"

#include <string>

// The ray tester: for every finger's report, every frame, a ray from the main camera through the
// finger's previous screen position tells the hub whether the finger is over a node (CutNodeEvent
// with the node object's name, then FingerCutNodeEvent) or over nothing (RemoveFingerCutNodeEvent);
// over anything else it says nothing.
//
// Order: it subscribes to the finger reports when enabled, which the play scene does when it starts,
// before any node subscribes; so for each finger it runs before the nodes, and a cut is taken with
// the swipe flags of the finger's previous movement.
//
// A finger that went down on the interface (a button, a card, a dialog) belongs to it for the whole
// touch and casts no ray, so pressing a control never cuts what lies behind it; while the game is
// paused (time scale 0) no finger casts one.
class RaycastFinger final : public engine::Component {
public:
    const std::string node = "Node";  // the tag of node objects
    engine::Ray ray;                  // the last ray cast

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerUpdate(const engine::Finger& finger);
    static bool IsForThePlay(const engine::Finger& finger);
    bool cameraMissingLogged_ = false;
};

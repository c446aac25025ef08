#pragma once
#include "engine/scene/Singleton.h"
#include "engine/scene/Transform.h"

class AnalysisClock;

// The play scene's marker, one per play scene. Nodes look for it when they are initialised: inside
// the play scene they cast their shadow on its floor reference and follow its clock; nodes made while
// no marker exists do neither.
class IngameManager final : public engine::Singleton<IngameManager> {
public:
    // Scene values.
    engine::Transform* shadowPoint = nullptr;  // the floor: node shadows are held at its height
    AnalysisClock* analysisClock = nullptr;    // the play's frame source (the analysis service)

    // The marker of the current play scene, or null.
    static IngameManager* GetInstance() { return instance; }
    engine::Transform* GetShadownPoint() const { return shadowPoint; }
    AnalysisClock* GetAnalysisClock() const { return analysisClock; }

protected:
    void Awake() override { ClaimInstance(); }
    void OnDestroy() override { ReleaseInstance(); }
};

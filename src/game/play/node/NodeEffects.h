#pragma once
#include "core/GameTypes.h"
#include "engine/scene/Prefab.h"

// The effect templates nodes show, from the effects manager: a slice effect per direction, the effect
// of a node appearing and the timing ring. The manager registers itself as the current source while
// it lives; with none registered nodes show no effects. Main thread only.
class NodeEffects {
public:
    virtual ~NodeEffects() = default;

    // The slice effect of a cut in direction `type`; an invalid prefab when there is none.
    virtual engine::Prefab GetFxSlice(TypeDirection type) const = 0;
    virtual engine::Prefab GetFxAppearNode() const = 0;
    // The timing ring template; its root carries a TimingRing component.
    virtual engine::Prefab GetFxPerfectLoading() const = 0;

    static NodeEffects* GetCurrent() { return current_; }
    // The registered source must call SetCurrent(nullptr) before it goes.
    static void SetCurrent(NodeEffects* effects) { current_ = effects; }

private:
    static inline NodeEffects* current_ = nullptr;
};

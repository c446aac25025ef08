#pragma once
#include "engine/scene/Prefab.h"
#include "engine/scene/Singleton.h"

#include <cstdint>

// The Perfect overlay: kept across scene loads; for every timing ring a node starts it makes a
// Perfect gauge (ItemPerfectUI) from `prefabPerfect` as its own child and starts it with the ring's
// time. Listens while enabled.
class PerfaceUIPanel final : public engine::Singleton<PerfaceUIPanel> {
public:
    engine::Prefab prefabPerfect;

    static PerfaceUIPanel* GetInstance() { return instance; }

    void OnActiveSlide(const float& time, const int32_t& nodeIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

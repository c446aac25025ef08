#pragma once
#include <cstdint>
#include <vector>

#include "chart/combo/Combo.h"
#include "engine/scene/Singleton.h"

// Fills the combo library with the built-in patterns once per run. It files them when it starts, after
// every object of the home scene has woken, so ComboManager exists and the library is complete before
// the first play. Survives scene loads like the library.
class ComboEditor : public engine::Singleton<ComboEditor> {
public:
    static ComboEditor* GetInstance() { return instance; }

    // Files one pattern in the library.
    void AddNewCombo(SongLevel _level, const std::vector<Wave>& newCombo, bool isFast, int32_t idGift);

protected:
    void Awake() override;
    void Start() override;
};

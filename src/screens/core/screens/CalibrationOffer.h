#pragma once
#include "engine/scene/Component.h"

#include <cstdint>

// Offers calibration once per audio output: the first play started on an output marks it offered
// (core/TimingOffsets.h), and once the home screen is back the player is asked whether to open the
// calibration popup. Lives with the home interface, which survives scene loads.
class CalibrationOffer final : public engine::Component {
protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPlaySong(const int32_t& songId);
    bool pending_ = false;
    bool awayFromHome_ = false;
};

#pragma once
#include "engine/input/Finger.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "play/swipe/BOFingerCapture.h"

#include <cstdint>
#include <memory>

namespace engine {
class Transform;
}

// The end-of-song reward item: a large sliceable object that shows for a few seconds after the song
// (longer for more stars). Every separate slash across it counts (BOFingerCapture's rules: one slash
// per pass of a finger over it, fingers apart), raises ComboRewardEvent with the running count and
// shakes it. The session keeps the last count as the end bonus. Its object carries the node tag so
// the ray tester reports fingers over it; it listens to fingers only while it is shown (active).
class ItemReward final : public engine::Component {
public:
    // Shake of each counted slash: scale, for 0.25 s, strength 0.7, 20 vibrations, randomness 60.
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeStrength = 0.7f;
    static constexpr int kShakeVibrato = 20;
    static constexpr float kShakeRandomness = 60.0f;
    // Stars assumed when the play's rating cannot be read.
    static constexpr int32_t kUnknownStars = 2;

    std::unique_ptr<BOFingerCapture> boFingerCapture;  // made when the item wakes
    int32_t streakCombo = 0;                           // slashes counted in this play
    float timeSlice = 0.0f;                            // seconds the item stays
    engine::Tween shake;                               // the running shake, if any
    // What the shake scales: the item's look, not the object with the collider, so a shaking item
    // never slips from under a finger mid-slash (which would count that slash again). Null: the item.
    engine::Transform* shakeTarget = nullptr;

    // Seconds the item stays for a play of `stars` stars: stars + 1, or none for 0 stars.
    static float TimeSliceForStars(int32_t stars);
    // Reads the play's star rating and sets timeSlice from it.
    float GetTimeSlice();
    // Shows the item for timeSlice seconds (game time); with no time at all it does not show.
    void StartReward();
    void EndReward();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFingerOver(const int32_t& finger);
    void OnFingerOff(const int32_t& finger);
    void OnFingerUpdate(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);
    void Shake();
};

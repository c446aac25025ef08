/*
 * Turns play events into reactions of the goal line. A cut plays both the particle pulse and the
 * "Scale" animation, a miss plays only the "miss" animation, and a theme update only the pulse. A
 * depth report moves the line along z and leaves x and y as they are. Handlers are bound in
 * OnEnable and must be unbound in the same pairs in OnDisable.
 */
#include "play/fx/GoalBeat.h"

#include "core/GameEventManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"

void GoalBeat::OnEnable() {
    using E = GameEventManager;
    E::UpdateZGoalEffectEvent.AddListener(this, &GoalBeat::GetZ);
    E::PlayerSliceNodeEvent.AddListener(this, &GoalBeat::okSlice);
    E::PlayerMissnodeEvent.AddListener(this, &GoalBeat::okMiss);
    E::ThemeUpdateEvent.AddListener(this, &GoalBeat::okFc2);
}

void GoalBeat::OnDisable() {
    using E = GameEventManager;
    E::UpdateZGoalEffectEvent.RemoveListener(this, &GoalBeat::GetZ);
    E::PlayerSliceNodeEvent.RemoveListener(this, &GoalBeat::okSlice);
    E::PlayerMissnodeEvent.RemoveListener(this, &GoalBeat::okMiss);
    E::ThemeUpdateEvent.RemoveListener(this, &GoalBeat::okFc2);
}

void GoalBeat::GetZ(float posZ) {
    if (!PerPos)
        return;
    engine::Vector3 p = PerPos->GetPosition();
    PerPos->SetPosition({p.x, p.y, posZ});
}

void GoalBeat::okSlice(int32_t /*index*/) {
    if (GrowBeat) {
        engine::GameObject& pulse = GrowBeat->GetGameObject();
        // The pulse may sit on a hidden object, so it is activated before Play is called.
        if (!pulse.IsActiveInHierarchy())
            pulse.SetActive(true);
        GrowBeat->Play();
    }
    if (newFx)
        newFx->Play("Scale");
}

void GoalBeat::okMiss() {
    if (newFx)
        newFx->Play("miss");
}

void GoalBeat::okFc2() {
    if (GrowBeat)
        GrowBeat->Play();
}

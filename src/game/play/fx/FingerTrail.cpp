/*
 * Adds two particle tips to the lines of the base trail. The finger events ask tips_ which tip a
 * finger takes or gives up and start or stop its effect, while Update moves each held tip to its
 * finger. Tip and Hold map the indices 0 and 1 to the public fields, so the same code serves both.
 * The equipped style is taken once, on the first enable.
 */
#include "play/fx/FingerTrail.h"

#include "engine/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabLibrary.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/EquipmentKinds.h"

void FingerTrail::OnEnable() {
    engine::TouchInput& input = engine::TouchInput::Get();
    input.fingerDown.AddListener(this, &FingerTrail::OnFingerDown);
    input.fingerUp.AddListener(this, &FingerTrail::OnFingerUp);
    SetTrailEnabled(true);
    if (!styled_)
        TakeEquippedStyle();
}

void FingerTrail::OnDisable() {
    // Find may give no input here, and then there is nothing to unsubscribe from; OnEnable uses
    // Get because it needs one.
    if (engine::TouchInput* input = engine::TouchInput::Find()) {
        input->fingerDown.RemoveListener(this, &FingerTrail::OnFingerDown);
        input->fingerUp.RemoveListener(this, &FingerTrail::OnFingerUp);
    }
    SetTrailEnabled(false);
}

void FingerTrail::TakeEquippedStyle() {
    // Set before the lookup, so a missing trail is not looked for again on later enables.
    styled_ = true;
    const FingerTrailShopInfo* trail = nullptr;
    if (equippedTrail)
        trail = equippedTrail();
    else if (DataManager* data = DataManager::GetInstance())
        trail = data->GetFingerTrail();
    if (!trail)
        return;
    SetLineTemplate(engine::PrefabLibrary::Find(trail->prefab));
    const engine::Prefab& tip = engine::PrefabLibrary::Find(trail->fxTrail);
    for (int i : {0, 1}) {
        // An invalid template leaves no object and ends in the same error branch as a copy without
        // a particle system on its root.
        engine::GameObject* made = tip.IsValid() ? engine::Instantiate(tip, {}, {}, CanvasFX) : nullptr;
        Tip(i) = made ? made->GetComponent<engine::ParticleSystem>() : nullptr;
        if (!Tip(i)) {
            engine::Log::Error("Slash prefab not include fx Trail");
            if (made)
                engine::Destroy(made);
            // Both tips are given up together. The finger handlers and Update skip a null tip, and
            // the lines do not depend on the tips.
            fxTrail = fxTrail2 = nullptr;
            return;
        }
        // A new tip must stay quiet until a finger takes it.
        Tip(i)->Stop(true, true);
    }
}

void FingerTrail::OnFingerDown(const engine::Finger& finger) {
    const engine::TouchInput* input = engine::TouchInput::Find();
    // The finger's place in the touch list goes along with its index, or -1 without input. A
    // negative result means this finger gets no tip.
    const int tip = tips_.OnDown(finger.Index, input ? input->GetListPosition(finger.Index) : -1);
    if (tip < 0)
        return;
    // Recorded even when the tip has no effect, so the hold state follows the fingers alone.
    Hold(tip) = true;
    if (engine::ParticleSystem* system = Tip(tip)) {
        // Starts where the finger is, not where the tip was last.
        if (const engine::Camera* camera = engine::Camera::GetMain())
            system->GetTransform().SetPosition(WorldAtDepth(*camera, finger.ScreenPosition, kTipDepth));
        system->Play();
    }
}

void FingerTrail::OnFingerUp(const engine::Finger& finger) {
    // Negative for a finger that held no tip, such as a third one; its lifting must not stop
    // another finger's effect.
    const int tip = tips_.OnUp(finger.Index);
    if (tip < 0)
        return;
    Hold(tip) = false;
    if (engine::ParticleSystem* system = Tip(tip))
        system->Stop();
}

void FingerTrail::Update() {
    const engine::TouchInput* input = engine::TouchInput::Find();
    const engine::Camera* camera = engine::Camera::GetMain();
    for (int tip : {0, 1}) {
        engine::ParticleSystem* system = Tip(tip);
        if (!system)
            continue;
        // The holder is looked up afresh each frame, so a tip whose finger has left the input
        // stops even if no lift event came. It also stops when there is no main camera to place it
        // by.
        const engine::Finger* finger = input ? input->FindFinger(tips_.GetHolder(tip)) : nullptr;
        if (Hold(tip) && finger && camera)
            system->GetTransform().SetPosition(WorldAtDepth(*camera, finger->ScreenPosition, kTipDepth));
        else if (system->IsPlaying())
            system->Stop();
    }
}

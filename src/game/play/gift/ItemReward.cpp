/*
 * Counts separate slashes over the reward item during its timed showing. GetTimeSlice must run
 * before StartReward, which only reads the stored timeSlice. Finger-over and finger-off events
 * keep the records in boFingerCapture, and finger movement is checked against them to decide
 * whether a slash counts. A counted slash raises the event with the new total and restarts the
 * shake.
 */
#include "play/gift/ItemReward.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/input/TouchInput.h"
#include "engine/routine/Coroutines.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "play/swipe/SwipeRunTime.h"

namespace {

engine::Routine EndAfter(ItemReward* item, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    item->EndReward();
}

}  // namespace

float ItemReward::TimeSliceForStars(int32_t stars) {
    // 3 stars give 4 seconds and 1 star gives 2. Zero or a negative count gives 0, which
    // StartReward takes as no showing.
    return stars > 0 ? static_cast<float>(stars + 1) : 0.0f;
}

float ItemReward::GetTimeSlice() {
    GameManager* session = GameManager::GetInstance();
    // With no session or no star handle the assumed 2 stars give a showing of 3 seconds.
    const int32_t stars =
        session && session->starHandle ? session->starHandle->GetStarCount() : kUnknownStars;
    timeSlice = TimeSliceForStars(stars);
    return timeSlice;
}

void ItemReward::StartReward() {
    if (timeSlice <= 0.0f) {
        EndReward();
        return;
    }
    GetGameObject().SetActive(true);
    engine::StartCoroutine(*this, EndAfter(this, timeSlice));
}

void ItemReward::EndReward() {
    GetGameObject().SetActive(false);
}

void ItemReward::Awake() {
    // The finger handlers use this object without a null check, so it has to exist before the
    // first finger event arrives.
    boFingerCapture = std::make_unique<BOFingerCapture>();
}

void ItemReward::OnEnable() {
    using E = GameEventManager;
    E::FingerCutNodeEvent.AddListener(this, &ItemReward::OnFingerOver);
    E::RemoveFingerCutNodeEvent.AddListener(this, &ItemReward::OnFingerOff);
    engine::TouchInput& input = engine::TouchInput::Get();
    input.fingerUpdate.AddListener(this, &ItemReward::OnFingerUpdate);
    input.fingerUp.AddListener(this, &ItemReward::OnFingerUp);
}

void ItemReward::OnDisable() {
    using E = GameEventManager;
    E::FingerCutNodeEvent.RemoveListener(this, &ItemReward::OnFingerOver);
    E::RemoveFingerCutNodeEvent.RemoveListener(this, &ItemReward::OnFingerOff);
    // Find may return null, unlike the reference from Get, so the input is checked before the
    // handlers are removed.
    if (engine::TouchInput* input = engine::TouchInput::Find()) {
        input->fingerUpdate.RemoveListener(this, &ItemReward::OnFingerUpdate);
        input->fingerUp.RemoveListener(this, &ItemReward::OnFingerUp);
    }
    // Records belong to one showing: a finger still down when the item hides starts afresh.
    if (boFingerCapture)
        boFingerCapture->fingers.clear();
}

void ItemReward::OnFingerOver(const int32_t& finger) {
    boFingerCapture->CheckNewSlice(finger);
}

void ItemReward::OnFingerOff(const int32_t& finger) {
    boFingerCapture->RemoveFinger(finger);
}

void ItemReward::OnFingerUp(const engine::Finger& finger) {
    // Lifting a finger ends its record as leaving the item does, so a later touch with the same
    // index starts anew.
    boFingerCapture->RemoveFinger(finger.Index);
}

void ItemReward::OnFingerUpdate(const engine::Finger& finger) {
    // A finger that has not moved has no direction to judge, and one that is not recorded over the
    // item cannot count.
    if (!finger.HasMoved() || !boFingerCapture->CheckIsSliceItem(finger.Index))
        return;
    const TypeDirection direction =
        SwipeRunTime::GetDirection(finger.LastScreenPosition, finger.ScreenPosition);
    if (!boFingerCapture->CheckNewDirectSlice(direction, finger.Index))
        return;
    streakCombo += 1;
    GameEventManager::ComboRewardEvent.Invoke(streakCombo);
    Shake();
}

void ItemReward::Shake() {
    // The running shake is brought to its end first, so that two shakes never drive the same scale
    // together.
    if (shake.IsActive())
        shake.Complete();
    engine::Transform& target = shakeTarget ? *shakeTarget : GetGameObject().GetTransform();
    shake = engine::tween::ShakeScale(target, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness,
                                      /*fadeOut=*/false)
                .SetEase(engine::Ease::Flash);
}

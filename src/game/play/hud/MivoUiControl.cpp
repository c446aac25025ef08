/*
 * Answers hub events with particles, tweens and sounds, and keeps a radial meter and two
 * multiplier effects in step with the score. OnChangeScore stores the multiplier, the streak at
 * that moment and the combos to the next change; OnJudged later reads all three to fill the meter
 * and choose the sparks. A miss or a bomb goes through BreakMultiplier, which empties the meter
 * and hides the multiplier effects. The handlers are bound only between OnEnable and OnDisable.
 */
#include "play/hud/MivoUiControl.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "engine/Log.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "play/hud/HudRules.h"
#include "play/hud/PlayReads.h"

#include <algorithm>

using E = GameEventManager;

namespace {

void ShowAndPlay(engine::ParticleSystem* particle) {
    if (!particle)
        return;
    particle->GetGameObject().SetActive(true);
    particle->Play();
}

void StopAndHide(engine::ParticleSystem* particle) {
    if (!particle)
        return;
    particle->Stop();
    particle->GetGameObject().SetActive(false);
}

void Hide(engine::ParticleSystem* particle) {
    if (particle)
        particle->GetGameObject().SetActive(false);
}

void PlayTween(engine::TweenAnimation* animation) {
    if (animation)
        animation->Play();
}

// Without a settings object, high effects count as on.
bool IsHighEffectOn() {
    GameSetting* setting = GameSetting::GetInstance();
    return setting ? setting->GetActiveHighEffect() : true;
}

int32_t GetComboStreak() {
    GameManager* session = hud::GetSession();
    return session ? session->GetCurrComboCount() : 0;
}

}  // namespace

void MivoUiControl::Start() {
    SetRadar(0.0f);
    ListScore = {10, 20, 40, 60, 80, 100, 150, 200, 250, 300, 400, 500};
}

void MivoUiControl::OnEnable() {
    if (NUMFX)
        NUMFX->Play();
    Subscribe(true);
    if (!IsHighEffectOn()) {
        Hide(TopLightParticle);
        Hide(LoopParticle);
    }
}

void MivoUiControl::OnDisable() {
    Subscribe(false);
}

// Adding and removing share one list, so a handler bound here is also released. ComboRewardEvent
// has two handlers: one plays the coin effect and its sound, the other the Perfect burst.
void MivoUiControl::Subscribe(bool on) {
    auto bind = [this, on](auto& event, auto handler) {
        if (on)
            event.AddListener(this, handler);
        else
            event.RemoveListener(this, handler);
    };
    bind(E::OffEffectEvent, &MivoUiControl::OnEffectOff);
    bind(E::RatePointChangeEvent, &MivoUiControl::OnChangeScore);
    bind(E::PlayerSlicePerfectEvent, &MivoUiControl::OnSlicePerfect);
    bind(E::PlayerSliceGreatEvent, &MivoUiControl::OnSliceGreat);
    bind(E::SlideBombEvent, &MivoUiControl::OnSliceBomb);
    bind(E::AlertEndGameReward, &MivoUiControl::onFever);
    bind(E::ComboRewardEvent, &MivoUiControl::OnSlieceReward);
    bind(E::ComboRewardEvent, &MivoUiControl::OnComboReward);
    bind(E::PlayerMissnodeEvent, &MivoUiControl::PlayerMiss);
    bind(E::SongEndedFase2Event, &MivoUiControl::EndGameFx);
    bind(E::ActiveSlideEvent, &MivoUiControl::ActiveSlice);
}

void MivoUiControl::OnChangeScore(const int32_t& xChance, const int32_t& NextScore) {
    // Stored before the early return, so the meter's target also follows a change to a multiplier
    // of 1 or less, which gets no celebration.
    NextComboFull = NextScore;
    if (xChance <= 1)
        return;
    engine::SoundLibrary::Play(GetName(EnumSound::ScoreUp));
    // The streak now becomes the meter's starting point: if the change comes at 30 combos, later
    // judgements are measured from 30.
    DeltaCombo = GetComboStreak();
    PlayTween(PosXchance);
    CurrentRatePoint = xChance;
    // ApplyTiers reads CurrentRatePoint, so it must run after the assignment above.
    ApplyTiers();
    ShowAndPlay(PointUpParticle);
}

// Each effect is either started or stopped on every raise, so moving from ×6 to ×7 puts out the
// top light as the loop starts.
void MivoUiControl::ApplyTiers() {
    if (!IsHighEffectOn())
        return;
    (hud::IsTopLightTier(CurrentRatePoint) ? ShowAndPlay : StopAndHide)(TopLightParticle);
    (hud::IsLoopTier(CurrentRatePoint) ? ShowAndPlay : StopAndHide)(LoopParticle);
}

void MivoUiControl::OnSlicePerfect(const int32_t& /*index*/) {
    OnJudged(PerfectParticle);
}

void MivoUiControl::OnSliceGreat(const int32_t& /*index*/) {
    OnJudged(GreatParticle);
}

void MivoUiControl::OnJudged(engine::ParticleSystem* particle) {
    ShowAndPlay(particle);
    SetRadar(hud::GetRadarFill(GetComboStreak(), DeltaCombo, NextComboFull));
    if (hud::IsSliceSparkTier(CurrentRatePoint)) {
        ShowAndPlay(Slice1);
        ShowAndPlay(Slice2);
    }
    PlayTween(PosCombo);
    PlayTween(PosScore);
}

void MivoUiControl::PlayerMiss() {
    // Only a multiplier above 1 can break. The reset to 0 below makes further misses do nothing
    // here until the next raise.
    if (CurrentRatePoint <= 1)
        return;
    BreakMultiplier();
    CurrentRatePoint = 0;
}

// Unlike a miss, a bomb plays its burst and shake whatever the multiplier is.
void MivoUiControl::OnSliceBomb() {
    BreakMultiplier();
    PlayTween(CamShake);
}

void MivoUiControl::BreakMultiplier() {
    ShowAndPlay(BombParticle);
    Hide(TopLightParticle);
    Hide(LoopParticle);
    // Back to the field's starting value, until the next rate change brings a new target.
    NextComboFull = 10;
    SetRadar(0.0f);
}

void MivoUiControl::OnEffectOff() {
    Hide(TopLightParticle);
    Hide(LoopParticle);
}

void MivoUiControl::ActiveSlice(const float& /*time*/, const int32_t& /*index*/) {
    ShowAndPlay(SliceTut);
}

void MivoUiControl::EndGameFx() {
    ShowAndPlay(EndFx);
}

void MivoUiControl::onFever() {
    engine::SoundLibrary::Play("RewardTime");
    if (FeverTime)
        FeverTime->SetActive(true);
}

void MivoUiControl::OnSlieceReward(const int32_t& /*count*/) {
    engine::SoundLibrary::Play(GetName(EnumSound::originalcut));
    ShowAndPlay(CoinReward);
}

void MivoUiControl::OnComboReward(const int32_t& /*count*/) {
    ShowAndPlay(PerfectParticle);
}

void MivoUiControl::CheckPopCombo(int32_t count) {
    // Only an exact match counts: 10 plays the effect, 11 does not. The list is empty until Start
    // fills it.
    if (std::find(ListScore.begin(), ListScore.end(), count) == ListScore.end())
        return;
    ShowAndPlay(PointUpParticle);
    engine::Log::Info("Score up");
}

void MivoUiControl::SetRadar(float fill) {
    if (RadarImage)
        RadarImage->SetFillAmount(fill);
}

#pragma once
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class TweenAnimation;
}  // namespace engine
namespace engine::ui {
class Image;
}

// The play screen's celebration layer: particles and label animations on judgements, a radial meter
// of the combos made toward the next multiplier, and effect tiers that grow with the multiplier (a
// top light from ×3 to ×6, a running loop from ×7) while high effects are on. It only listens.
// Every field may be left empty; what is missing is skipped.
class MivoUiControl final : public engine::Component {
public:
    engine::TweenAnimation* CamShake = nullptr;
    engine::TweenAnimation* PosCombo = nullptr;
    engine::TweenAnimation* PosScore = nullptr;
    engine::TweenAnimation* PosXchance = nullptr;
    engine::ParticleSystem* BombParticle = nullptr;
    engine::ParticleSystem* PointUpParticle = nullptr;
    engine::ParticleSystem* TopLightParticle = nullptr;
    engine::ParticleSystem* PerfectParticle = nullptr;
    engine::ParticleSystem* GreatParticle = nullptr;
    engine::ParticleSystem* LoopParticle = nullptr;
    engine::ParticleSystem* Slice1 = nullptr;
    engine::ParticleSystem* Slice2 = nullptr;
    engine::ParticleSystem* EndFx = nullptr;
    engine::ParticleSystem* NUMFX = nullptr;
    engine::ui::Image* RadarImage = nullptr;  // radial fill 0..1
    engine::ParticleSystem* SliceTut = nullptr;
    engine::GameObject* FeverTime = nullptr;
    engine::ParticleSystem* CoinReward = nullptr;
    int32_t CurrentRatePoint = 0;  // the multiplier last announced above 1; 0 once it broke
    int32_t NextComboFull = 10;    // combos from the last multiplier change to the next
    int32_t DeltaCombo = 0;        // the streak at the last multiplier change
    int32_t NowCombo = 0;          // not driven
    std::vector<int32_t> ListScore;

    void OnChangeScore(const int32_t& xChance, const int32_t& NextScore);
    void OnSlicePerfect(const int32_t& index);
    void OnSliceGreat(const int32_t& index);
    void OnSliceBomb();
    void PlayerMiss();
    void OnEffectOff();
    void onFever();
    void OnSlieceReward(const int32_t& count);
    void OnComboReward(const int32_t& count);
    void EndGameFx();
    void ActiveSlice(const float& time, const int32_t& index);
    void CheckPopCombo(int32_t count);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool on);
    void OnJudged(engine::ParticleSystem* particle);
    void ApplyTiers();
    void BreakMultiplier();
    void SetRadar(float fill);
};

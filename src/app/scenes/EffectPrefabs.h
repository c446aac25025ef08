#pragma once
#include "engine/scene/Prefab.h"

#include <string>
#include <vector>

class NodeItemInfo;
class FingerTrailShopInfo;
namespace engine {
class Transform;
}

namespace app {

// Names of the effect templates that are not the catalogue's.
inline constexpr char kFxBombPrefab[] = "fx/bomb_explosion";
inline constexpr char kFxAppearPrefab[] = "fx/node_appear";
inline constexpr char kFxTimingRingPrefab[] = "fx/timing_ring";

// The four cut styles of a node skin's slice effects.
enum class CutStyle { Horizontal, Vertical, CrossUpLeft, CrossUpRight };

// A slice effect: sparks flying both ways along the cut, a flash, a shock ring and fragments in the
// skin's colours. `skinKey` picks the colours ("prism", "lava_stone"; unknown keys get a neutral
// white-cyan). Lasts under 0.5 s, the time a node's effect is kept.
engine::Prefab MakeSliceEffect(const std::string& name, const std::string& skinKey, CutStyle style);
engine::Prefab MakeBombEffect();
engine::Prefab MakeNodeAppearEffect();
// The timing ring: an FxPerfectLoading root, its first child the upper half (fxSlide) whose children
// are the lower half (fxSlide2) and the centre (fxCenter); all run their course in 1 s at speed 1.
engine::Prefab MakeTimingRing();
// A finger trail's line template and tip effect, in the style of the trail `trailKey` ("moonbeam").
engine::Prefab MakeTrailLine(const std::string& name, const std::string& trailKey);
engine::Prefab MakeTrailTip(const std::string& name, const std::string& trailKey);

// Registers in the PrefabLibrary every effect template the game names: the slice effects of each
// skin under its catalogue names, each trail's line and tip, the bomb, appear and ring templates.
void RegisterEffectPrefabs(const std::vector<NodeItemInfo>& skins,
                           const std::vector<FingerTrailShopInfo>& trails);

// The home scene's effect and sound singletons: FXManager (with the templates registered from the
// shipped catalogue), SoundManager and SliceManager; and the menus' PlayFxControl with its burst.
void BuildEffectManagers();
// The menus' PlayFxControl: a burst of stars and a ring over the screen's centre on OnClickPlay.
void BuildPlayFx();

// The play scene's goal pulse on `goal` and the finger trail.
void BuildPlayEffects(engine::Transform& goal);

}  // namespace app

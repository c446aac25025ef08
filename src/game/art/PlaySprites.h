#pragma once

// Names of the play scene's sprites that are not in the catalogue (the catalogue names each node
// skin's faces itself, see art/images/NodeFaces.h). Painted by art/GameSprites.
namespace art::sprite {

inline constexpr char kNodeBomb[] = "nodes/bomb";          // spiky dark mine, red core
inline constexpr char kNodeShadow[] = "play/node-shadow";  // soft dark disc, laid on the floor
inline constexpr char kNodeGift[] = "play/node-gift";      // small gold gift badge on gift nodes
inline constexpr char kGoalCell[] = "play/goal-cell";      // rounded square outline glow, white, additive
inline constexpr char kFloorLine[] = "play/floor-line";    // soft line across u, white, additive
inline constexpr char kSpawnGlow[] = "play/spawn-glow";    // where a lane's nodes appear, additive
inline constexpr char kGoText[] = "play/go";               // the "GO" banner

}  // namespace art::sprite

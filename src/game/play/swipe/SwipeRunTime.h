#pragma once
#include "core/GameTypes.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "play/swipe/DirectionInfo.h"

#include <optional>
#include <vector>

// The swipe classifier: which direction a finger is moving in between two screen positions.
//
// Angles are degrees in (−180, 180]. For a movement from `lastPos` to `currPos` (screen pixels, y up)
// the angle is that of d = lastPos − currPos, the vector pointing back along the movement, measured
// as atan2(d.x, d.y): moving right is −90, left 90, down 0, up 180; up-right −135, up-left 135,
// down-right −45, down-left 45.
//
// The table lives while a classifier component of the current scene has started; with none, nothing
// matches (CheckSwipe is false and GetDirection gives All). Every scene in which things are sliced
// carries one.
class SwipeRunTime final : public engine::Component {
public:
    static inline SwipeRunTime* instance = nullptr;
    static inline std::vector<DirectionInfo> listSwipe;

    // The nine windows, in the order that decides ties: the four diagonals, then Up, Right, Down,
    // Left, then All.
    static std::vector<DirectionInfo> BuildTable();

    static float GetAngle(engine::Vector2 lastPos, engine::Vector2 currPos);
    // The first table entry of that direction.
    static std::optional<DirectionInfo> GetSwipe(TypeDirection typeCompare);
    // Whether the movement falls in the window of `typeCompare`; false for a direction with no entry.
    static bool CheckSwipe(engine::Vector2 lastPos, engine::Vector2 currPos, TypeDirection typeCompare);
    // The 45° sector of the movement: the first entry within 22.5° of its angle (so a movement on a
    // boundary between a straight and a diagonal sector is the diagonal); All if none.
    static TypeDirection GetDirection(engine::Vector2 lastPos, engine::Vector2 currPos);

    // The signed difference a − b brought into (−180, 180].
    static float AngleDistance(float a, float b);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

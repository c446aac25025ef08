/*
 * Classifies the step between two screen positions by its angle and a table of angular windows.
 * GetAngle feeds both queries: CheckSwipe tests one named entry with that entry's own width, while
 * GetDirection walks the table in order with one fixed width. Awake settles which component holds
 * the shared place, Start then fills the table, and OnDestroy empties it, so the static queries
 * match nothing before Start or after the holder has gone.
 */
#include "play/swipe/SwipeRunTime.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace {
// GetDirection's fixed half-width, which replaces each entry's own.
constexpr float kSectorHalfWidth = 22.5f;
// Window ends are included; a thousandth of a degree absorbs the rounding of screen positions and of
// atan2, so a movement drawn exactly on a boundary lands inside.
constexpr float kAngleTolerance = 1e-3f;
}  // namespace

std::vector<DirectionInfo> SwipeRunTime::BuildTable() {
    using T = TypeDirection;
    return {
        DirectionInfo(-135.0f, T::UpRight, 80.0f),  DirectionInfo(135.0f, T::UpLeft, 80.0f),
        DirectionInfo(-45.0f, T::DownRight, 80.0f), DirectionInfo(45.0f, T::DownLeft, 80.0f),
        DirectionInfo(180.0f, T::Up, 130.0f),       DirectionInfo(-90.0f, T::Right, 80.0f),
        DirectionInfo(0.0f, T::Down, 130.0f),       DirectionInfo(90.0f, T::Left, 80.0f),
        DirectionInfo(0.0f, T::All, 360.0f),
    };
}

void SwipeRunTime::Awake() {
    // A live holder keeps its place and the newcomer destroys its whole object. A holder already
    // being destroyed is replaced, so the next scene's component can take over.
    if (instance && instance != this && instance->IsAlive() && !instance->IsDestroying()) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance = this;
}

void SwipeRunTime::Start() {
    if (instance == this)
        listSwipe = BuildTable();
}

void SwipeRunTime::OnDestroy() {
    // A component that is not the holder must leave the table alone, since the current holder may
    // already have filled it.
    if (instance != this)
        return;
    instance = nullptr;
    listSwipe.clear();
}

float SwipeRunTime::GetAngle(engine::Vector2 lastPos, engine::Vector2 currPos) {
    const double dx = double(lastPos.x) - double(currPos.x);
    const double dy = double(lastPos.y) - double(currPos.y);
    float angle = static_cast<float>(std::atan2(dx, dy) * 57.29578);
    return angle <= -180.0f ? angle + 360.0f : angle;  // atan2 gives −180 for (−0, −y); keep (−180, 180]
}

float SwipeRunTime::AngleDistance(float a, float b) {
    // fmod leaves a value strictly between −360 and 360, so one correction by a full turn is
    // enough. For 170 and −170 the difference 340 becomes −20.
    float d = std::fmod(a - b, 360.0f);
    if (d > 180.0f)
        d -= 360.0f;
    if (d <= -180.0f)
        d += 360.0f;
    return d;
}

std::optional<DirectionInfo> SwipeRunTime::GetSwipe(TypeDirection typeCompare) {
    for (const DirectionInfo& entry : listSwipe)
        if (entry.typeSwipe == typeCompare)
            return entry;
    return std::nullopt;
}

bool SwipeRunTime::CheckSwipe(engine::Vector2 lastPos, engine::Vector2 currPos, TypeDirection typeCompare) {
    std::optional<DirectionInfo> entry = GetSwipe(typeCompare);
    if (!entry)
        return false;
    // threshHole is the full width of the window, so half of it lies on each side. Up at 180 with
    // 130 accepts 65 each way: an angle of −120 is 60 away across the wrap and matches. All, with
    // 360, accepts every angle.
    return std::fabs(AngleDistance(GetAngle(lastPos, currPos), entry->angle)) <=
           entry->threshHole * 0.5f + kAngleTolerance;
}

TypeDirection SwipeRunTime::GetDirection(engine::Vector2 lastPos, engine::Vector2 currPos) {
    const float angle = GetAngle(lastPos, currPos);
    // Order settles a shared edge: −112.5 is 22.5 from both UpRight and Right, and UpRight comes
    // first. The eight sectors cover the circle, so a filled table is not expected to reach All. A
    // step of zero length has angle 0 and gives Down.
    for (const DirectionInfo& entry : listSwipe)
        if (std::fabs(AngleDistance(angle, entry.angle)) <= kSectorHalfWidth + kAngleTolerance)
            return entry.typeSwipe;
    return TypeDirection::All;
}

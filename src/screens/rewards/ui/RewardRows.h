#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Prefab.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// How the reward panels make and drop their rows: copies of a row template under a parent, placed
// on a grid from the parent's top-left, destroyed when the panel closes or rebuilds.
namespace reward_rows {

// A shown copy of `prefab` under `parent`, its anchored position set to `position` (canvas units from
// the parent's anchor). Null (logged by the template) when the copy fails.
engine::GameObject* MakeRow(const engine::Prefab& prefab, engine::Transform* parent, engine::Vector2 position);

// The place of cell `index` in a grid of `columns` columns, `pitch` apart, first cell at the origin,
// rows going down.
engine::Vector2 GridPosition(int index, int columns, engine::Vector2 pitch);

// Destroys every child of `parent`.
void ClearRows(engine::Transform* parent);

// Sets the height of a scroll view's content to hold `rows` rows `pitch` apart.
void SetContentHeight(engine::Transform* content, int rows, float pitch);

}  // namespace reward_rows

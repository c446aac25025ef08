/*
 * Stateless helpers for filling a parent with template copies: GridPosition yields the place that
 * MakeRow takes, SetContentHeight sizes the scrolled content and ClearRows empties the parent.
 */
#include "rewards/ui/RewardRows.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace reward_rows {

engine::GameObject* MakeRow(const engine::Prefab& prefab, engine::Transform* parent, engine::Vector2 position) {
    if (!parent)
        return nullptr;
    engine::GameObject* row = prefab.Instantiate({}, {}, parent);
    if (!row)
        return nullptr;
    row->GetTransform().SetLocalPosition({});
    if (auto* rect = row->GetComponent<engine::ui::RectTransform>())
        rect->layout.anchoredPosition = position;
    row->SetActive(true);
    return row;
}

// The y step is negated so that rows go down: with 3 columns, index 5 is column 2, row 1, at {2 *
// pitch.x, -pitch.y}. Zero or negative `columns` avoids the division and stacks everything in one
// column.
engine::Vector2 GridPosition(int index, int columns, engine::Vector2 pitch) {
    const int column = columns > 0 ? index % columns : 0;
    const int row = columns > 0 ? index / columns : index;
    return {pitch.x * static_cast<float>(column), -pitch.y * static_cast<float>(row)};
}

void ClearRows(engine::Transform* parent) {
    if (!parent)
        return;
    // Held in a local vector, so destroying rows can't disturb the list being walked.
    const std::vector<engine::Transform*> rows = parent->GetChildren();
    for (engine::Transform* row : rows) engine::Destroy(&row->GetGameObject());
}

void SetContentHeight(engine::Transform* content, int rows, float pitch) {
    if (!content)
        return;
    if (auto* rect = content->GetGameObject().GetComponent<engine::ui::RectTransform>())
        rect->layout.sizeDelta.y = pitch * static_cast<float>(rows);
}

}  // namespace reward_rows

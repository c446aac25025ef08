/*
 * Reads the score table afresh each time the panel is enabled and lays it out as rows, with a
 * formatted total and a notice for an empty table. Nothing is kept between two showings: disabling
 * destroys the rows.
 */
#include "rewards/records/LocalRecordsPanel.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "library/catalogue/DataManager.h"
#include "rewards/records/LocalRecords.h"
#include "rewards/ui/RewardRows.h"
#include "text/GameExtend.h"

namespace {

// Searches direct children only, not deeper ones. A name that isn't found, or a child without a
// Text, is passed over silently.
void SetChildText(engine::GameObject& row, const char* name, const std::string& text) {
    for (engine::Transform* child : row.GetTransform().GetChildren())
        if (child->GetGameObject().GetName() == name)
            if (auto* label = child->GetGameObject().GetComponent<engine::ui::Text>())
                label->text = text;
}

std::string Money(int64_t value) {
    return GameExtend::ToMoney(std::to_string(value));
}

}  // namespace

void LocalRecordsPanel::OnEnable() {
    Init();
}

void LocalRecordsPanel::OnDisable() {
    Clear();
}

void LocalRecordsPanel::Init() {
    Clear();
    const DataManager* data = DataManager::GetInstance();
    // With no catalogue the table is empty and the method still runs on, so the total and the
    // empty notice are set too.
    const records::Table table = data ? records::ReadTable(data->GetGameData().ListSong) : records::Table{};
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const records::Row& record = table.rows[i];
        engine::GameObject* row = reward_rows::MakeRow(prefabRow, tfParen, {0, -rowPitch * static_cast<float>(i)});
        if (!row)
            continue;
        // The rank is the position in the table, so it relies on ReadTable's order: index 0 shows
        // "1".
        SetChildText(*row, "Rank", std::to_string(i + 1));
        SetChildText(*row, "Title", record.title);
        SetChildText(*row, "Points", Money(record.bestPoint));
        SetChildText(*row, "Opponent", record.opponent);
    }
    reward_rows::SetContentHeight(tfParen, static_cast<int>(table.rows.size()), rowPitch);
    if (txtTotal)
        txtTotal->text = Money(table.total);
    if (goEmpty)
        goEmpty->SetActive(table.rows.empty());
}

void LocalRecordsPanel::Clear() {
    reward_rows::ClearRows(tfParen);
}

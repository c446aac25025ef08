#pragma once
#include "engine/scene/Component.h"
#include "library/catalogue/RewardEntries.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

// One quest row: title, line, cash reward, icon, progress, the collect button while the quest is
// finished and uncollected, and the collected mark. Main thread only.
class ItemQuestUI : public engine::Component {
public:
    // Scene values (not owned).
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtContent = nullptr;
    engine::ui::Text* txtGoldReward = nullptr;
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtProgress = nullptr;
    engine::ui::Image* progressFill = nullptr;  // the progress as a bar (optional)
    engine::ui::Button* btnCollect = nullptr;
    engine::GameObject* imgTaked = nullptr;

    QuestInfo info;

    void Init(const QuestInfo& quest);
    // Pays a finished quest once ("This reward collected" otherwise), plays "coindrop" and tells the
    // amount; the row shows its collected mark when the message is closed.
    void OnClickCollect();
    // Stored cash += goldNumber, saved at once.
    static void AddGold(int32_t goldNumber);
};

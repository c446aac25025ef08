// Child program of the quest crash test: opens a data folder the way the game does, makes a
// finished combo quest (id 1, 500 cash) and collects it, but the process dies the moment the cash is
// to be added, after the collected flag was written. Exits with 7 from inside the collect.
//
// Usage: quest_collect_crash DATA_DIR
#include <unistd.h>

#include <iostream>

#include "app/DataFolderSession.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/quests/QuestCollect.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quest_collect_crash DATA_DIR\n";
        return 2;
    }
    app::GlobalOptions options;
    options.dataDir = argv[1];
    std::string error;
    std::optional<app::DataFolderSession> session = app::OpenDataFolder(options, {}, error);
    if (!session) {
        std::cerr << "quest_collect_crash: " << error << "\n";
        return 1;
    }
    engine::PlayerPrefs::SetStore(session->store.get());
    engine::PlayerPrefs::SetInt(PrefsKey::COMBO_MAX, 120);
    engine::PlayerPrefs::Save();

    QuestInfo quest;
    quest.id = 1;
    quest.Type = QuestType::Combo;
    quest.ActionCount = 100;
    quest.GoldReward = 500;
    quests::CollectQuest(quest, [](int32_t) { _exit(7); });
    return 0;  // not reached
}

#include "library/import/ImportHookup.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "library/import/LocalItemUI.h"
#include "library/import/MusicImporter.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/MusicListUI.h"

#include <filesystem>
#include <optional>
#include <utility>

void ConnectImport(MusicListUI& list, SelectorCustomLevel* selector) {
    list.itemLocalSong = [selector](engine::GameObject& parent, const LocalItemInfo& song) {
        MakeLocalItemUI(parent, song, selector);
    };
    // The list owns this action and outlives every pick it starts (both live with the interface).
    list.openFilePicker = [&list] {
        const engine::ObjectHandle handle = list.GetHandle();
        const bool opened = AccessBrowser([&list,
                                           handle](const std::optional<std::filesystem::path>& picked) {
            if (!handle.IsAlive())
                return;
            const bool paid = std::exchange(list.isMoneyUpload, false);
            MusicImporter* importer = MusicImporter::GetInstance();
            if (!picked || !paid || !importer)
                return;
            // Charged once the file is recorded: a file that does not play, a title already listed
            // or a missing file costs nothing.
            importer->WhenSettled(picked->string(), [price = list.browserGold](const ImportOutcome& outcome) {
                GameManager* session = GameManager::GetInstance();
                if (outcome.IsRecorded() && session)
                    session->AddGold(-price);
            });
        });
        if (!opened) {
            list.isMoneyUpload = false;
            engine::Log::Warning("Own music: the home interface has no file browser");
        }
    };
}

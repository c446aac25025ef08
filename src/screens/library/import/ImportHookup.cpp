#include "library/import/ImportHookup.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "library/import/LocalItemUI.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/MusicListUI.h"

void ConnectImport(MusicListUI& list, SelectorCustomLevel* selector) {
    list.itemLocalSong = [selector](engine::GameObject& parent, const LocalItemInfo& song) {
        MakeLocalItemUI(parent, song, selector);
    };
    // The list owns this action and outlives every pick it starts (both live with the interface).
    list.openFilePicker = [&list] {
        const engine::ObjectHandle handle = list.GetHandle();
        const bool opened = AccessBrowser([&list, handle](bool picked) {
            if (!handle.IsAlive())
                return;
            if (picked && list.isMoneyUpload) {
                if (GameManager* session = GameManager::GetInstance())
                    session->AddGold(-list.browserGold);
            }
            list.isMoneyUpload = false;
        });
        if (!opened) {
            list.isMoneyUpload = false;
            engine::Log::Warning("Own music: the home interface has no file browser");
        }
    };
}

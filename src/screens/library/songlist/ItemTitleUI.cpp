/*
 * Fills in a reused or new heading: shows it, then sets its name and lock mark where those exist.
 */
#include "library/songlist/ItemTitleUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "library/songlist/SongListRules.h"

void ItemTitleUI::Init(TitleSongList title, bool isLock) {
    GetGameObject().SetActive(true);
    if (txtTitle != nullptr)
        txtTitle->text = songlist::SectionTitle(title);
    if (goLock != nullptr)
        goLock->SetActive(isLock);
}

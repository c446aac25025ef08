/*
 * Fills in the banner's title and activates its object, but only once Init has run.
 */
#include "core/screens/UnlockNewUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void UnlockNewUI::Init(const std::string& name) {
    if (txtNewUnlockSong)
        txtNewUnlockSong->text = name;
    isInit = true;
}

void UnlockNewUI::Show() {
    if (isInit)
        GetGameObject().SetActive(true);
}

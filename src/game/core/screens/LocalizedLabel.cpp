#include "core/screens/LocalizedLabel.h"

#include "core/GameEventManager.h"
#include "engine/ui/Text.h"

void LocalizedLabel::Refresh() {
    if (target && source)
        target->text = source();
}

void LocalizedLabel::OnEnable() {
    Refresh();
    GameEventManager::ChangeLanguageEvent.AddListener(this, &LocalizedLabel::Refresh);
}

void LocalizedLabel::OnDisable() {
    GameEventManager::ChangeLanguageEvent.RemoveListener(this, &LocalizedLabel::Refresh);
}

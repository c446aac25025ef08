/*
 * Rewrites a text element from its source function on enable and at each language change; Localize
 * attaches this to a label.
 */
#include "core/screens/LocalizedLabel.h"

#include "core/GameEventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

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

void Localize(engine::ui::Text* label, std::function<std::string()> source) {
    if (!label)
        return;
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    localized->source = std::move(source);
    // Target and source are set only after the component is added, so an enable before that writes
    // nothing; this call writes the first caption.
    localized->Refresh();
}

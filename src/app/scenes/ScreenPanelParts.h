#pragma once
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "core/screens/ScreenTexts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace app {

// Keeps `label` in the current language with the caption `text`.
inline void Localize(engine::ui::Text* label, ScreenText text) {
    ::Localize(label, [text] { return GetScreenText(text); });
}

// A house-style button whose label is the caption `text` in the current language.
inline art::ButtonParts MakeTextButton(engine::GameObject* parent, const std::string& name,
                                       const art::Box& box, ScreenText text, art::ButtonStyle style) {
    art::ButtonParts parts = art::MakeButton(parent, name, box, GetScreenText(text), style);
    Localize(parts.label, text);
    return parts;
}

}  // namespace app

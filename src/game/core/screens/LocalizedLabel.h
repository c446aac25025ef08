#pragma once
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

// Keeps a text element in the current language: writes `source()` into `target` when enabled and
// on every change of language while enabled.
class LocalizedLabel : public engine::Component {
public:
    engine::ui::Text* target = nullptr;
    std::function<std::string()> source;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Keeps `label` (may be null) in the current language with the caption `source` gives.
void Localize(engine::ui::Text* label, std::function<std::string()> source);

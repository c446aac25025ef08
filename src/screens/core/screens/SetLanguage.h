#pragma once
#include "engine/scene/Component.h"

#include <string>

// One language button of the settings panel: its `Language` is a name the localization package
// knows, and its object's second child is the check mark shown while that language is current.
class SetLanguage : public engine::Component {
public:
    std::string Language;

    bool IsCurrent() const;
    // Shows the check mark exactly when this language is current.
    void ShowMark();
    // The button: makes the language current (the package then announces the change).
    void OnClick();
};

#pragma once
#include "engine/scene/Component.h"

#include <vector>

namespace engine::ui {
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Lays the settings popup out for the screen it is on, before each frame is drawn. The card keeps
// within the screen's height, its body scrolling under the fixed title and Close; the body's lines
// (rows of controls) stand their designed distance apart, or a touch target apart where the screen's
// minimum touch target (UiSystem::GetMinTouchTargetIn) is longer, and the body's content is as tall
// as its lines. With no minimum and a tall enough screen it is the card as designed.
class SettingLayout final : public engine::Component {
public:
    struct Line {
        engine::ui::RectTransform* rect = nullptr;  // anchored at the content's top, pivot at its top
        float pitch = 0.0f;  // designed distance from the centre of the line above (the first: unused)
    };

    engine::ui::RectTransform* card = nullptr;
    float cardHeight = 0.0f;   // as designed
    float screenMargin = 0.0f;  // kept free above and below a card cut to the screen
    engine::ui::ScrollRect* body = nullptr;
    float bodyTop = 0.0f;      // above the first line, in the content
    float bodyBottom = 0.0f;   // below the last line
    std::vector<Line> lines;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void FitCard();
    void SpaceLines();
};

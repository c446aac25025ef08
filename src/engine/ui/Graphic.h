#pragma once
#include "engine/math/Color.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Component.h"

namespace engine::ui {

class RectTransform;
class TextPainter;

// What a graphic draws with.
struct UiDrawContext {
    RenderBackend& backend;
    const SpriteLibrary* sprites = nullptr;
    TextPainter* textPainter = nullptr;
    // The graphic's canvas is laid out right to left: left- and right-aligned texts and horizontal
    // fills take the other side.
    bool mirrored = false;
};

// Something a canvas draws in its object's rectangle. With `raycastTarget` it also catches fingers:
// a finger on it reaches the buttons, toggles and scroll views on its object and above it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* GetRectTransform() const;
    virtual void Draw(const UiDrawContext& context) const = 0;
};

}  // namespace engine::ui

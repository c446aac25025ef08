#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Panel;
class RectTransform;
class ScrollRect;
}  // namespace engine::ui

// Builders for the game's interface pieces in its house style (palette, type sizes, rounded art), so
// every screen is put together the same way. Each returns the pieces a controller needs to keep;
// everything is created in the active scene under `parent` (none: at the root).
namespace art {

// Where a rectangle sits in its parent (the fields of engine::ui::RectLayout, named for reading).
struct Box {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position;  // of the pivot, from the anchor point
    engine::Vector2 size{100.0f, 100.0f};
    engine::Vector2 pivot{0.5f, 0.5f};

    // `size` units centred `offset` from the parent's centre.
    static Box Centered(engine::Vector2 size, engine::Vector2 offset = {});
    // Pinned to a point of the parent given as a fraction (0,0 bottom-left; 1,1 top-right); the
    // pivot is the same fraction of the box, so Anchored({1, 1}, ...) sits in the top-right corner.
    static Box Anchored(engine::Vector2 fraction, engine::Vector2 size, engine::Vector2 offset = {});
    // The whole parent less `inset` units on every side.
    static Box Fill(float inset = 0.0f);
    // A band across the parent's full width at its top (or bottom), `height` units tall.
    static Box TopBand(float height, float offsetY = 0.0f);
    static Box BottomBand(float height, float offsetY = 0.0f);
};

// An object with a RectTransform laid out by `box`.
engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, const Box& box);
engine::ui::RectTransform* GetRect(engine::GameObject* object);

// A screen-sized canvas (1280 × 720 reference) drawn in `sortingOrder`.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder,
                               engine::GameObject* parent = nullptr);

// A colour or sprite rectangle. The house shapes (art::sprite::kPanel, kButton) are nine-sliced.
engine::ui::Image* MakeImage(engine::GameObject* parent, const std::string& name, const Box& box,
                             engine::Color color, const std::string& sprite = "");
// A rounded card in the panel colour.
engine::ui::Image* MakeCard(engine::GameObject* parent, const std::string& name, const Box& box,
                            engine::Color color = {0.118f, 0.129f, 0.224f, 0.96f});

engine::ui::Text* MakeLabel(engine::GameObject* parent, const std::string& name, const Box& box,
                            const std::string& text, float fontSize,
                            engine::Color color = {0.957f, 0.965f, 1.0f},
                            engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);

enum class ButtonStyle {
    Primary,    // accent pill, dark label: the one thing a screen asks for
    Secondary,  // raised panel pill, light label
    Danger,     // red pill: destructive or costly
    Gold,       // gold pill: spends or earns cash
    Icon,       // round, icon only
};

struct ButtonParts {
    engine::GameObject* object = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Image* background = nullptr;
    engine::ui::Text* label = nullptr;  // null for icon buttons without a label
    engine::ui::Image* icon = nullptr;  // null without an icon
};

// A button with a label and/or an icon sprite (art::sprite names); the icon sits left of the label.
// Pressing it plays no sound by itself: controllers play their click where the game says so.
ButtonParts MakeButton(engine::GameObject* parent, const std::string& name, const Box& box,
                       const std::string& label, ButtonStyle style = ButtonStyle::Primary,
                       const std::string& iconSprite = "");

struct PopupParts {
    engine::GameObject* root = nullptr;  // full-screen, carries the Panel; hidden when made
    engine::ui::Panel* panel = nullptr;
    engine::ui::Image* dim = nullptr;    // the darkened screen behind; it takes fingers
    engine::GameObject* card = nullptr;  // the centred card; content goes under it
    engine::ui::Text* title = nullptr;   // at the card's top
};

// A dialog: a dimmed full-screen root with a centred card of `cardSize` and a title. Starts hidden.
PopupParts MakePopup(engine::GameObject* parent, const std::string& name, engine::Vector2 cardSize,
                     const std::string& title);

struct ScrollParts {
    engine::ui::ScrollRect* scroll = nullptr;
    engine::GameObject* content = nullptr;  // rows go under it, stacked from its top
};

// A vertical scroll view: a masked viewport that catches drags, and its content pinned to the top.
ScrollParts MakeScrollView(engine::GameObject* parent, const std::string& name, const Box& box);

// A horizontal bar: a track and a fill image (returned) whose fill amount is the bar's value 0..1.
engine::ui::Image* MakeFillBar(engine::GameObject* parent, const std::string& name, const Box& box,
                               engine::Color fill, engine::Color track = {1.0f, 1.0f, 1.0f, 0.12f});

}  // namespace art

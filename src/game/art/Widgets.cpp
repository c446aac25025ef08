/*
 * Builds canvases, images, labels, buttons, popups, scroll views and fill bars out of engine
 * components. MakeRect copies a Box into a RectTransform, MakeImage adds the picture and, for the
 * house shapes, the nine-slice set-up, and the larger pieces are put together from those two and
 * MakeLabel. Images start out ignoring touches, and a builder whose piece must catch them turns
 * that on afterwards. No state is kept between calls, so the caller holds on to the returned
 * pointers it needs.
 */
#include "art/Widgets.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/RectMask.h"

#include <algorithm>

namespace art {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace ui = engine::ui;

Box Box::Centered(Vector2 size, Vector2 offset) {
    return Box{{0.5f, 0.5f}, {0.5f, 0.5f}, offset, size, {0.5f, 0.5f}};
}

// With the pivot equal to the anchor the box lies inside the parent at offset zero, so a margin at
// the right or top needs a negative offset: {1, 1} with {-20, -20} leaves 20 units on both sides.
Box Box::Anchored(Vector2 fraction, Vector2 size, Vector2 offset) {
    return Box{fraction, fraction, offset, size, fraction};
}

// With the anchors on opposite corners the size is added to the parent's, hence the minus: an
// inset of 10 gives -20, and a parent 400 wide holds a box 380 wide.
Box Box::Fill(float inset) {
    return Box{{0, 0}, {1, 1}, {0, 0}, {-2 * inset, -2 * inset}, {0.5f, 0.5f}};
}

// The pivot is on the top edge and y points up, so a negative offsetY lowers the band, as
// MakePopup does with -12 for its title.
Box Box::TopBand(float height, float offsetY) {
    return Box{{0, 1}, {1, 1}, {0, offsetY}, {0, height}, {0.5f, 1}};
}

Box Box::BottomBand(float height, float offsetY) {
    return Box{{0, 0}, {1, 0}, {0, offsetY}, {0, height}, {0.5f, 0}};
}

GameObject* MakeRect(GameObject* parent, const std::string& name, const Box& box) {
    GameObject* object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->layout.anchorMin = box.anchorMin;
    rect->layout.anchorMax = box.anchorMax;
    rect->layout.pivot = box.pivot;
    rect->layout.anchoredPosition = box.position;
    rect->layout.sizeDelta = box.size;
    return object;
}

ui::RectTransform* GetRect(GameObject* object) {
    return object ? object->GetComponent<ui::RectTransform>() : nullptr;
}

GameObject* MakeCanvas(const std::string& name, int sortingOrder, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    auto* canvas = object->AddComponent<ui::Canvas>();
    canvas->referenceResolution = {1280.0f, 720.0f};
    canvas->matchWidthOrHeight = 0.5f;
    canvas->keepReferenceWidth = true;
    canvas->sortingOrder = sortingOrder;
    return object;
}

namespace {

// The house shapes are drawn nine-sliced so their corners keep their radius: a card's corners are
// kCardCornerUnits, a pill's ends half its height.
constexpr float kCardCornerUnits = 18.0f;

// Reads the sprite name, so it must run after image.sprite is set; other sprites are left as they
// are. A pill 56 units high gets a border of 28, which makes its ends half circles. A pill whose
// box stretches over its parent's height has a size.y of 0 or less and falls back to 4 units.
void SliceHouseShape(ui::Image& image, const Box& box) {
    const bool card = image.sprite == sprite::kPanel || image.sprite == sprite::kPanelOutline;
    const bool pill = image.sprite == sprite::kButton;
    if (!card && !pill)
        return;
    image.fill.type = ui::ImageType::Sliced;
    image.slice.border = sprite::kShapeBorderPixels;
    image.slice.borderSize = card ? kCardCornerUnits : std::max(4.0f, box.size.y * 0.5f);
}

}  // namespace

ui::Image* MakeImage(GameObject* parent, const std::string& name, const Box& box, Color color,
                     const std::string& spriteName) {
    GameObject* object = MakeRect(parent, name, box);
    auto* image = object->AddComponent<ui::Image>();
    image->color = color;
    image->sprite = spriteName;
    // Off unless a caller turns it on, so decoration does not swallow touches meant for the button
    // or card under it.
    image->raycastTarget = false;
    SliceHouseShape(*image, box);
    return image;
}

ui::Image* MakeCard(GameObject* parent, const std::string& name, const Box& box, Color color) {
    ui::Image* card = MakeImage(parent, name, box, color, sprite::kPanel);
    card->raycastTarget = true;  // a card is solid: fingers on it do not reach what lies behind
    return card;
}

ui::Text* MakeLabel(GameObject* parent, const std::string& name, const Box& box, const std::string& text,
                    float fontSize, Color color, ui::TextAnchor alignment) {
    GameObject* object = MakeRect(parent, name, box);
    auto* label = object->AddComponent<ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    return label;
}

namespace {

struct ButtonColours {
    Color background;
    Color label;
};

ButtonColours ColoursOf(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return {palette::kAccent, palette::kTextOnAccent};
        case ButtonStyle::Secondary: return {palette::kPanelRaised, palette::kText};
        case ButtonStyle::Danger: return {palette::kBad, palette::kText};
        case ButtonStyle::Gold: return {palette::kGold, palette::kTextOnAccent};
        case ButtonStyle::Icon: return {palette::kPanelRaised, palette::kText};
    }
    // Reached only by a value outside the enumerators, which gets the primary colours.
    return {palette::kAccent, palette::kTextOnAccent};
}

}  // namespace

ButtonParts MakeButton(GameObject* parent, const std::string& name, const Box& box, const std::string& label,
                       ButtonStyle style, const std::string& iconSprite) {
    ButtonColours colours = ColoursOf(style);
    ButtonParts parts;
    const char* shape = style == ButtonStyle::Icon ? sprite::kCircle : sprite::kButton;
    parts.background = MakeImage(parent, name, box, colours.background, shape);
    parts.background->raycastTarget = true;
    parts.object = &parts.background->GetGameObject();
    parts.button = parts.object->AddComponent<ui::Button>();

    // A box stretched over its parent has no positive height of its own; 64 then stands in for
    // sizing the icon and the caption.
    const float height = box.size.y > 0 ? box.size.y : 64.0f;
    const float iconSize = height * (label.empty() ? 0.56f : 0.5f);
    if (!iconSprite.empty()) {
        Box iconBox = label.empty() ? Box::Centered({iconSize, iconSize})
                                    : Box::Anchored({0, 0.5f}, {iconSize, iconSize}, {height * 0.4f, 0});
        parts.icon = MakeImage(parts.object, "Icon", iconBox, colours.label, iconSprite);
    }
    if (!label.empty()) {
        Box labelBox = Box::Fill(0);
        if (parts.icon) {
            // Keeps the caption clear of the icon. At height 64 the icon is 32 wide and starts at
            // 25.6, so it ends at 57.6. The label is made 57.6 narrower and moved right by half of
            // that, which puts its left edge at 57.6 and leaves its right edge on the button's.
            labelBox.position = {iconSize * 0.5f + height * 0.2f, 0};
            labelBox.size = {-(iconSize + height * 0.4f), 0};
        }
        const float fontSize = std::min(fontsize::kHeading, height * 0.46f);
        parts.label = MakeLabel(parts.object, "Label", labelBox, label, fontSize, colours.label);
        parts.label->shrinkToFit = true;  // longer languages keep the caption on the button
    }
    return parts;
}

PopupParts MakePopup(GameObject* parent, const std::string& name, Vector2 cardSize, const std::string& title) {
    PopupParts parts;
    parts.root = MakeRect(parent, name, Box::Fill());
    parts.panel = parts.root->AddComponent<ui::Panel>();
    parts.dim = MakeImage(parts.root, "Dim", Box::Fill(), palette::kDim);
    parts.dim->raycastTarget = true;  // a dialog is modal
    ui::Image* card = MakeCard(parts.root, "Card", Box::Centered(cardSize));
    parts.card = &card->GetGameObject();
    parts.title = MakeLabel(parts.card, "Title", Box::TopBand(fontsize::kTitle * 1.8f, -12.0f), title,
                            fontsize::kTitle, palette::kText);
    parts.root->SetActive(false);
    return parts;
}

ScrollParts MakeScrollView(GameObject* parent, const std::string& name, const Box& box) {
    // Alpha 0 keeps the viewport invisible, yet as a raycast target it still catches drags that
    // start between the rows.
    ui::Image* viewport = MakeImage(parent, name, box, {1, 1, 1, 0});
    viewport->raycastTarget = true;
    GameObject* object = &viewport->GetGameObject();
    object->AddComponent<ui::RectMask>();
    ScrollParts parts;
    parts.content = MakeRect(object, "Content", Box{{0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1}});
    parts.scroll = object->AddComponent<ui::ScrollRect>();
    parts.scroll->content = GetRect(parts.content);
    return parts;
}

ui::Image* MakeFillBar(GameObject* parent, const std::string& name, const Box& box, Color fill, Color track) {
    ui::Image* back = MakeImage(parent, name, box, track, sprite::kButton);
    ui::Image* bar = MakeImage(&back->GetGameObject(), "Fill", Box::Fill(), fill, sprite::kButton);
    // Replaces the Sliced type MakeImage chose for the pill sprite, so that fill.amount decides
    // how much of the bar shows.
    bar->fill.type = ui::ImageType::Filled;
    bar->fill.method = ui::FillMethod::Horizontal;
    bar->fill.origin = ui::FillOrigin::Left;
    bar->fill.amount = 0.0f;
    bar->fill.slicedBar = true;  // round ends at any amount
    bar->slice.border = sprite::kShapeBorderPixels;
    // MakeImage worked from Box::Fill(), whose height is 0, and so set the 4 unit minimum. The
    // real height is in `box`: 24 units give 12, the same round ends as the track.
    bar->slice.borderSize = std::max(4.0f, box.size.y * 0.5f);
    return bar;
}

}  // namespace art

// The keyboard focus of UiSystem: which buttons can take it, stepping through them, clicking the
// focused one and drawing its ring.
#include "engine/ui/UiSystem.h"

#include "engine/render/Draw2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {
namespace {

constexpr float kRingWidth = 3.0f;   // screen pixels
constexpr float kRingGap = 3.0f;     // between the control's edge and the ring
constexpr float kRowTolerance = 8.0f;  // centres this close in height count as one row
const Color kRingColor{0.55f, 0.95f, 1.0f, 1.0f};

// The midpoint of two opposite corners, which stays the centre when the rectangle is rotated or
// scaled.
Vector2 CentreOf(const RectTransform& rect) {
    const QuadCorners corners = rect.GetScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

// Works on canvases_ as last laid out, so a layout has to come first: MoveFocus and ClickFocus run
// one themselves, and Draw runs one before the ring is drawn.
std::vector<UiSystem::Focusable> UiSystem::FindFocusables() const {
    std::vector<Focusable> found;
    for (const LaidOutCanvas& laid : canvases_) {
        for (const CanvasItem& item : laid.items) {
            Graphic* graphic = item.graphic;
            if (!graphic->raycastTarget || !graphic->IsActiveAndEnabled())
                continue;
            // The press handler may be another kind of control, such as a Toggle; the cast then
            // gives null and the graphic is skipped.
            const Handler press = FindHandler(graphic, true);
            auto* button = dynamic_cast<Button*>(press.component);
            if (!button || !button->CanClick() || !graphic->GetRectTransform())
                continue;
            // Only what a finger at its centre would press: nothing covers it.
            const Vector2 centre = CentreOf(*graphic->GetRectTransform());
            // Components are compared, not graphics: an icon drawn over its own button still leads
            // up to that button, while a popup's card leads elsewhere.
            if (FindHandler(HitTest(centre), true).component != button)
                continue;
            // A button with several target graphics is listed once, with the rectangle of the
            // first that passes.
            const bool known = std::any_of(found.begin(), found.end(),
                                           [&](const Focusable& each) { return each.button == button; });
            if (!known)
                found.push_back({button, graphic->GetRectTransform()});
        }
    }
    // Top to bottom (screen y runs up), then left to right within a row.
    std::stable_sort(found.begin(), found.end(), [](const Focusable& a, const Focusable& b) {
        const Vector2 ca = CentreOf(*a.rect), cb = CentreOf(*b.rect);
        if (std::fabs(ca.y - cb.y) > kRowTolerance)
            return ca.y > cb.y;
        return ca.x < cb.x;
    });
    return found;
}

// Steps from the focused button to its neighbour in the sorted list, wrapping at both ends. The
// list is rebuilt on each call, so buttons that came or went since the last key are accounted for.
bool UiSystem::MoveFocus(bool backwards) {
    Layout();
    const std::vector<Focusable> focusables = FindFocusables();
    if (focusables.empty()) {
        focus_ = {};
        return false;
    }
    // IsLive comes before the comparison so that a stale pointer to a destroyed button is not
    // matched.
    const auto current = std::find_if(focusables.begin(), focusables.end(), [&](const Focusable& each) {
        return focus_.IsLive() && each.button == focus_.component;
    });
    // With nothing focused, a forward step starts at the first button and a backward one at the
    // last.
    size_t next = 0;
    if (current != focusables.end()) {
        const size_t at = static_cast<size_t>(current - focusables.begin());
        // Adding the size before subtracting keeps the unsigned index from wrapping: with three
        // buttons, back from 0 gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 3 % 3 = 0.
        next = backwards ? (at + focusables.size() - 1) % focusables.size() : (at + 1) % focusables.size();
    } else if (backwards) {
        next = focusables.size() - 1;
    }
    Component* button = focusables[next].button;
    focus_ = Handler{button, dynamic_cast<PointerHandler*>(button), button->GetHandle()};
    return true;
}

// Searches the focusables again rather than trusting focus_, at the cost of a hit test per
// candidate; the early return spares that while nothing is focused.
const RectTransform* UiSystem::FocusedRect() const {
    if (!focus_.IsLive())
        return nullptr;
    for (const Focusable& each : FindFocusables())
        if (each.button == focus_.component)
            return each.rect;
    return nullptr;  // gone, or covered by what opened since
}

bool UiSystem::HasFocus() const {
    return FocusedRect() != nullptr;
}

bool UiSystem::ClickFocus() {
    Layout();
    if (!HasFocus()) {
        focus_ = {};
        return false;
    }
    // The cast holds because MoveFocus fills focus_ only from FindFocusables, which lists nothing
    // but Buttons.
    static_cast<Button*>(focus_.component)->Click();
    return true;
}

// A key is marked handled only when it moved the focus or clicked something.
void UiSystem::OnKey(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
            if (MoveFocus(key == Key::BackTab))
                KeyInput::Get().MarkHandled();
            break;
        case Key::Enter:
            if (ClickFocus())
                KeyInput::Get().MarkHandled();
            break;
        default:
            break;
    }
}

void UiSystem::DrawFocusRing(const UiDrawContext& context) const {
    const RectTransform* rect = FocusedRect();
    if (!rect)
        return;
    const QuadCorners corners = rect->GetScreenCorners();
    // Which of the two corners is lower depends on the transform, so both axes are sorted before
    // the gap is added.
    const Vector2 low{std::min(corners[0].x, corners[2].x) - kRingGap, std::min(corners[0].y, corners[2].y) - kRingGap};
    const Vector2 high{std::max(corners[0].x, corners[2].x) + kRingGap, std::max(corners[0].y, corners[2].y) + kRingGap};
    const float half = kRingWidth * 0.5f;
    // The horizontal lines run half a width past each end to fill the ring's corners.
    DrawLine(context.backend, {low.x - half, low.y}, {high.x + half, low.y}, kRingWidth, kRingColor);
    DrawLine(context.backend, {low.x - half, high.y}, {high.x + half, high.y}, kRingWidth, kRingColor);
    DrawLine(context.backend, {low.x, low.y}, {low.x, high.y}, kRingWidth, kRingColor);
    DrawLine(context.backend, {high.x, low.y}, {high.x, high.y}, kRingWidth, kRingColor);
}

}  // namespace engine::ui

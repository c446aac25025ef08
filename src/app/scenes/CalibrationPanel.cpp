/*
 * Builds the calibration popup on the popups layer and ties its buttons to a CalibrationUIPanel on
 * the popup's root. Close hides the panel, the pad calls OnTap and the start button calls
 * OnClickStart. The panel is handed the labels and the start button made here, so these have to be
 * assigned for it to reach them.
 */
#include "app/scenes/CalibrationPanel.h"

#include "app/scenes/ScreenPanelParts.h"
#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/ScreenNames.h"
#include "core/screens/CalibrationOffer.h"
#include "core/screens/CalibrationUIPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace app {

void BuildCalibrationPanel(const HomeUiLayers& layers) {
    namespace palette = art::palette;
    namespace fontsize = art::fontsize;
    using art::Box;
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kCalibration, {900, 620},
                                             GetScreenText(ScreenText::CalibrationTitle));
    Localize(popup.title, ScreenText::CalibrationTitle);
    engine::GameObject* card = popup.card;
    auto* panel = popup.root->AddComponent<CalibrationUIPanel>();
    // The offset counts from the anchored corner, so -18, -18 pulls the button inward.
    art::ButtonParts close = art::MakeButton(card, "Close", Box::Anchored({1, 1}, {64, 64}, {-18, -18}), "",
                                             art::ButtonStyle::Icon, art::sprite::kClose);
    close.button->onClick.AddListener(panel, [panel] { panel->Hide(); });

    // The status and result labels start empty; this builder gives them no text.
    panel->txtStatus = art::MakeLabel(card, "Status", Box::Anchored({0.5f, 1}, {800, 50}, {0, -110}), "",
                                      fontsize::kBody, palette::kText);
    // The pad takes a tap the moment a finger (or the mouse) goes down on it.
    art::ButtonParts pad = art::MakeButton(card, "Pad", Box::Centered({520, 220}, {0, 10}),
                                           GetScreenText(ScreenText::CalibrationPad), art::ButtonStyle::Primary);
    Localize(pad.label, ScreenText::CalibrationPad);
    // Firing on release would delay each OnTap by as long as the finger stays down.
    pad.button->trigger = engine::ui::ButtonTrigger::OnPress;
    pad.button->onClick.AddListener(panel, &CalibrationUIPanel::OnTap);
    panel->txtResult = art::MakeLabel(card, "Result", Box::Anchored({0.5f, 0}, {800, 44}, {0, 130}), "",
                                      fontsize::kSmall, palette::kTextDim);
    art::ButtonParts start = art::MakeButton(card, "Start", Box::Anchored({0.5f, 0}, {260, 72}, {0, 40}),
                                             GetScreenText(ScreenText::CalibrationStart), art::ButtonStyle::Gold);
    start.button->onClick.AddListener(panel, &CalibrationUIPanel::OnClickStart);
    panel->btnStart = start.button;
    // Unlike the title and the pad, the start label isn't passed to Localize here; the panel gets
    // the label itself.
    panel->txtStart = start.label;
    // The once-per-output offer lives beside the popup, on the interface that survives scene loads.
    layers.popups->AddComponent<CalibrationOffer>();
}

}  // namespace app

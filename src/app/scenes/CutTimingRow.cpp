/*
 * Adds a row to the timing card with the median text on the left and a button on the right that
 * calls OnClickApply. The row's CutTimingView is given the collector, the label and the button.
 */
#include "app/scenes/CutTimingRow.h"

#include "art/Palette.h"
#include "art/Widgets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/screens/LocalizedLabel.h"
#include "play/end/CutTimingView.h"
#include "play/hud/PlayCaptions.h"

namespace app {

void BuildCutTimingRow(engine::GameObject* timingCard, SliceOffsetCollector* collector) {
    namespace palette = art::palette;
    namespace fontsize = art::fontsize;
    using art::Box;
    engine::GameObject* row = art::MakeRect(timingCard, "CutTiming", Box::Anchored({0.5f, 0}, {470, 72}, {0, -76}));
    auto* view = row->AddComponent<CutTimingView>();
    view->collector = collector;
    // Tall enough for two lines: the longer languages wrap the median and its count of cuts.
    view->txtMedian = art::MakeLabel(row, "Median", Box::Anchored({0, 0.5f}, {270, 72}, {0, 0}), "",
                                     fontsize::kSmall, palette::kText, engine::ui::TextAnchor::MiddleLeft);
    // Label and button take 270 + 190 = 460 of the row's 470 units, so widening them by more than
    // 10 in all makes them overlap.
    art::ButtonParts apply = art::MakeButton(row, "ApplyOffset", Box::Anchored({1, 0.5f}, {190, 46}, {0, 0}),
                                             GetPlayCaption(PlayCaption::SetAudioOffset), art::ButtonStyle::Secondary);
    // Passes a function, not a string, so the caption is looked up afresh at each call.
    Localize(apply.label, [] { return GetPlayCaption(PlayCaption::SetAudioOffset); });
    if (apply.label)
        apply.label->fontSize = fontsize::kSmall * 0.85f;
    apply.button->onClick.AddListener(view, &CutTimingView::OnClickApply);
    view->btnApply = apply.button;
}

}  // namespace app

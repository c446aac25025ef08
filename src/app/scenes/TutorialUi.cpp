/*
 * Builds the tutorial's canvas and returns pointers to the parts that other code drives. The
 * message box and the guided node's panel are two components with the same controls, so one
 * template makes and wires the buttons of both. Each button calls straight into its component, and
 * the result struct only carries pointers, not ownership. Parts made later are drawn over earlier
 * ones, which is why the pause button and its panel come last.
 */
#include "app/scenes/TutorialUi.h"

#include "app/scenes/ScreenPanelParts.h"
#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "play/hud/PlayCaptions.h"
#include "tutorial/ConverseUIPanel.h"
#include "tutorial/TutConverse.h"
#include "tutorial/TutPauseUI.h"
#include "tutorial/TutorialCaptions.h"

namespace app {
namespace {

using art::Box;
using engine::GameObject;
namespace ui = engine::ui;
namespace palette = art::palette;
namespace fontsize = art::fontsize;

constexpr int kCanvasOrder = 20;
// The gap between the pause button and the right edge of the canvas.
constexpr float kMargin = 28.0f;

// A message card's text and its OK / Cancel / single OK buttons, wired to `owner`'s answers.
template <typename Owner>
void WireMessage(Owner& owner, GameObject* card, float width, float height) {
    // An owner needs a controls member of this type and the methods OnClickOK and OnClickCancel.
    // The handlers below keep a reference to it, so it must live as long as the buttons.
    ConverseControls& c = owner.controls;
    // Leaves room for the buttons: on a card 230 high the text is 120 high and centred 36 above
    // the middle, so it ends at -24 while the buttons reach up to -31.
    c.txtContent = art::MakeLabel(card, "Content", Box::Centered({width - 60.0f, height - 110.0f}, {0, 36}), "",
                                  fontsize::kHeading, palette::kText);
    art::ButtonParts ok =
        MakeTextButton(card, "Ok", Box::Anchored({0.5f, 0}, {200, 60}, {115, 24}), ScreenText::Ok, art::ButtonStyle::Primary);
    art::ButtonParts cancel = MakeTextButton(card, "Cancel", Box::Anchored({0.5f, 0}, {200, 60}, {-115, 24}),
                                             ScreenText::Cancel, art::ButtonStyle::Secondary);
    // Lies over the inner halves of OK and Cancel, so a message shows either that pair or this one
    // button. Both kinds of OK end in the same OnClickOK.
    art::ButtonParts only =
        MakeTextButton(card, "OnlyOk", Box::Anchored({0.5f, 0}, {240, 60}, {0, 24}), ScreenText::Ok, art::ButtonStyle::Primary);
    c.btnOK = ok.button;
    c.btnCancel = cancel.button;
    c.btnOnlyOK = only.button;
    ok.button->onClick.AddListener(&owner, [&owner] { owner.OnClickOK(); });
    only.button->onClick.AddListener(&owner, [&owner] { owner.OnClickOK(); });
    cancel.button->onClick.AddListener(&owner, [&owner] { owner.OnClickCancel(); });
}

}  // namespace

TutorialUiObjects BuildTutorialUi() {
    TutorialUiObjects built;
    GameObject* canvas = art::MakeCanvas("TutorialCanvas", kCanvasOrder);
    canvas->GetComponent<ui::Canvas>()->mirrorWhenRightToLeft = true;  // Arabic reads from the right

    built.hint = art::MakeLabel(canvas, "Hint", Box::Anchored({0.5f, 1}, {900, 60}, {0, -30}), "", fontsize::kTitle,
                                palette::kText);
    ui::Image* miss = art::MakeImage(canvas, "MissMark", Box::Anchored({0.5f, 1}, {220, 64}, {0, -104}),
                                     palette::kBad, art::sprite::kButton);
    // The caption is set at once and then given to ::Localize as a function, so the text can be
    // fetched again when the language changes.
    ui::Text* missText = art::MakeLabel(&miss->GetGameObject(), "Caption", Box::Fill(), GetPlayCaption(PlayCaption::Miss),
                                        fontsize::kHeading, palette::kText);
    ::Localize(missText, [] { return GetPlayCaption(PlayCaption::Miss); });
    built.missMark = &miss->GetGameObject();
    built.missMark->SetActive(false);

    // The message box, low in the middle so the node stays in sight.
    GameObject* boxRoot = art::MakeRect(canvas, "TutConverse", Box::Anchored({0.5f, 0}, {760, 230}, {0, 40}));
    art::MakeCard(boxRoot, "Card", Box::Fill());
    built.converse = boxRoot->AddComponent<TutConverse>();
    WireMessage(*built.converse, boxRoot, 760, 230);
    boxRoot->SetActive(false);

    // The guided node's panel, higher up beside the stopped node.
    GameObject* panelRoot = art::MakeRect(canvas, "ConverseUIPanel", Box::Anchored({0.5f, 0}, {820, 230}, {0, 40}));
    art::MakeCard(panelRoot, "Card", Box::Fill(), palette::kPanelRaised);
    built.guidedPanel = panelRoot->AddComponent<ConverseUIPanel>();
    WireMessage(*built.guidedPanel, panelRoot, 820, 230);

    // Pause: the button, and the panel over everything.
    GameObject* pauseRoot = art::MakeRect(canvas, "TutPauseUI", Box::Fill());
    built.pause = pauseRoot->AddComponent<TutPauseUI>();
    art::ButtonParts pauseButton = art::MakeButton(pauseRoot, "Pause", Box::Anchored({1, 1}, {84, 84}, {-kMargin, -20}),
                                                   "", art::ButtonStyle::Icon, art::sprite::kPause);
    // Pauses as the finger goes down, without waiting for its release.
    pauseButton.button->trigger = ui::ButtonTrigger::OnPress;
    // Copies the pointer out of the result struct; a reference to the struct would dangle once
    // this function returns.
    pauseButton.button->onClick.AddListener(built.pause, [pause = built.pause] { pause->OnClickPause(); });
    art::PopupParts panel = art::MakePopup(pauseRoot, "PausePanel", {560, 360}, GetPlayCaption(PlayCaption::Paused));
    ::Localize(panel.title, [] { return GetPlayCaption(PlayCaption::Paused); });
    art::ButtonParts resume =
        art::MakeButton(panel.card, "Resume", Box::Centered({380, 70}, {0, 10}), GetPlayCaption(PlayCaption::Resume),
                        art::ButtonStyle::Primary, art::sprite::kPlay);
    ::Localize(resume.label, [] { return GetPlayCaption(PlayCaption::Resume); });
    // Resume ends at -25 and Skip starts at -55, so 30 keeps a tap on one from landing on the
    // other.
    art::ButtonParts skip = art::MakeButton(panel.card, "Skip", Box::Centered({380, 70}, {0, -90}),
                                            GetTutorialCaption(TutorialCaption::SkipTutorial),
                                            art::ButtonStyle::Secondary, art::sprite::kHome);
    ::Localize(skip.label, [] { return GetTutorialCaption(TutorialCaption::SkipTutorial); });
    resume.button->onClick.AddListener(built.pause, [pause = built.pause] { pause->OnClickResume(); });
    skip.button->onClick.AddListener(built.pause, [pause = built.pause] { pause->OnClickSkip(); });
    // The whole popup, not just its card, so that switching it also switches whatever surrounds
    // the card.
    built.pause->goPausePanel = panel.root;
    return built;
}

}  // namespace app

/*
 * Builds the general screens, popups and dialogs of the home interface in code, plus a banner for
 * newly unlocked songs. Each popup builder follows the same path: make the popup's root and card,
 * add the controller component, put the widgets in its public fields, then connect the buttons to
 * it. The component has to exist before its buttons do, because the click handlers capture the
 * pointer to it. Labels created with an empty text are either bound to a caption with `Localize`
 * or handed to the controller. The builders do not call one another, so each can be changed alone,
 * but the settings popup also depends on `SettingLayout` for the places of its lines.
 */
#include "app/scenes/ScreenPanels.h"

#include "app/scenes/ScreenPanelParts.h"
#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/ScreenNames.h"
#include "core/TimingOffsets.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/FxHomeScreen.h"
#include "core/screens/InsertNameUI.h"
#include "core/screens/InsertNameUIPanel.h"
#include "core/screens/LoadingUIPanel.h"
#include "core/screens/MainUI.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/RateUsUIPanel.h"
#include "core/screens/SetLanguage.h"
#include "core/screens/SettingLayout.h"
#include "core/screens/SettingUIPanel.h"
#include "core/screens/UnlockNewUI.h"
#include "engine/localization/Localization.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchRow.h"
#include "library/download/DownloadingUIPanel.h"
#include "library/home/HomeCaptions.h"
#include "library/home/MusicInfoUI.h"
#include "text/StringDictionary.h"

#include <algorithm>
#include <string>

namespace app {

using art::Box;
namespace palette = art::palette;
namespace fontsize = art::fontsize;

namespace {

// A close button in the top-right corner of a popup's card.
void AddCloseButton(engine::GameObject* card, PanelCore* panel) {
    // The caption is empty because this style shows the sprite instead. The settings popup counts
    // on this size and offset: 18 + 64 puts the button's lower edge 82 units below the card's top.
    art::ButtonParts close = art::MakeButton(card, "Close", Box::Anchored({1, 1}, {64, 64}, {-18, -18}), "",
                                             art::ButtonStyle::Icon, art::sprite::kClose);
    // Works for each popup here because their controllers convert to `PanelCore`. The pointer is
    // captured by value, so the controller must be added before this helper is called.
    close.button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

// A 0..100 slider with a caption on the left: a track, its fill and a round handle.
engine::ui::Slider* MakeVolumeRow(engine::GameObject* card, const std::string& name, ScreenText caption,
                                  const std::string& iconSprite) {
    // Anchored to the top centre of its parent with no vertical offset, so rows made this way lie
    // on one another until `SettingLayout` spreads them.
    engine::GameObject* row = art::MakeRect(card, name, Box::Anchored({0.5f, 1.0f}, {880, 64}));
    art::MakeImage(row, "Icon", Box::Anchored({0, 0.5f}, {44, 44}, {0, 0}), palette::kAccent, iconSprite);
    Localize(art::MakeLabel(row, "Caption", Box::Anchored({0, 0.5f}, {300, 50}, {60, 0}), "", fontsize::kBody,
                            palette::kText, engine::ui::TextAnchor::MiddleLeft),
             caption);
    // In the 880-unit row the caption ends at 60 + 300 = 360 and the track starts at 880 - 20 -
    // 480 = 380, which leaves 20 units between them.
    engine::ui::Image* fill =
        art::MakeFillBar(row, "Track", Box::Anchored({1, 0.5f}, {480, 18}, {-20, 0}), palette::kAccent);
    // `MakeFillBar` returns the fill, not the track, so the track is reached as the fill's parent.
    // A change to that nesting would hang the touch band on the wrong object.
    engine::GameObject* track = &fill->GetGameObject().GetTransform().GetParent()->GetGameObject();
    // The track takes the fingers over a taller band than it draws, so the slider is easy to catch.
    engine::GameObject* hit = art::MakeRect(track, "Hit", Box::Centered({480, 64}));
    // Fully transparent, yet it still takes touches. The band is 64 units high over a track of 18,
    // so a finger may land 23 units above or below the drawn bar. It is as wide as the track, so
    // positions along both agree.
    art::MakeImage(hit, "Catch", Box::Fill(), {0, 0, 0, 0})->raycastTarget = true;
    auto* slider = hit->AddComponent<engine::ui::Slider>();
    slider->minValue = 0.0f;
    slider->maxValue = 100.0f;
    slider->wholeNumbers = true;
    slider->fill = fill;
    // A child of the touch band, as high as 40 of its 64 units, so the knob stays inside the area
    // that takes the touch.
    engine::ui::Image* knob =
        art::MakeImage(hit, "Handle", Box::Centered({40, 40}), palette::kText, art::sprite::kCircle);
    slider->handle = art::GetRect(&knob->GetGameObject());
    return slider;
}

// A timing offset row: its caption, the offset in ms and buttons of -10, -1, +1 and +10 ms that
// call `step` with their step. Each pair of buttons keeps a touch target apart (`TouchRow`).
template <class Step>
engine::ui::Text* MakeOffsetRow(engine::GameObject* card, SettingUIPanel* panel, const std::string& name,
                                ScreenText caption, Step step) {
    engine::GameObject* row = art::MakeRect(card, name, Box::Anchored({0.5f, 1.0f}, {880, 64}));
    art::MakeImage(row, "Icon", Box::Anchored({0, 0.5f}, {44, 44}, {0, 0}), palette::kAccent,
                   art::sprite::kSettings);
    Localize(art::MakeLabel(row, "Caption", Box::Anchored({0, 0.5f}, {300, 50}, {60, 0}), "", fontsize::kBody,
                            palette::kText, engine::ui::TextAnchor::MiddleLeft),
             caption);
    // Occupies the stretch from 340 to 200 units left of the row's right end; the minus buttons
    // start where it ends, at -340. The zero is only the starting text, as the label is returned
    // for the panel to hold.
    engine::ui::Text* value = art::MakeLabel(row, "Value", Box::Anchored({1, 0.5f}, {140, 50}, {-200, 0}),
                                             timing_offsets::FormatOffsetMs(0), fontsize::kBody, palette::kText);
    // Placed from the value outwards on the left and from the row's end inwards on the right, so a
    // wider spacing moves the outer minus button out and the inner plus button in.
    engine::GameObject* less = art::MakeRect(row, "Less", Box::Fill());
    engine::GameObject* more = art::MakeRect(row, "More", Box::Fill());
    // Makes one button and returns its rectangle for the `TouchRow` list. It captures by
    // reference, which is fine because it is used only while this function runs.
    const auto makeStep = [&](engine::GameObject* group, int32_t stepMs, float x) {
        // `std::to_string` writes the minus sign itself but no plus, so only positive steps get
        // one added: -10 gives "-10" and 10 gives "+10".
        art::ButtonParts button = art::MakeButton(
            group, "Step " + std::to_string(stepMs), Box::Anchored({1, 0.5f}, {64, 52}, {x, 0}),
            (stepMs > 0 ? "+" : "") + std::to_string(stepMs), art::ButtonStyle::Secondary);
        if (button.label)
            button.label->fontSize = fontsize::kSmall;
        // Captures by value, unlike the lambda around it, because the click comes long after this
        // function's locals are gone. `step` is a pointer to a member function, so one row builder
        // serves both offsets.
        button.button->onClick.AddListener(panel, [panel, step, stepMs] { (panel->*step)(stepMs); });
        return art::GetRect(button.object);
    };
    // Distance between the two buttons of a pair: 64 units of button and 6 of gap.
    constexpr float kStepPitch = 70.0f;
    auto* lessRow = less->AddComponent<engine::ui::TouchRow>();
    // Listed from the value outwards: -1 at -340, then -10 at -410. `step` must match the
    // direction and distance from one item to the next, here 70 units to the left.
    lessRow->items = {makeStep(less, -timing_offsets::kFineStepMs, -340),
                      makeStep(less, -timing_offsets::kCoarseStepMs, -340 - kStepPitch)};
    lessRow->step = {-kStepPitch, 0};
    auto* moreRow = more->AddComponent<engine::ui::TouchRow>();
    // Listed from the row's end inwards: +10 at 0, then +1 at -70. From left to right the row
    // therefore reads -10, -1, value, +1, +10.
    moreRow->items = {makeStep(more, timing_offsets::kCoarseStepMs, 0),
                      makeStep(more, timing_offsets::kFineStepMs, -kStepPitch)};
    moreRow->step = {-kStepPitch, 0};
    return value;
}

}  // namespace

// Adds the component to the screens layer itself and creates no object of its own.
void BuildMainUi(const HomeUiLayers& layers) {
    layers.screens->AddComponent<MainUI>();
}

// Covers the whole dialogs layer and is left inactive, so it stays out of sight until something
// activates it. The root carries a name constant from `panel`, the same group of names that
// `PushPopupPanel` is given below.
void BuildLoadingPanel(const HomeUiLayers& layers) {
    engine::GameObject* root = art::MakeRect(layers.dialogs, panel::kLoading, Box::Fill());
    root->SetActive(false);
    // Fills the layer and takes touches, so they do not go through to the interface behind while
    // loading.
    art::MakeImage(root, "Backdrop", Box::Fill(), palette::kNight)->raycastTarget = true;
    art::MakeImage(root, "Glow", Box::Centered({900, 520}, {0, 60}), {0.204f, 0.859f, 0.945f, 0.18f},
                   art::sprite::kGlow);
    art::MakeLabel(root, "Title", Box::Centered({900, 120}, {0, 70}), StringDictionary::STRING_051,
                   fontsize::kHuge, palette::kText);
    engine::ui::Text* caption = art::MakeLabel(root, "Caption", Box::Centered({600, 50}, {0, -40}), "",
                                               fontsize::kBody, palette::kTextDim);
    Localize(caption, ScreenText::Loading);
    auto* panel = root->AddComponent<LoadingUIPanel>();
    panel->progressBar =
        art::MakeFillBar(root, "Progress", Box::Centered({520, 14}, {0, -95}), palette::kAccent);
}

// Lays out one dialog for several kinds of message, so its parts overlap and are not meant to be
// seen all together. `AlertUIPanel` gets a pointer to each of them to choose from.
void BuildAlertPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.dialogs, "AlertUIPanel", {760, 420},
                                           GetScreenText(ScreenText::AlertTitle));
    engine::GameObject* card = popup.card;
    auto* alert = popup.root->AddComponent<AlertUIPanel>();
    alert->PopItem = card;
    alert->txtTitle = popup.title;
    alert->txtContent =
        art::MakeLabel(card, "Content", Box::Centered({680, 190}, {0, 15}), "", fontsize::kBody);
    // Two alternative layouts share this space: the single icon spans -55 to 55 across, while the
    // pair spans -120 to -20 and 20 to 120. `Content2` ends at y = 5, just where the single icon
    // begins, whereas `Content` runs across the icons' area.
    alert->icon =
        art::MakeImage(card, "Icon", Box::Centered({110, 110}, {0, 60}), palette::kGold, art::sprite::kLock);
    alert->icon1 = art::MakeImage(card, "Icon1", Box::Centered({100, 100}, {-70, 60}), palette::kGold);
    alert->icon2 = art::MakeImage(card, "Icon2", Box::Centered({100, 100}, {70, 60}), palette::kGold);
    alert->txtContent2 =
        art::MakeLabel(card, "Content2", Box::Centered({680, 90}, {0, -40}), "", fontsize::kBody);

    // The left and right buttons span -265 to -15 and 15 to 265, with 30 units between them. The
    // centre one spans -150 to 150 and would cover parts of both, so it stands in for the pair and
    // is not shown beside it.
    const Box bottomLeft = Box::Anchored({0.5f, 0.0f}, {250, 76}, {-140, 34});
    const Box bottomRight = Box::Anchored({0.5f, 0.0f}, {250, 76}, {140, 34});
    const Box bottomCentre = Box::Anchored({0.5f, 0.0f}, {300, 76}, {0, 34});
    art::ButtonParts cancel =
        MakeTextButton(card, "Cancel", bottomLeft, ScreenText::Cancel, art::ButtonStyle::Secondary);
    art::ButtonParts ok = MakeTextButton(card, "OK", bottomRight, ScreenText::Ok, art::ButtonStyle::Primary);
    art::ButtonParts onlyOk =
        MakeTextButton(card, "OnlyOK", bottomCentre, ScreenText::Ok, art::ButtonStyle::Primary);
    alert->btnCancel = cancel.button;
    alert->btnOK = ok.button;
    alert->btnOnlyOK = onlyOk.button;
    cancel.button->onClick.AddListener(alert, &AlertUIPanel::OnClickCancel);
    ok.button->onClick.AddListener(alert, &AlertUIPanel::OnClickOK);
    // The lone OK runs the same handler as the OK of the pair, so a message is confirmed the same
    // way in either layout.
    onlyOk.button->onClick.AddListener(alert, &AlertUIPanel::OnClickOK);

    // Active, so the dialog wakes with the interface: it registers itself and hides until a message.
    popup.root->SetActive(true);
}

// Creates the lines of the scrolling body in order from top to bottom and records each with its
// distance from the line before. The vertical place comes from that list, so a new line needs both
// its object and an `addLine` call at the right point in the sequence.
void BuildSettingPanel(const HomeUiLayers& layers) {
    constexpr engine::Vector2 kCard{1000, 700};
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kSettings, kCard, "");
    Localize(popup.title, ScreenText::Settings);
    engine::GameObject* card = popup.card;
    auto* panel = popup.root->AddComponent<SettingUIPanel>();
    AddCloseButton(card, panel);
    // The body scrolls under the title and Close where the card is cut to a short screen or its
    // lines are spaced for fingers; as designed, it shows whole. Its top stays clear of Close's
    // touch target (64 units drawn, 18 from the corner), which a row scrolled under it would take.
    constexpr float kBodyTop = 96, kBodyBottom = 14;
    // The box stretches with the card, 110 units shorter and shifted down by 41. On the 700-unit
    // card it is 590 high, from 96 units below the top to 14 above the bottom. Close ends at 82,
    // which leaves 14 units clear.
    art::ScrollParts body = art::MakeScrollView(
        card, "Body",
        Box{{0, 0}, {1, 1}, {0, (kBodyBottom - kBodyTop) / 2}, {0, -(kBodyTop + kBodyBottom)}, {0.5f, 0.5f}});
    engine::GameObject* content = body.content;
    // Sits on the popup's root beside the panel, and works on the card and the body through the
    // pointers and sizes given here. `cardHeight` is the designed height, so it must stay equal to
    // the size passed to `MakePopup`.
    auto* layout = popup.root->AddComponent<SettingLayout>();
    layout->card = art::GetRect(card);
    layout->cardHeight = kCard.y;
    layout->screenMargin = 10;  // as the card stands on the reference screen
    layout->body = body.scroll;
    layout->bodyTop = 4;  // the first row 100 units below the card's top
    layout->bodyBottom = kBodyBottom;
    // Each line is laid at `pitch` below the centre of the one before (SettingLayout).
    const auto addLine = [layout](engine::GameObject* line, float pitch) {
        layout->lines.push_back({art::GetRect(line), pitch});
    };
    // The row makers return the slider or the value label, not the row, so the row is picked up as
    // the content's newest child. Call it straight after making a row, before anything else is
    // added to `content`.
    const auto lastLine = [content] { return &content->GetTransform().GetChildren().back()->GetGameObject(); };

    constexpr float kRowPitch = 62;
    panel->musicSlider = MakeVolumeRow(content, "Music", ScreenText::Music, art::sprite::kMusic);
    // The first line has nothing above it, so its pitch is 0. With the pitches below, the later
    // centres lie at 62, 124, 186 and 236 under it, and the first language row at 284.
    addLine(lastLine(), 0);
    panel->effectsSlider = MakeVolumeRow(content, "Effects", ScreenText::Effects, art::sprite::kSettings);
    addLine(lastLine(), kRowPitch);
    panel->txtAudioOffset =
        MakeOffsetRow(content, panel, "AudioOffset", ScreenText::AudioOffset, &SettingUIPanel::StepAudioOffset);
    addLine(lastLine(), kRowPitch);
    panel->txtVisualOffset =
        MakeOffsetRow(content, panel, "VisualOffset", ScreenText::VisualOffset, &SettingUIPanel::StepVisualOffset);
    addLine(lastLine(), kRowPitch);

    // The language heading, with the timing strip's switch and Calibrate on its right.
    engine::GameObject* tools = art::MakeRect(content, "Tools", Box::Anchored({0.5f, 1.0f}, {880, 48}));
    addLine(tools, 50);
    art::ButtonParts calibrate = MakeTextButton(tools, "Calibrate", Box::Anchored({1, 0.5f}, {220, 48}),
                                                ScreenText::Calibrate, art::ButtonStyle::Secondary);
    // The manager is looked up at the click and not while building, so the builder does not need
    // it to exist yet. Without one the click does nothing.
    calibrate.button->onClick.AddListener(panel, [] {
        if (ManagerUI* screens = ManagerUI::GetInstance())
            screens->PushPopupPanel(panel::kCalibration);
    });
    // Its label is the panel's to write: the switch's state follows the language.
    art::ButtonParts meter = art::MakeButton(tools, "HitErrorMeter", Box::Anchored({1, 0.5f}, {340, 48}, {-236, 0}),
                                             GetScreenText(ScreenText::HitErrorMeter), art::ButtonStyle::Secondary);
    if (meter.label)
        meter.label->fontSize = fontsize::kSmall;
    meter.button->onClick.AddListener(panel, &SettingUIPanel::ToggleHitErrorMeter);
    panel->txtHitErrorMeter = meter.label;
    // The label spans the whole row, but the two buttons and their gap take 576 of its 880 units,
    // which leaves 304 for the heading before it meets them.
    Localize(art::MakeLabel(tools, "LanguageHead", Box::Centered({880, 44}), "", fontsize::kBody, palette::kTextDim,
                            engine::ui::TextAnchor::MiddleLeft),
             ScreenText::Language);

    // The languages in a grid of four columns, each shown in its own name, one line per grid row.
    constexpr int kColumns = 4;
    constexpr engine::Vector2 kCell{222, 58};
    const std::vector<std::string>& languages = engine::Localization::GetInstance().GetLanguages();
    // Makes an empty grid row and registers it as a line. Rows count from 0 while their object
    // names count from 1. The first row follows the heading more closely, at 48 units, and the
    // others are one cell height apart.
    const auto gridLine = [&](size_t row) {
        const std::string name = "Languages " + std::to_string(row + 1);
        engine::GameObject* line =
            art::MakeRect(content, name, Box::Anchored({0.5f, 1.0f}, {kCell.x * kColumns, kCell.y - 10}));
        addLine(line, row == 0 ? 48 : kCell.y);
        return line;
    };
    // Centre of a column measured from the middle of the row: columns 0 to 3 give -333, -111, 111
    // and 333. It takes a fraction so that a button spanning several cells can be centred between
    // columns.
    const auto cellX = [&](float column) { return (column - (kColumns - 1) / 2.0f) * kCell.x; };
    engine::GameObject* line = nullptr;
    for (size_t i = 0; i < languages.size(); ++i) {
        // Starts a row at every fourth language, so `line` is set at the first pass, before a
        // button needs it.
        if (i % kColumns == 0)
            line = gridLine(i / kColumns);
        // The button is 12 units narrower than its cell, which makes the gap between neighbours.
        // Its object name uses the language's key, while the label shows the language's own name.
        art::ButtonParts button =
            art::MakeButton(line, "Language " + languages[i],
                            Box::Centered({kCell.x - 12, kCell.y - 10}, {cellX(static_cast<float>(i % kColumns)), 0}),
                            GetLanguageOwnName(languages[i]), art::ButtonStyle::Secondary);
        if (button.label)
            button.label->fontSize = fontsize::kSmall;
        // The check mark is the button's second child (the first is its label).
        art::MakeImage(button.object, "Check", Box::Anchored({1, 0.5f}, {26, 26}, {-12, 0}), palette::kGood,
                       art::sprite::kCheck);
        // Each button carries its own language, and the panel keeps the whole list of them, in
        // grid order.
        auto* language = button.object->AddComponent<SetLanguage>();
        language->Language = languages[i];
        button.button->onClick.AddListener(language, &SetLanguage::OnClick);
        panel->setLanguages.push_back(language);
    }
    // Reset progress, after the languages (in the last row's free cells), asking first.
    const size_t used = languages.size() % kColumns;
    // A full last row has no room left, so another is opened: with 8 languages, 11 / 4 gives row
    // index 2, the third row. An empty list also comes here and gets row 0, so `line` is never
    // null below.
    if (used == 0)
        line = gridLine((languages.size() + kColumns - 1) / kColumns);
    // The button spans all the free cells. With 10 languages 2 cells are used and 2 are free: the
    // width is 2 * 222 - 12 = 432 and the centre is column 2.5, at x = 222. After a full row it
    // spans all four: width 876, centred at 0.
    const size_t freeCells = kColumns - used;
    const float width = kCell.x * static_cast<float>(freeCells) - 12.0f;
    const float x = cellX(static_cast<float>(used) + (static_cast<float>(freeCells) - 1.0f) / 2.0f);
    art::ButtonParts reset = art::MakeButton(line, "ResetData", Box::Centered({width, kCell.y - 10}, {x, 0}),
                                             GetHomeCaption(HomeCaption::ResetProgress), art::ButtonStyle::Danger);
    if (reset.label)
        reset.label->fontSize = fontsize::kSmall;
    ::Localize(reset.label, [] { return GetHomeCaption(HomeCaption::ResetProgress); });
    reset.button->onClick.AddListener(panel, [] { MusicInfoUI::ResetData(); });
}

// Puts two full-card groups in one popup, the reward and the rating request. Their buttons stand
// at the same spot, so only one group should be active at a time; the panel holds both to switch
// between them.
void BuildRateUsPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kRate, {720, 460}, "");
    Localize(popup.title, ScreenText::RateTitle);
    engine::GameObject* card = popup.card;
    auto* panel = popup.root->AddComponent<RateUsUIPanel>();
    AddCloseButton(card, panel);

    panel->goReward = art::MakeRect(card, "Reward", Box::Fill());
    Localize(art::MakeLabel(panel->goReward, "Heading", Box::Centered({640, 50}, {0, 90}), "",
                            fontsize::kBody, palette::kTextDim),
             ScreenText::RewardTitle);
    art::MakeImage(panel->goReward, "Coin", Box::Centered({72, 72}, {-80, 15}), palette::kGold,
                   art::sprite::kCoin);
    panel->txtCash = art::MakeLabel(panel->goReward, "Cash", Box::Centered({220, 80}, {40, 15}), "",
                                    fontsize::kTitle, palette::kGold);
    art::ButtonParts collect =
        MakeTextButton(panel->goReward, "Collect", Box::Anchored({0.5f, 0}, {300, 80}, {0, 40}),
                       ScreenText::Collect, art::ButtonStyle::Gold);
    collect.button->onClick.AddListener(panel, &RateUsUIPanel::ClickGetReward);

    panel->goRate = art::MakeRect(card, "Rate", Box::Fill());
    // The five stars are centred on the card at x = -168, -84, 0, 84 and 168, 14 units apart.
    for (int i = 0; i < 5; ++i)
        art::MakeImage(panel->goRate, "Star",
                       Box::Centered({70, 70}, {static_cast<float>(i - 2) * 84.0f, 70}), palette::kGold,
                       art::sprite::kStar);
    Localize(art::MakeLabel(panel->goRate, "Body", Box::Centered({640, 60}, {0, -15}), "", fontsize::kBody),
             ScreenText::RateBody);
    art::ButtonParts rate =
        MakeTextButton(panel->goRate, "RateNow", Box::Anchored({0.5f, 0}, {300, 80}, {0, 40}),
                       ScreenText::RateNow, art::ButtonStyle::Primary);
    rate.button->onClick.AddListener(panel, &RateUsUIPanel::RateNow);

    // A burst of gold twinkles from the coin when the reward is collected.
    engine::GameObject* burst = art::MakeRect(card, "Particle", Box::Centered({10, 10}, {-80, 15}));
    panel->goParticle = engine::ui::AddCanvasParticles(*burst);
    engine::ParticleSettings& settings = panel->goParticle->GetSettings();
    settings.sprite = art::sprite::kFxStar;
    settings.playOnAwake = false;
    settings.duration = 1.0f;
    // With no steady rate, the particles come only from the burst of 36 at time 0.
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, engine::MinMax(36.0f), 1, 0.01f}};
    settings.startLifetime = {0.6f, 1.1f};
    settings.startSpeed = {260.0f, 560.0f};
    settings.startSize = {16.0f, 34.0f};
    settings.angularVelocity = {-180.0f, 180.0f};
    settings.gravity = {0.0f, -520.0f, 0.0f};
    settings.startColorMin = palette::kGold;
    settings.startColorMax = {1.0f, 0.95f, 0.7f};
    settings.shape.type = engine::ParticleShapeType::Circle;
    settings.shape.radius = 20.0f;
    // Together with `playOnAwake` off, this keeps the effect quiet when the popup opens; the
    // object has to be activated before the burst can be seen.
    burst->SetActive(false);
}

// Uses two components: the panel on the root shows and hides the popup, while the form on the card
// holds the input field and does the saving.
void BuildInsertNamePanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, panel::kInsertName, {720, 400}, "");
    Localize(popup.title, ScreenText::YourName);
    engine::GameObject* card = popup.card;
    auto* panel = popup.root->AddComponent<InsertNameUIPanel>();
    AddCloseButton(card, panel);

    engine::ui::Image* field = art::MakeImage(card, "NameField", Box::Centered({560, 84}, {0, 20}),
                                              palette::kPanelRaised, art::sprite::kPanel);
    // The input sits on the image's object and needs the image to take touches, or tapping the
    // field would not reach it.
    field->raycastTarget = true;
    auto* input = field->GetGameObject().AddComponent<engine::ui::InputField>();
    input->characterLimit = 20;
    input->textComponent =
        art::MakeLabel(&field->GetGameObject(), "Text", Box::Fill(28), "", fontsize::kHeading, palette::kText,
                       engine::ui::TextAnchor::MiddleLeft);
    // Has the same inset, size and alignment as the typed text, so the hint stands exactly where
    // the name will appear.
    input->placeholder =
        art::MakeLabel(&field->GetGameObject(), "Placeholder", Box::Fill(28), "", fontsize::kHeading,
                       palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);
    Localize(input->placeholder, ScreenText::NameHint);

    auto* form = card->AddComponent<InsertNameUI>();
    form->txtName = input;
    art::ButtonParts save = MakeTextButton(card, "Save", Box::Anchored({0.5f, 0}, {300, 80}, {0, 36}),
                                           ScreenText::Save, art::ButtonStyle::Primary);
    save.button->onClick.AddListener(form, &InsertNameUI::OnClickSave);
    // Finishing the edit saves just as the button does. The text passed by the event is ignored,
    // since the form already holds the input field.
    input->onEndEdit.AddListener(form, [form](const std::string&) { form->OnClickSave(); });
}

// The popup's name comes from the panel class itself, so whoever opens it by that constant and
// this builder cannot drift apart.
void BuildDownloadingPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, DownloadingUIPanel::kPanelName, {720, 320}, "");
    Localize(popup.title, ScreenText::Downloading);
    engine::GameObject* card = popup.card;
    auto* panel = popup.root->AddComponent<DownloadingUIPanel>();
    AddCloseButton(card, panel);  // hiding ends the batch; a song under way finishes alone
    art::MakeImage(card, "Icon", Box::Centered({64, 64}, {-250, 0}), palette::kAccent,
                   art::sprite::kDownload);
    panel->txt = art::MakeLabel(card, "Text", Box::Centered({440, 60}, {40, 10}), "", fontsize::kBody,
                                palette::kText, engine::ui::TextAnchor::MiddleLeft);
    panel->progressBar =
        art::MakeFillBar(card, "Progress", Box::Anchored({0.5f, 0}, {600, 16}, {0, 60}), palette::kAccent);
}

// Unlike `MainUI`, this component gets an object of its own, stretched over the screens layer.
void BuildFxHomeScreen(const HomeUiLayers& layers) {
    art::MakeRect(layers.screens, "FxHomeScreen", Box::Fill())->AddComponent<FxHomeScreen>();
}

// Takes its parent directly instead of the layers, so the caller decides where the banner goes. It
// is returned inactive, and the caller uses the pointer to reach it later.
UnlockNewUI* BuildUnlockNewBanner(engine::GameObject* parent) {
    engine::ui::Image* banner =
        art::MakeCard(parent, "UnlockNewUI", Box::Centered({560, 110}), palette::kPanelRaised);
    engine::GameObject* object = &banner->GetGameObject();
    art::MakeImage(object, "Icon", Box::Anchored({0, 0.5f}, {64, 64}, {24, 0}), palette::kGold,
                   art::sprite::kMusic);
    Localize(art::MakeLabel(object, "Heading", Box::Anchored({0, 1}, {420, 40}, {104, -12}), "",
                            fontsize::kSmall, palette::kGold, engine::ui::TextAnchor::MiddleLeft),
             ScreenText::NewSongUnlocked);
    auto* unlock = object->AddComponent<UnlockNewUI>();
    unlock->txtNewUnlockSong =
        art::MakeLabel(object, "Song", Box::Anchored({0, 0}, {420, 50}, {104, 12}), "", fontsize::kBody,
                       palette::kText, engine::ui::TextAnchor::MiddleLeft);
    object->SetActive(false);
    return unlock;
}

}  // namespace app

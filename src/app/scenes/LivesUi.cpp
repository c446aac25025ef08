/*
 * Lays out the more-lives and medal popups and connects their widgets to the panel components that
 * run them. Each builder makes a popup shell, adds the panel to its root, fills the card and
 * stores the widgets in the panel's fields, so the panel can update them later without searching
 * for them. Captions go through Localize, and clicks are routed to the panel's own methods. Medal
 * rows are handed over as a prefab, not built here.
 */
#include "app/scenes/LivesUi.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/screens/LocalizedLabel.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/lives/LivesCaptions.h"
#include "play/lives/MoreLifeUIPanel.h"
#include "rewards/medals/ItemMedalUI.h"
#include "rewards/medals/MedalCaptions.h"
#include "rewards/medals/MedalUIPanel.h"

#include <functional>
#include <string>
#include <utility>

namespace app {

using art::Box;
using engine::GameObject;
using engine::Vector2;
namespace palette = art::palette;
namespace fontsize = art::fontsize;
namespace sprite = art::sprite;

namespace {

// More-lives popup, in canvas units of the card (origin at its centre, y up).
constexpr Vector2 kMoreLifeCard{700, 500};
constexpr float kHeartSize = 58;
// Centre to centre: 74 less the 58 of a heart leaves a gap of 16.
constexpr float kHeartPitch = 74;
constexpr float kHeartsY = 122;
constexpr float kNextLifeY = 70;
constexpr float kTimerY = 36;
constexpr Vector2 kOfferSize{306, 206};
// Used with both signs. Tiles 306 wide centred at -163 and 163 leave 20 units between them and 34
// to each side of the 700-wide card.
constexpr float kOfferX = 163;
constexpr float kOfferY = -128;
constexpr Vector2 kOfferButton{250, 70};

// Medal popup.
constexpr Vector2 kMedalCard{620, 640};
constexpr float kMedalSubtitleY = 196;  // from the card's centre
constexpr float kMedalRowsTop = 160;    // from the card's centre to the top of the first row
constexpr Vector2 kMedalRow{500, 64};
// Top to top: rows are 64 high, so 14 units stay free between them.
constexpr float kMedalRowPitch = 78;
constexpr float kMedalFooterY = -272;

constexpr Vector2 kCloseButton{60, 60};
// Measured from the card's top right corner, so both parts are negative to move the button inward.
constexpr Vector2 kCloseInset{-16, -16};

constexpr engine::Color kHeartGlow{0.992f, 0.302f, 0.573f, 0.22f};

// Keeps a function rather than a finished string, so the caption can be asked for again later. The
// component sits on the label's own object, and Refresh comes last because it needs both the
// target and the source. A source outlives the builder that passes it, so it must not capture that
// builder's locals by reference.
void Localize(engine::ui::Text* label, std::function<std::string()> source) {
    auto* localized = label->GetGameObject().AddComponent<LocalizedLabel>();
    localized->target = label;
    localized->source = std::move(source);
    localized->Refresh();
}

art::ButtonParts MakeCloseButton(GameObject* card) {
    return art::MakeButton(card, "Close", Box::Anchored({1, 1}, kCloseButton, kCloseInset), "",
                           art::ButtonStyle::Icon, sprite::kClose);
}

// One offer of the more-lives popup: a heart with the lives it gives, and the button that gets them.
art::ButtonParts MakeOffer(GameObject* card, const std::string& name, float x, int lives,
                           art::ButtonStyle style, const std::string& icon) {
    // The heart and the count are centred 46 above the tile's middle, which leaves the lower part
    // to the button: the heart's bottom edge is at 7, while the button's top is at -103 + 20 + 70
    // = -13.
    engine::ui::Image* tile =
        art::MakeCard(card, name, Box::Centered(kOfferSize, {x, kOfferY}), palette::kPanelRaised);
    GameObject* tileObject = &tile->GetGameObject();
    // Made before the heart, so that it draws behind it.
    art::MakeImage(tileObject, "Glow", Box::Centered({190, 150}, {-30, 46}), kHeartGlow, sprite::kGlow);
    art::MakeImage(tileObject, "Heart", Box::Centered({78, 78}, {-42, 46}), palette::kHot, sprite::kHeart);
    art::MakeLabel(tileObject, "Lives", Box::Centered({110, 70}, {46, 46}), "+" + std::to_string(lives),
                   fontsize::kTitle, palette::kText, engine::ui::TextAnchor::MiddleLeft);
    // The label starts as a single space because both callers go on to use it: one stores it as
    // txtCash, the other passes it to Localize, which dereferences it.
    return art::MakeButton(tileObject, "Button", Box::Anchored({0.5f, 0}, kOfferButton, {0, 20}), " ", style,
                           icon);
}

// The row template of the medal popup: pinned to the top centre of the rows' parent.
void BuildMedalRow(GameObject& root) {
    // With anchor and pivot both at the top centre, a row's offset is the distance of its top edge
    // from the parent's top: the fifth row, moved down 4 × 78 = 312, ends at 376, inside the 390
    // of the rows' parent.
    auto* rect = root.AddComponent<engine::ui::RectTransform>();
    rect->layout.anchorMin = {0.5f, 1.0f};
    rect->layout.anchorMax = {0.5f, 1.0f};
    rect->layout.pivot = {0.5f, 1.0f};
    rect->layout.sizeDelta = kMedalRow;
    auto* row = root.AddComponent<ItemMedalUI>();
    row->background = art::MakeImage(&root, "Card", Box::Fill(), palette::kPanelRaised, sprite::kPanel);
    row->medal = art::MakeImage(&root, "Medal", Box::Anchored({0, 0.5f}, {44, 44}, {16, 0}), palette::kGold,
                                sprite::kMedal);
    // Stretches with the row but is 140 narrower and shifted 16 to the right: in a 500-wide row
    // the text runs from 86 to 446, between the medal, which ends at 60, and the mark, which
    // starts at 450.
    row->txtContent = art::MakeLabel(&root, "Content", Box{{0, 0}, {1, 1}, {16, 0}, {-140, 0}, {0.5f, 0.5f}},
                                     "", fontsize::kBody, palette::kText, engine::ui::TextAnchor::MiddleLeft);
    row->mark = art::MakeImage(&root, "Mark", Box::Anchored({1, 0.5f}, {30, 30}, {-20, 0}), palette::kGood,
                               sprite::kCheck);
    // The negative offset puts the arrow outside the row, in the card's left margin. That margin
    // is (620 - 500) / 2 = 60 wide, so a much larger arrow or offset would leave the card.
    engine::ui::Image* arrow = art::MakeImage(&root, "Arrow", Box::Anchored({0, 0.5f}, {30, 30}, {-42, 0}),
                                              palette::kAccent, sprite::kPlay);
    row->goArrow = &arrow->GetGameObject();
}

}  // namespace

void BuildMoreLifePanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, MoreLifeUIPanel::kPanelName, kMoreLifeCard, "");
    Localize(popup.title, [] { return GetLivesCaption(LivesCaption::MoreLives); });
    auto* panel = popup.root->AddComponent<MoreLifeUIPanel>();
    GameObject* card = popup.card;
    panel->PopItem = card;

    // Centres the hearts on the card: n hearts span n - 1 pitches, and half of that lies left of
    // the middle. Five hearts, for example, would start at -148 and end at 148. The cash offer
    // shows the same constant, so changing it alters both the row and the offer; ten hearts would
    // need 724 units, more than the card's 700.
    const float firstHeartX = -kHeartPitch * (kLivesForCash - 1) / 2.0f;
    for (int i = 0; i < kLivesForCash; ++i) {
        // Added from left to right, so the index in the list is the heart's place in the row.
        panel->hearts.push_back(
            art::MakeImage(card, "Heart" + std::to_string(i),
                           Box::Centered({kHeartSize, kHeartSize}, {firstHeartX + kHeartPitch * i, kHeartsY}),
                           palette::kHot, sprite::kHeart));
    }
    panel->txtNextLife = art::MakeLabel(card, "NextLife", Box::Centered({640, 32}, {0, kNextLifeY}), "",
                                        fontsize::kSmall, palette::kTextDim);
    panel->txtTimer = art::MakeLabel(card, "Timer", Box::Centered({300, 44}, {0, kTimerY}), "",
                                     fontsize::kHeading, palette::kText);

    art::ButtonParts buy =
        MakeOffer(card, "CashOffer", -kOfferX, kLivesForCash, art::ButtonStyle::Gold, sprite::kCoin);
    // Left as a blank for the panel to fill, unlike the video offer's caption, which Localize
    // supplies.
    panel->txtCash = buy.label;
    buy.button->onClick.AddListener(panel, &MoreLifeUIPanel::OnClickCash);

    art::ButtonParts video =
        MakeOffer(card, "VideoOffer", kOfferX, kLivesForVideo, art::ButtonStyle::Primary, sprite::kVideo);
    Localize(video.label, [] { return GetLivesCaption(LivesCaption::Watch); });
    panel->btnVidReward = video.button;
    video.button->onClick.AddListener(panel, &MoreLifeUIPanel::OnClickVideo);

    // The lambda holds a plain pointer to the panel, which belongs to the same popup as the
    // button.
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Hide(); });
}

void BuildMedalPanel(const HomeUiLayers& layers) {
    art::PopupParts popup = art::MakePopup(layers.popups, MedalUIPanel::kPanelName, kMedalCard, "");
    Localize(popup.title, [] { return GetMedalCaption(MedalCaption::Ranks); });
    auto* panel = popup.root->AddComponent<MedalUIPanel>();
    GameObject* card = popup.card;
    engine::ui::Text* subtitle =
        art::MakeLabel(card, "Subtitle", Box::Centered({560, 36}, {0, kMedalSubtitleY}), "", fontsize::kSmall,
                       palette::kTextDim);
    Localize(subtitle, [] { return GetMedalCaption(MedalCaption::EarnStars); });

    // Room for five rows. The box is placed by its centre, so half the height is taken off the
    // top: 160 - 195 = -35, which makes it run from 160 down to -230, above the star count, whose
    // top is at -250.
    const float rowsHeight = kMedalRowPitch * 5;
    GameObject* rows = art::MakeRect(
        card, "Rows", Box::Centered({kMedalRow.x, rowsHeight}, {0, kMedalRowsTop - rowsHeight / 2}));
    // The panel gets the template, the parent and the pitch together; a change to the row's height
    // has to be matched in the pitch, or rows will overlap.
    panel->item = engine::Prefab("ItemMedal", BuildMedalRow);
    panel->tfParen = &rows->GetTransform();
    panel->tfMain = &card->GetTransform();
    panel->rowPitch = kMedalRowPitch;

    GameObject* footer = art::MakeRect(card, "Stars", Box::Centered({200, 44}, {0, kMedalFooterY}));
    art::MakeImage(footer, "Star", Box::Anchored({0, 0.5f}, {40, 40}, {40, 0}), palette::kGold,
                   sprite::kStar);
    // Fills the right half of the footer, shifted 14 left to sit closer to the star.
    panel->txtStars =
        art::MakeLabel(footer, "Count", Box{{0.5f, 0}, {1, 1}, {-14, 0}, {0, 0}, {0.5f, 0.5f}}, "",
                       fontsize::kHeading, palette::kGold, engine::ui::TextAnchor::MiddleLeft);
    MakeCloseButton(card).button->onClick.AddListener(panel, [panel] { panel->Close(); });
}

}  // namespace app

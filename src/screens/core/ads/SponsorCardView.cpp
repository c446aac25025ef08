/*
 * Builds three sponsor cards under one shared canvas and switches between them through the active
 * flag of each card's root object. The constructor makes every card up front and leaves it
 * inactive, so showing or hiding one only flips its flag and then lets RefreshCanvas decide
 * whether the canvas itself should be on. Clicks are passed straight to SponsorAds; no card closes
 * itself. The video card is the only one that changes while shown: ShowVideo draws its first
 * state, and later UpdateVideo calls move the bar and rewrite the countdown when the second
 * changes.
 */
#include "core/ads/SponsorCardView.h"

#include "art/Palette.h"
#include "art/SpriteNames.h"
#include "art/Widgets.h"
#include "core/ads/SponsorAds.h"
#include "core/ads/SponsorCountdown.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

using art::Box;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace palette = art::palette;
namespace fontsize = art::fontsize;

namespace {

// The sponsor's creative: the game advertises itself. Not localized, like any advertisement.
constexpr char kSponsorTag[] = "SPONSORED";
constexpr char kSponsorTitle[] = "Tarvelle Premium";
constexpr char kSponsorLine[] = "Every song of the game, no waiting.";
// Each \xC2\xB7 is a middle dot in UTF-8. A hex escape goes on for as long as hex digits follow,
// so the spaces after it also end it: written directly before "EDM", it would swallow the E and
// the D.
constexpr char kSponsorGenres[] = "Rock  \xC2\xB7  Piano  \xC2\xB7  EDM  \xC2\xB7  Jazz  \xC2\xB7  Pop";
constexpr char kRewardEarned[] = "Reward earned";
constexpr char kRewardIn[] = "seconds to your reward";
constexpr char kContinue[] = "Continue";

constexpr Vector2 kVideoCard{780.0f, 470.0f};
constexpr Vector2 kBannerCard{300.0f, 250.0f};  // the medium rectangle
constexpr Color kScreenDim{0.0f, 0.0f, 0.0f, 0.82f};

// Takes the colour by value, so the shared palette entry keeps its own alpha.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// The sponsor's mark: a glowing disc with a note on it, `size` units across.
void MakeSponsorMark(GameObject* parent, const Box& box, float size) {
    // The box only places the mark; its parts are scaled from `size`. At 170 the glow is 323
    // across, the ring 183.6, the note 93.5 and the star 51, the star moved 61.2 right and up from
    // the centre.
    GameObject* mark = art::MakeRect(parent, "Mark", box);
    art::MakeImage(mark, "Glow", Box::Centered({size * 1.9f, size * 1.9f}),
                   WithAlpha(palette::kAccent, 0.55f), art::sprite::kGlow);
    art::MakeImage(mark, "Disc", Box::Centered({size, size}), palette::kAccentDeep, art::sprite::kCircle);
    art::MakeImage(mark, "Ring", Box::Centered({size * 1.08f, size * 1.08f}), palette::kAccent,
                   art::sprite::kRing);
    art::MakeImage(mark, "Note", Box::Centered({size * 0.55f, size * 0.55f}), palette::kText,
                   art::sprite::kMusic);
    art::MakeImage(mark, "Star", Box::Centered({size * 0.3f, size * 0.3f}, {size * 0.36f, size * 0.36f}),
                   palette::kGold, art::sprite::kStar);
}

// A soft light across the top of a card, kept inside its rounded corners.
Box Shine(float height) {
    // The anchors span the parent's full width at its top edge, so the x size is a difference from
    // that width, not a width: on the 780 unit video card, -24 gives 756, 12 free on each side.
    // The y position puts the band 6 units below the edge.
    Box box;
    box.anchorMin = {0.0f, 1.0f};
    box.anchorMax = {1.0f, 1.0f};
    box.pivot = {0.5f, 1.0f};
    box.position = {0.0f, -6.0f};
    box.size = {-24.0f, height};
    return box;
}

// Reaches only the images that exist under `root` at the time of the call, inactive ones included,
// so it has to run after the last image is added.
void LetFingersThrough(GameObject* root) {
    std::vector<engine::ui::Image*> images;
    root->GetComponentsInChildren(images, /*includeInactive=*/true);
    for (engine::ui::Image* image : images) image->raycastTarget = false;
}

}  // namespace

// The canvas comes first because each card is parented to it, and RefreshCanvas last because it
// reads all three roots. With every card inactive at that point, the canvas starts switched off.
// The buttons keep a pointer to `ads`, so it must outlive them.
SponsorCardView::SponsorCardView(SponsorAds& ads, GameObject* parent) {
    canvas_ = art::MakeCanvas("AdsCanvas", kSortingOrder, parent);
    BuildVideo(ads);
    BuildInterstitial(ads);
    BuildBanner();
    RefreshCanvas();
}

// Keeps pointers to the parts UpdateVideo changes later: ring, number, caption and bar. The rest
// of the card is fixed once built.
void SponsorCardView::BuildVideo(SponsorAds& ads) {
    video_ = art::MakeRect(canvas_, "RewardedVideo", Box::Fill());
    art::MakeImage(video_, "Dim", Box::Fill(), kScreenDim)->raycastTarget = true;  // the video is modal
    engine::ui::Image* cardBack = art::MakeCard(video_, "Card", Box::Centered(kVideoCard));
    cardBack->color.a = 1.0f;  // opaque: the panel that asked for the video must not show through
    GameObject* card = &cardBack->GetGameObject();
    art::MakeImage(card, "Shine", Shine(150.0f), WithAlpha(palette::kAccent, 0.10f), art::sprite::kGradientV);

    art::MakeLabel(card, "Tag", Box::Anchored({0.0f, 1.0f}, {220.0f, 40.0f}, {28.0f, -22.0f}), kSponsorTag,
                   fontsize::kSmall, palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);
    MakeSponsorMark(card, Box::Anchored({0.0f, 0.5f}, {220.0f, 220.0f}, {50.0f, 20.0f}), 170.0f);
    art::MakeLabel(card, "Title", Box::Anchored({1.0f, 0.5f}, {470.0f, 64.0f}, {-40.0f, 90.0f}),
                   kSponsorTitle, fontsize::kTitle, palette::kGold, engine::ui::TextAnchor::MiddleLeft);
    art::MakeLabel(card, "Line", Box::Anchored({1.0f, 0.5f}, {470.0f, 44.0f}, {-40.0f, 30.0f}), kSponsorLine,
                   fontsize::kBody, palette::kText, engine::ui::TextAnchor::MiddleLeft);
    art::MakeLabel(card, "Genres", Box::Anchored({1.0f, 0.5f}, {470.0f, 36.0f}, {-40.0f, -20.0f}),
                   kSponsorGenres, fontsize::kSmall, palette::kAccent, engine::ui::TextAnchor::MiddleLeft);

    // The countdown: a ring with the seconds left, a caption, and a bar along the card's foot.
    GameObject* clock =
        art::MakeRect(card, "Countdown", Box::Anchored({0.0f, 0.0f}, {520.0f, 70.0f}, {36.0f, 56.0f}));
    // The ring and the number use the same 64 unit box, so the digits sit inside the ring. The
    // caption's offset of 80 leaves a gap of 16 after them.
    countdownRing_ = art::MakeImage(clock, "Ring", Box::Anchored({0.0f, 0.5f}, {64.0f, 64.0f}),
                                    palette::kAccent, art::sprite::kRing);
    countdownNumber_ = art::MakeLabel(clock, "Seconds", Box::Anchored({0.0f, 0.5f}, {64.0f, 64.0f}), "",
                                      fontsize::kHeading, palette::kText);
    countdownCaption_ =
        art::MakeLabel(clock, "Caption", Box::Anchored({0.0f, 0.5f}, {430.0f, 44.0f}, {80.0f, 0.0f}),
                       kRewardIn, fontsize::kBody, palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);
    // 780 - 72 makes the bar 708 wide, which leaves 36 on each side, the same inset as the
    // countdown above it.
    progress_ = art::MakeFillBar(card, "Progress",
                                 Box::Anchored({0.5f, 0.0f}, {kVideoCard.x - 72.0f, 12.0f}, {0.0f, 26.0f}),
                                 palette::kAccent);

    art::ButtonParts close =
        art::MakeButton(card, "Close", Box::Anchored({1.0f, 1.0f}, {60.0f, 60.0f}, {-16.0f, -16.0f}), "",
                        art::ButtonStyle::Icon, art::sprite::kClose);
    videoClose_ = close.button;
    // The view doesn't judge whether the reward was earned; the service does that from its own
    // countdown and hides the card through HideVideo.
    videoClose_->onClick.AddListener(&ads, &SponsorAds::CloseVideo);
    video_->SetActive(false);
}

// Unlike the video card, this one has no countdown and nothing in it changes after building, so
// showing it needs no data.
void SponsorCardView::BuildInterstitial(SponsorAds& ads) {
    interstitial_ = art::MakeRect(canvas_, "Interstitial", Box::Fill());
    art::MakeImage(interstitial_, "Backdrop", Box::Fill(), palette::kNight)->raycastTarget = true;
    art::MakeImage(interstitial_, "Shine", Box::TopBand(360.0f), WithAlpha(palette::kHot, 0.16f),
                   art::sprite::kGradientV);
    art::MakeLabel(interstitial_, "Tag", Box::Anchored({0.0f, 1.0f}, {260.0f, 40.0f}, {36.0f, -28.0f}),
                   kSponsorTag, fontsize::kSmall, palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);
    MakeSponsorMark(interstitial_, Box::Centered({300.0f, 300.0f}, {0.0f, 110.0f}), 220.0f);
    art::MakeLabel(interstitial_, "Title", Box::Centered({900.0f, 100.0f}, {0.0f, -80.0f}), kSponsorTitle,
                   fontsize::kHuge, palette::kGold);
    art::MakeLabel(interstitial_, "Line", Box::Centered({900.0f, 50.0f}, {0.0f, -150.0f}), kSponsorLine,
                   fontsize::kHeading, palette::kText);
    art::ButtonParts go =
        art::MakeButton(interstitial_, "Continue", Box::Centered({300.0f, 76.0f}, {0.0f, -250.0f}), kContinue,
                        art::ButtonStyle::Primary);
    // Continue and the corner button both end in CloseInterstitial. Only the corner button is kept
    // in a field, for GetInterstitialCloseButton.
    go.button->onClick.AddListener(&ads, &SponsorAds::CloseInterstitial);
    art::ButtonParts close =
        art::MakeButton(interstitial_, "Close", Box::Anchored({1.0f, 1.0f}, {64.0f, 64.0f}, {-24.0f, -24.0f}),
                        "", art::ButtonStyle::Icon, art::sprite::kClose);
    interstitialClose_ = close.button;
    interstitialClose_->onClick.AddListener(&ads, &SponsorAds::CloseInterstitial);
    interstitial_->SetActive(false);
}

// Needs no SponsorAds, since the banner has no button and is taken down only through HideBanner.
void SponsorCardView::BuildBanner() {
    banner_ = art::MakeRect(canvas_, "RectBanner", Box::Centered(kBannerCard));
    art::MakeCard(banner_, "Card", Box::Fill(), palette::kPanelRaised);
    art::MakeImage(banner_, "Shine", Shine(90.0f), WithAlpha(palette::kAccent, 0.14f),
                   art::sprite::kGradientV);
    art::MakeLabel(banner_, "Tag", Box::Anchored({0.0f, 1.0f}, {160.0f, 28.0f}, {14.0f, -8.0f}), kSponsorTag,
                   fontsize::kSmall * 0.75f, palette::kTextDim, engine::ui::TextAnchor::MiddleLeft);
    MakeSponsorMark(banner_, Box::Centered({110.0f, 110.0f}, {0.0f, 30.0f}), 86.0f);
    art::MakeLabel(banner_, "Title", Box::Anchored({0.5f, 0.0f}, {280.0f, 40.0f}, {0.0f, 52.0f}),
                   kSponsorTitle, fontsize::kBody, palette::kGold);
    art::MakeLabel(banner_, "Line", Box::Anchored({0.5f, 0.0f}, {280.0f, 30.0f}, {0.0f, 20.0f}),
                   "The game's own songs", fontsize::kSmall, palette::kText);
    LetFingersThrough(banner_);  // a banner never stands between the player and the screen below
    banner_->SetActive(false);
}

// Resetting to -1, which no countdown value is expected to match, forces UpdateVideo to rewrite
// the number, caption and ring. Otherwise they could keep the look of the previous video, which
// may have ended on the check mark.
void SponsorCardView::ShowVideo(const SponsorCountdown& countdown) {
    shownSeconds_ = -1;
    video_->SetActive(true);
    UpdateVideo(countdown);
    RefreshCanvas();
}

// The bar moves on every call, but the texts and the ring are touched only when the whole second
// changes. Going from 3 to 2 rewrites the number once, and further calls within that second return
// early. The finished look is set past that return, so it depends on the shown second changing
// when the countdown finishes.
void SponsorCardView::UpdateVideo(const SponsorCountdown& countdown) {
    progress_->fill.amount = countdown.GetProgress();
    int seconds = countdown.GetShownSeconds();
    if (seconds == shownSeconds_)
        return;
    shownSeconds_ = seconds;
    bool done = countdown.IsFinished();
    // The number is emptied at the end because the ring in the same box turns into a check mark.
    countdownNumber_->text = done ? "" : std::to_string(seconds);
    countdownCaption_->text = done ? kRewardEarned : kRewardIn;
    countdownCaption_->color = done ? palette::kGood : palette::kTextDim;
    countdownRing_->sprite = done ? art::sprite::kCheck : art::sprite::kRing;
    countdownRing_->color = done ? palette::kGood : palette::kAccent;
}

// The last number and caption stay in the hidden card; the next ShowVideo replaces them.
void SponsorCardView::HideVideo() {
    video_->SetActive(false);
    RefreshCanvas();
}

void SponsorCardView::ShowInterstitial() {
    interstitial_->SetActive(true);
    RefreshCanvas();
}

// The canvas stays on after this if another card, such as the banner, is still active.
void SponsorCardView::HideInterstitial() {
    interstitial_->SetActive(false);
    RefreshCanvas();
}

void SponsorCardView::ShowBanner() {
    banner_->SetActive(true);
    RefreshCanvas();
}

void SponsorCardView::HideBanner() {
    banner_->SetActive(false);
    RefreshCanvas();
}

// Refers to the label's own string, so it changes with UpdateVideo and is empty once the countdown
// has finished.
const std::string& SponsorCardView::GetCountdownText() const {
    return countdownNumber_->text;
}

// The canvas is active only while a card shows, so an idle service costs nothing per frame.
void SponsorCardView::RefreshCanvas() {
    // Each card is asked for its own flag, not whether it is visible in the hierarchy. Under an
    // inactive canvas no card is visible, so a check of visibility would never switch the canvas
    // back on.
    canvas_->SetActive(video_->IsActiveSelf() || interstitial_->IsActiveSelf() || banner_->IsActiveSelf());
}

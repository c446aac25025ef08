#pragma once
#include <string>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class SponsorAds;
class SponsorCountdown;

// The cards of the local advertising service, on one canvas drawn above every screen: the rewarded
// video (sponsor card, countdown, progress bar, close button), the interstitial (full screen) and
// the medium-rectangle banner (centre, lets fingers through). Built once under the service's own
// object; each card is shown and hidden by its root's active flag.
class SponsorCardView {
public:
    static constexpr int kSortingOrder = 1000;  // above every screen of the game

    SponsorCardView(SponsorAds& ads, engine::GameObject* parent);

    void ShowVideo(const SponsorCountdown& countdown);
    void UpdateVideo(const SponsorCountdown& countdown);
    void HideVideo();
    void ShowInterstitial();
    void HideInterstitial();
    void ShowBanner();
    void HideBanner();

    engine::GameObject* GetCanvas() const { return canvas_; }
    engine::ui::Button* GetVideoCloseButton() const { return videoClose_; }
    engine::ui::Button* GetInterstitialCloseButton() const { return interstitialClose_; }
    const std::string& GetCountdownText() const;

private:
    void BuildVideo(SponsorAds& ads);
    void BuildInterstitial(SponsorAds& ads);
    void BuildBanner();
    void RefreshCanvas();

    engine::GameObject* canvas_ = nullptr;
    engine::GameObject* video_ = nullptr;
    engine::GameObject* interstitial_ = nullptr;
    engine::GameObject* banner_ = nullptr;
    engine::ui::Button* videoClose_ = nullptr;
    engine::ui::Button* interstitialClose_ = nullptr;
    engine::ui::Text* countdownNumber_ = nullptr;
    engine::ui::Text* countdownCaption_ = nullptr;
    engine::ui::Image* countdownRing_ = nullptr;
    engine::ui::Image* progress_ = nullptr;
    int shownSeconds_ = -1;  // what the number says now, so the text changes once a second
};

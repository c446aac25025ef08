#pragma once
#include "engine/routine/RoutineOwner.h"

#include <string>

#include "play/hud/PlayCaptions.h"
#include <vector>

class EndGameBonus;
class SliceHistogramView;
class SliceOffsetCollector;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The result panel of a normal (or endless, or own-music) play, acting each time it is shown: the
// points and best combo, the stars turning in one after another with their sounds, the bonus box
// or the failure banner, and the rating's analytics event. Beside those it shows the song's best
// points, the player's cash and how early or late the play's cuts came.
class EndGameUI final : public engine::RoutineOwner {
public:
    std::vector<engine::GameObject*> Stars;
    std::vector<engine::GameObject*> inactiveStars;
    std::vector<std::string> soundNames;  // set when the panel wakes
    engine::ui::Text* txtPoint = nullptr;
    engine::ui::Text* txtCombo = nullptr;
    EndGameBonus* Bonus = nullptr;
    engine::GameObject* goLose = nullptr;
    static constexpr char combo[] = "Combo x";  // English; shown as PlayCaption::ComboTimes

    // Beyond the result itself (may be none).
    engine::ui::Text* txtTitle = nullptr;   // the verdict, which the failure banner agrees with
    engine::ui::Text* txtVerdict = nullptr;  // the banner's text
    engine::ui::Text* txtEarned = nullptr;  // the cash this play earned, apart from the wallet
    engine::ui::Text* txtBest = nullptr;  // the song's best points
    engine::ui::Text* txtGold = nullptr;  // the player's cash, kept current while shown
    SliceHistogramView* histogramView = nullptr;
    SliceOffsetCollector* collector = nullptr;

    // The verdict of the play shown: complete, failed (no star), or no beats (no node came).
    PlayCaption GetVerdict() const { return verdict_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowResult();
    void ShowTexts();  // the verdict's title and banner in the current language
    PlayCaption verdict_ = PlayCaption::SongComplete;
    engine::Routine TurnInStar(engine::GameObject* star, double delay);
};

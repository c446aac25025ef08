/*
 * Fills the result panel whenever it is enabled. ShowResult settles one verdict, schedules the
 * stars with their sounds and starts the bonus box. The verdict is kept in verdict_, so ShowTexts
 * can run alone when the language changes. Update rewrites the gold amounts each frame.
 */
#include "play/end/EndGameUI.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "library/catalogue/SongItemInfo.h"
#include "play/end/EndGameBonus.h"
#include "play/end/EndRules.h"
#include "play/end/SliceHistogramView.h"
#include "play/end/SliceOffsetCollector.h"
#include "play/hud/PlayCaptions.h"
#include "play/hud/PlayReads.h"
#include "text/GameExtend.h"

namespace {
// The sound library's full volume (the result's sounds are asked for at 100 %).
constexpr float kFullVolume = 1.0f;
}  // namespace

void EndGameUI::Awake() {
    soundNames = {"getstar_01", "getstar_02", "getstar_03"};
}

void EndGameUI::OnEnable() {
    // Listens only while enabled. A language change missed in between is caught up by the
    // ShowTexts call inside ShowResult.
    GameEventManager::ChangeLanguageEvent.AddListener(this, &EndGameUI::ShowTexts);
    ShowResult();
}

void EndGameUI::OnDisable() {
    GameEventManager::ChangeLanguageEvent.RemoveListener(this, &EndGameUI::ShowTexts);
}

void EndGameUI::ShowTexts() {
    if (txtTitle)
        txtTitle->text = GetPlayCaption(verdict_);
    // Only a play without beats gets its own detail; complete and failed plays both get the star
    // hint.
    if (txtVerdict)
        txtVerdict->text = GetPlayCaption(verdict_ == PlayCaption::NoBeats ? PlayCaption::NoBeatsDetail
                                                                            : PlayCaption::StarHint);
    if (txtCombo) {
        GameManager* session = hud::GetSession();
        txtCombo->text =
            GetPlayCaption(PlayCaption::ComboTimes) + (session ? session->GetmaxCombo() : std::string("0"));
    }
}

void EndGameUI::ShowResult() {
    engine::SoundLibrary::Play("ScoreUp");
    GameManager* session = hud::GetSession();
    if (txtPoint)
        txtPoint->text = session ? session->GetPlayerPoint() : "0";
    if (txtBest) {
        const SongAchievement* best = session && session->playerInfo && session->songInfo
                                          ? session->playerInfo->GetSongAchievement(session->songInfo->id)
                                          : nullptr;
        txtBest->text = GameExtend::ToMoney(best ? best->GetBestPoint() : 0);
    }
    if (histogramView && collector)
        histogramView->Show(collector->GetHistogram());

    const int32_t stars = hud::GetPlayStarRating();
    // One verdict, which the title and the banner both tell.
    const bool noBeats = session && session->starHandle && session->starHandle->GetNodeCount() <= 0;
    // The order matters: a play with no nodes is NoBeats even when endless, and an endless play
    // with no stars counts as complete. Without a starHandle the node count is unknown, so the
    // stars decide.
    verdict_ = noBeats                                   ? PlayCaption::NoBeats
               : stars > 0 || (session && session->IsEndless) ? PlayCaption::SongComplete
                                                        : PlayCaption::SongFailed;
    ShowTexts();
    // An endless play leaves here, so it turns in no stars, never calls the bonus box's Init and
    // logs no finish event.
    if (session && session->IsEndless) {
        for (engine::GameObject* frame : inactiveStars)
            if (frame)
                frame->SetActive(false);
        if (goLose)
            goLose->SetActive(false);
        return;
    }
    if (stars <= 0) {
        engine::SoundLibrary::Play("NoStar", kFullVolume, endgame::kNoStarDelay);
        for (engine::GameObject* star : Stars)
            if (star)
                star->SetActive(false);
        if (goLose)
            goLose->SetActive(true);
        if (Bonus)
            Bonus->GetGameObject().SetActive(false);
    } else {
        for (size_t i = 0; i < Stars.size(); ++i) {
            engine::GameObject* star = Stars[i];
            if (!star)
                continue;
            // Earned stars are hidden as well, because TurnInStar shows each after its delay. With
            // 2 stars, places 1 and 2 are scheduled and place 3 stays hidden.
            star->SetActive(false);
            const int32_t place = static_cast<int32_t>(i) + 1;
            if (stars < place)
                continue;
            const double delay = endgame::GetStarDelay(place);
            StartCoroutine(TurnInStar(star, delay));
            // A star beyond the names set in Awake still turns in, but silently.
            if (i < soundNames.size())
                engine::SoundLibrary::Play(soundNames[i], kFullVolume, delay);
        }
        if (goLose)
            goLose->SetActive(false);
        // Init pays gold, so it is reached only with at least one star.
        if (Bonus)
            Bonus->Init(stars);
    }
    GameManager::LogAnalyticsEvent(endgame::GetFinishEventName(stars));
}

engine::Routine EndGameUI::TurnInStar(engine::GameObject* star, double delay) {
    // The star is used again after this wait, so the object must outlive the delay.
    co_await engine::WaitForSeconds(delay);
    star->SetActive(true);
    engine::Transform& transform = star->GetTransform();
    const float seconds = static_cast<float>(endgame::kStarTurnSeconds);
    // 360 degrees is the same pose as 0, so the mode asks for the whole turn.
    engine::tween::RotateLocal(transform, {0.0f, 0.0f, 360.0f}, seconds, engine::tween::RotateMode::Full);
    engine::tween::PunchScale(transform, {0.5f, 0.5f, 0.5f}, seconds, 10, 1.0f);
}

void EndGameUI::Update() {
    GameManager* session = hud::GetSession();
    if (session == nullptr)
        return;
    if (txtGold)
        txtGold->text = GameExtend::ToMoney(session->GetCurrGold());
    if (txtEarned) {
        // The bonus, and a watched video's multiple of it, land while the panel shows.
        const int32_t earned = session->GetCurrGold() - session->goldAtPlayStart;
        // The sign is written apart from the amount, so ToMoney gets a positive number: 500 gold
        // at the start and 460 now reads as a minus and 40.
        txtEarned->text = GetPlayCaption(PlayCaption::Earned) + (earned < 0 ? "  -" : "  +") +
                          GameExtend::ToMoney(earned < 0 ? -earned : earned);
    }
}

// The tweens work on the stars' transforms, so any still running are ended with the panel.
void EndGameUI::OnDestroy() {
    for (engine::GameObject* star : Stars)
        if (star)
            engine::tween::Kill(star->GetTransform());
}

/*
 * Runs the popup that trades cash or a watched video for lives. Opening it restarts the pop-in,
 * prints the price and sets the video button, then Update keeps the hearts and countdown fresh.
 * Each click handler gathers the current state, lets a Decide function choose the outcome and acts
 * on it, so nothing rests on what was drawn earlier. Video lives arrive later, through
 * OnRewardSuccess.
 */
#include "play/lives/MoreLifeUIPanel.h"

#include "art/Palette.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/screens/AlertUIPanel.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/lives/LifeCountdown.h"
#include "play/lives/LivesCaptions.h"
#include "text/GameExtend.h"
#include "text/StringDictionary.h"

#include <functional>
#include <utility>

namespace {

constexpr double kRefreshSeconds = 0.25;  // real time between countdown redraws
constexpr engine::Color kHeartFull = art::palette::kHot;
constexpr engine::Color kHeartEmpty{1.0f, 1.0f, 1.0f, 0.14f};
constexpr float kDisabledAlpha = 0.38f;  // a video button with no video ready
constexpr float kPopFromScale = 0.2f;    // the body pops in as the message dialog's does
constexpr float kPopSeconds = 0.45f;

// Without a dialog the message is only logged and onClose(true) runs at once, so work chained to
// closing still happens; OnClickVideo depends on this to hide the popup when there is no video.
void ShowMessage(const std::string& message, std::function<void(bool)> onClose = {}) {
    if (AlertUIPanel* alert = AlertUIPanel::GetInstance()) {
        alert->ShowText(message, std::move(onClose), false, "white");
        return;
    }
    engine::Log::Warning("MoreLifeUIPanel: no message dialog for '" + message + "'");
    if (onClose)
        onClose(true);
}

// A missing session counts as not full, so callers need no null check of their own before asking.
bool IsLivesFull(const GameManager* session) {
    return session && session->CheckLive(kLivesForCash);
}

}  // namespace

void MoreLifeUIPanel::OnEnable() {
    if (PopItem) {
        engine::Transform& body = PopItem->GetTransform();
        // A tween left from an earlier showing would go on writing the scale, so it is stopped
        // before the body is set back to 0.2.
        engine::tween::Kill(body);
        body.SetLocalScale({kPopFromScale, kPopFromScale, kPopFromScale});
        engine::tween::Scale(body, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
    }
    if (txtCash)
        txtCash->text = GameExtend::ToMoney(cash);
    AdsManager* ads = AdsManager::GetInstance();
    // The button's state is set once per opening and RefreshLives does not touch it, which is why
    // OnClickVideo asks for a ready video again.
    SetVideoInteractable(ads && ads->CheckVideoReward());
    RefreshLives();
}

void MoreLifeUIPanel::OnDisable() {
    GameEventManager::OnRewardVideoSuccessEvent.RemoveAllListeners();
}

void MoreLifeUIPanel::Update() {
    if (engine::Time::GetUnscaledTime() - lastRefresh_ >= kRefreshSeconds)
        RefreshLives();
}

void MoreLifeUIPanel::SetVideoInteractable(bool interactable) {
    if (!btnVidReward)
        return;
    btnVidReward->interactable = interactable;
    std::vector<engine::ui::Graphic*> parts;  // the pill, its icon and its label
    btnVidReward->GetGameObject().GetComponentsInChildren(parts, true);
    // Only alpha changes, so the pill, icon and label keep their own colours when the button is
    // dimmed and restored.
    for (engine::ui::Graphic* part : parts) part->color.a = interactable ? 1.0f : kDisabledAlpha;
}

void MoreLifeUIPanel::RefreshLives() {
    // Stamped before the null checks, so a refresh that finds no session also waits a full quarter
    // second before the next try.
    lastRefresh_ = engine::Time::GetUnscaledTime();
    const GameManager* session = GameManager::GetInstance();
    const Health* health = session ? session->PlayerLive : nullptr;
    if (!health)
        return;
    const std::vector<bool> states = GetHeartStates(health->GetLive(), health->GetMaxLive());
    for (size_t i = 0; i < hearts.size(); ++i) {
        if (!hearts[i])
            continue;
        // Images beyond the states are hidden: with five states and seven images, indexes 5 and 6
        // go. The same bound in the next line is tested first, so states[i] is not read past its
        // end.
        hearts[i]->GetGameObject().SetActive(i < states.size());
        hearts[i]->color = i < states.size() && states[i] ? kHeartFull : kHeartEmpty;
    }
    // The time is a text of its own: inside a right-to-left caption its digits would be reordered.
    const std::optional<int64_t> seconds = GetSecondsToNextLife(health->ReadLiveClock(), health->IsCounter());
    if (txtNextLife)
        txtNextLife->text =
            seconds ? GetLivesCaption(LivesCaption::NextLifeIn) : StringDictionary::STRING_115();
    if (txtTimer)
        txtTimer->text = GetCountdownText(seconds);
}

void MoreLifeUIPanel::OnClickCash() {
    GameManager* session = GameManager::GetInstance();
    if (!session)
        return;
    // Full lives return and leave the popup open; the other two outcomes break out of the switch
    // and reach Hide below.
    switch (DecideCashOffer(IsLivesFull(session), session->GetCurrGold(), cash)) {
        case CashOffer::LivesFull:
            ShowMessage(StringDictionary::STRING_115());
            return;
        case CashOffer::NotEnoughCash:
            ShowMessage(StringDictionary::STRING_107());
            break;
        case CashOffer::Bought:
            // The price is charged as a negative amount: a cash value of 300 calls AddGold(-300).
            // Charge and lives belong together, so keep any new early return out from between
            // them.
            session->AddGold(-cash);
            session->AddLive(kLivesForCash);
            ShowMessage(GetCashBoughtMessage());
            break;
    }
    Hide();
}

void MoreLifeUIPanel::OnClickVideo() {
    AdsManager* ads = AdsManager::GetInstance();
    // A missing ads manager is passed on as "no video". The ShowVideo case dereferences ads
    // unchecked, so DecideVideoOffer must not choose it when its second argument is false.
    switch (DecideVideoOffer(IsLivesFull(GameManager::GetInstance()), ads && ads->CheckVideoReward())) {
        case VideoOffer::LivesFull:
            ShowMessage(StringDictionary::STRING_115());
            return;
        case VideoOffer::ShowVideo:
            ads->ShowVideoRewardTo(this, &MoreLifeUIPanel::OnRewardSuccess);
            return;
        case VideoOffer::NoVideo: {
            // The callback runs when the message closes, by which time this panel may be
            // destroyed. The handle is captured by value and tested before `this` is used.
            const engine::ObjectHandle self = GetHandle();
            ShowMessage(StringDictionary::STRING_082(), [this, self](bool) {
                if (self.IsAlive())
                    Hide();
            });
            return;
        }
    }
}

// Lives are granted here and not at the press, so merely starting a video adds nothing.
void MoreLifeUIPanel::OnRewardSuccess() {
    if (GameManager* session = GameManager::GetInstance())
        session->AddLive(kLivesForVideo);
    ShowMessage(GetVideoRewardMessage());
    Hide();
}

/*
 * Keeps the lives text and the countdown current from two sources: the counter's hub events and a
 * timed read of the lives clock. Both go through the same three handlers, so the null checks on
 * the widgets sit in one place and shown_ records the last visibility whichever source set it.
 */
#include "play/lives/LifeUIPanel.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/lives/LifeCountdown.h"

void LifeUIPanel::Awake() {
    GameEventManager::ActiveCounterTimerEvent.AddListener(this, &LifeUIPanel::OnActiveCounterTimer);
    GameEventManager::CounterLifeEvent.AddListener(this, &LifeUIPanel::OnCounterLife);
    GameEventManager::CounterTimeEvent.AddListener(this, &LifeUIPanel::OnCounterTime);

    ReadClock();
}

void LifeUIPanel::Update() {
    const double now = engine::Time::GetUnscaledTime();
    // A negative lastRead_ lets the first Update read at once; after a read at 10.00 s the next
    // waits until 10.25 s.
    if (lastRead_ >= 0.0 && now - lastRead_ < kRefreshSeconds)
        return;
    lastRead_ = now;
    ReadClock();
}

void LifeUIPanel::ReadClock() {
    const GameManager* session = GameManager::GetInstance();
    const Health* health = session ? session->PlayerLive : nullptr;
    if (health == nullptr)
        return;
    OnCounterLife(health->GetLivesText());
    const std::optional<int64_t> seconds = GetSecondsToNextLife(health->ReadLiveClock(), health->IsCounter());
    const bool counting = seconds.has_value() && health->GetLive() < health->GetMaxLive();
    // The initial -1 equals neither 0 nor 1, so the first successful read applies the visibility
    // and runs onDisplayShown; later reads do so only on a change.
    if (shown_ != static_cast<int>(counting))
        OnActiveCounterTimer(counting);
    OnCounterTime(GetCountdownText(seconds));
}

void LifeUIPanel::OnActiveCounterTimer(const bool& active) {
    shown_ = active ? 1 : 0;
    if (display)
        display->SetActive(active);
    if (onDisplayShown)
        onDisplayShown(active);
}

void LifeUIPanel::OnCounterLife(const std::string& text) {
    if (txtLife)
        txtLife->text = text;
}

void LifeUIPanel::OnCounterTime(const std::string& text) {
    if (txtTimer)
        txtTimer->text = text;
}

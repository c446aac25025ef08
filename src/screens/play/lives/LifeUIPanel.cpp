#include "play/lives/LifeUIPanel.h"

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "play/Health.h"
#include "play/lives/LifeCountdown.h"

void LifeUIPanel::Awake() {
    GameEventManager::ActiveCounterTimerEvent.AddListener(this, &LifeUIPanel::OnActiveCounterTimer);
    GameEventManager::CounterLifeEvent.AddListener(this, &LifeUIPanel::OnCounterLife);
    GameEventManager::CounterTimeEvent.AddListener(this, &LifeUIPanel::OnCounterTime);

    const GameManager* session = GameManager::GetInstance();
    if (const Health* health = session ? session->PlayerLive : nullptr) {
        OnCounterLife(health->GetLivesText());
        OnActiveCounterTimer(health->IsCounter() && health->GetLive() < health->GetMaxLive());
        OnCounterTime(GetCountdownText(GetSecondsToNextLife(health->ReadLiveClock(), health->IsCounter())));
    }
}

void LifeUIPanel::OnActiveCounterTimer(const bool& active) {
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

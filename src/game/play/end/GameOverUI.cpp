/*
 * Ties the rectangular ad banner to the panel's enabled state; without an AdsManager both handlers
 * do nothing.
 */
#include "play/end/GameOverUI.h"

#include "core/ads/AdsManager.h"

void GameOverUI::OnEnable() {
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->ShowRectBanner();
}

void GameOverUI::OnDisable() {
    if (AdsManager* ads = AdsManager::GetInstance())
        ads->HideRectBanner();
}

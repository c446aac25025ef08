/*
 * Spends the miss budget; each miss once it is gone raises the event.
 */
#include "core/EndlessInfo.h"

#include "core/GameEventManager.h"

void EndlessInfo::OnMiss() {
    totalMiss -= 1;
    if (totalMiss <= 0) GameEventManager::EndlessGameOverEvent.Invoke();
}

/*
 * Seeds the random source that the pattern library draws from and claims the persistent singleton
 * on waking.
 */
#include "chart/combo/ComboManager.h"

#include <random>

ComboManager::ComboManager() : random_(std::random_device{}()) {}

void ComboManager::Awake() {
    ClaimInstance(true);
}

/*
 * Checks the conditions for a gift wave; without a storage the answer is no.
 */
#include "play/gift/GiftWaves.h"

#include "play/gift/GiftStorage.h"

bool IsGiftWaveWanted(ModePlay mode, SongLevel level, const GiftStorage* storage) {
    return mode == ModePlay::Normal && level != SongLevel::Easy && storage && storage->CheckPointInGame();
}

#pragma once
#include "core/GameTypes.h"

class GiftStorage;

// Whether a chart asks the pattern library for patterns that may hold a gift wave: in normal play,
// on a chart above Easy, while the song may still hold a further gift group. The library then picks
// among gift and gift-free patterns alike, so gift waves come now and then, not every pattern.
bool IsGiftWaveWanted(ModePlay mode, SongLevel level, const GiftStorage* storage);

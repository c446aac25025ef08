#pragma once
#include "core/GameTypes.h"

#include <cstdint>

class SongItemInfo;
namespace engine {
class Object;
}

namespace versus {

// What a match costs when its play starts: a PvP match one life and its bet, a league match nothing
// (entering the league paid for all of them).
struct MatchCost {
    int32_t lives = 0;
    int32_t bet = 0;
};

// Starts the play of a match of `mode` (PvP or Champion) on `song`: its audio is loaded from the
// song folder, then the session starts the play, taking `cost`, with an opponent seed drawn from
// the match draws. `requester` takes the loader's one reply (OnNormalLoadFileFinish) and must live
// until it comes. A start the session refuses (no life, not enough cash) is told in the dialog.
void StartMatch(ModePlay mode, const SongItemInfo& song, MatchCost cost, engine::Object& requester);

}  // namespace versus

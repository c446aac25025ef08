#pragma once
#include "core/GameTypes.h"

class SongItemInfo;
namespace engine {
class Object;
}

namespace versus {

// Starts the play of a match of `mode` (PvP or Champion) on `song`: the session's mode, the song's
// set-up, its audio loaded from the song folder and then the play scene. What was paid for the match
// (stake, lives) is the caller's. `requester` takes the loader's one reply (OnNormalLoadFileFinish)
// and must live until it comes.
void StartMatch(ModePlay mode, const SongItemInfo& song, engine::Object& requester);

}  // namespace versus

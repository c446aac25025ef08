#pragma once
#include <functional>

#include "core/PlayRequest.h"

namespace engine {
class Object;
}
class SongItemInfo;

namespace songlist {

// Starts a play of a catalogue song once it has been chosen (an entry's play button, endless play,
// autoplay): its audio is loaded first (the installed clip at once, the downloaded file through the
// song download manager), then GameManager::StartPlay runs `request` with it and takes the life. A
// file that cannot be played is reported to the player and set aside by the manager, so the song
// downloads again, and costs nothing; `onFailed` then runs (an entry refreshes its buttons). A start
// refused for lack of a life shows the need-life alert. `owner` takes the loader's one-shot replies
// until one arrives.
void StartSongPlay(engine::Object& owner, const SongItemInfo& song, PlayRequest request,
                   std::function<void()> onFailed = nullptr);

}  // namespace songlist

#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips the game synthesizes, kept on disk so that later starts read them instead of making them
// again: one file per clip, "<folder>/<name>.clip", holding the key of the recipe that made it, the
// clip's format and name, a checksum and the samples exactly. A file that does not match (made by
// another recipe or another build of the program, damaged, cut short, not a clip file) is logged,
// made again and replaced; files are written under a temporary name and renamed, so one is whole or
// absent. Safe on any thread.
class ClipCache {
public:
    // Where clips are kept and the identity of this build of the program, which every key includes
    // (a new build may make other samples). An empty folder or identity keeps nothing: every clip
    // is made. The folder is made here if missing; a clip is only kept while it exists.
    static void Configure(std::filesystem::path folder, std::string programIdentity);

    // The clip stored under `name` for `recipeKey` (what the recipe makes it from, beyond its code),
    // else `make()`'s clip, stored for next time.
    static AudioClipPtr LoadOrMake(const std::string& name, std::string_view recipeKey,
                                   const std::function<AudioClipPtr()>& make);
};

}  // namespace engine

#pragma once
#include "engine/audio/AudioClip.h"

#include <future>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Named sound effects: the game plays a sound by its name ("missCombo", "ScoreUp") with a volume and
// a delay, and can stop them all. The sound bank registers the clips at start; playing a name that
// has no clip is logged once per name and does nothing. Main thread only.
class SoundLibrary {
public:
    static void Register(std::string name, AudioClipPtr clip);
    // A clip still being made on another thread: the first use of its name waits for it.
    static void Register(std::string name, std::shared_future<AudioClipPtr> making);
    static bool Has(std::string_view name);
    static AudioClipPtr Get(std::string_view name);
    // Plays through the game's mixer (Audio::GetMixer). Returns whether a sound started.
    static bool Play(std::string_view name, float volume = 1.0f, double delaySeconds = 0.0);
    static void StopAll();
    static void Clear();
};

}  // namespace engine

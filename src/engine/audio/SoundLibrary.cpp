/*
 * Keeps clips by name in one process-wide bank and plays them through the mixer. An entry starts
 * with either a clip or a future; Play goes through Get, which turns the future into a clip on
 * first use. Registering a name again replaces its entry.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/Log.h"
#include "engine/audio/Audio.h"

#include <set>

namespace engine {
namespace {

// A registered clip, or the making of one until its first use.
struct Entry {
    AudioClipPtr clip;
    std::shared_future<AudioClipPtr> making;
};

struct Bank {
    std::map<std::string, Entry, std::less<>> clips;
    std::set<std::string, std::less<>> reportedMissing;
};

Bank& GetBank() {
    static Bank bank;
    return bank;
}

}  // namespace

void SoundLibrary::Register(std::string name, AudioClipPtr clip) {
    GetBank().clips[std::move(name)] = {std::move(clip), {}};
}

void SoundLibrary::Register(std::string name, std::shared_future<AudioClipPtr> making) {
    GetBank().clips[std::move(name)] = {nullptr, std::move(making)};
}

// Also true for a clip still being made or registered as null; it does not wait.
bool SoundLibrary::Has(std::string_view name) { return GetBank().clips.count(name) > 0; }

AudioClipPtr SoundLibrary::Get(std::string_view name) {
    auto it = GetBank().clips.find(name);
    if (it == GetBank().clips.end())
        return nullptr;
    Entry& entry = it->second;
    if (entry.making.valid()) {
        entry.clip = entry.making.get();
        // A shared_future stays valid after get(), so it is reset here to mark the entry as
        // finished.
        entry.making = {};
    }
    return entry.clip;
}

bool SoundLibrary::Play(std::string_view name, float volume, double delaySeconds) {
    AudioClipPtr clip = Get(name);
    if (!clip) {
        // A name registered with a null clip lands here too. Clear empties this set, so the
        // warning can then appear again.
        if (GetBank().reportedMissing.emplace(name).second)
            Log::Warning("Sound \"" + std::string(name) + "\" is not in the sound bank");
        return false;
    }
    return Audio::GetMixer().PlayEffect(std::move(clip), volume, delaySeconds);
}

void SoundLibrary::StopAll() { Audio::GetMixer().StopAllEffects(); }

void SoundLibrary::Clear() {
    GetBank().clips.clear();
    GetBank().reportedMissing.clear();
}

}  // namespace engine

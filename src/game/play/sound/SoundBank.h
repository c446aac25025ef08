#pragma once
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

// The game's sound effects, made in code: every name the game plays (the EnumSound names, the slash
// sounds of the catalogue and the literal names the screens use, such as "ScoreUp", "coindrop" and
// "getstar_01") gets one clip, 44,100 Hz stereo. Building them all takes about 50 ms of one core in
// an optimised build (bench_sound_bank), so the game makes them on worker threads while it starts.
class SoundBank {
public:
    struct NamedClip {
        std::string_view name;
        engine::AudioClipPtr clip;
    };

    // Every name the bank makes, in a fixed order.
    static std::vector<std::string_view> GetNames();
    // Makes every clip afresh; the same samples on every call.
    static std::vector<NamedClip> Build();
    // Registers each clip under its name in engine::SoundLibrary, replacing any clip registered
    // under that name before. The first call starts the clips on worker threads and returns at once;
    // a sound played before its clip is made waits for it. Main thread.
    static void RegisterAll();
};

// Start-up entry point for the application: SoundBank::RegisterAll.
void RegisterGameSounds();

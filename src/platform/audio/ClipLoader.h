#pragma once
#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace platform {

// A decoded clip, or the one-line reason there is none (the file's name, then what is wrong).
struct ClipLoadResult {
    engine::AudioClipPtr clip;
    std::string error;

    explicit operator bool() const { return clip != nullptr; }
};

// Decodes a whole song file into memory (MP3, Ogg Vorbis, Opus, FLAC, WAV). The clip's name is the
// file name without its extension. Never throws; empty, truncated, unknown, absurd and over-long
// files come back as an error. Safe to call from any thread.
ClipLoadResult LoadClip(const std::filesystem::path& file);

// The same from bytes in memory; `name` stands for the file name.
ClipLoadResult LoadClipFromMemory(std::span<const std::byte> bytes, const std::string& name);

}  // namespace platform

#pragma once
#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"

namespace platform {

enum class ClipFormat { Wav16, WavFloat, Flac, OggVorbis, Opus, Mp3 };

// Encodes a clip into a song file of the given format; tests and tools use it to make audio in every
// format the loader reads. Opus takes 8, 12, 16, 24 or 48 kHz only. Returns an empty string on
// success, else the one-line reason.
std::string WriteClip(const engine::AudioClip& clip, const std::filesystem::path& file, ClipFormat format);

}  // namespace platform

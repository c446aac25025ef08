#pragma once
#include "engine/render/RenderBackend.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Writes an RGBA8 image as a PNG file, through a temporary file renamed when complete so a failed
// write leaves no half file. False with the reason in `error` on failure.
bool WritePng(const std::filesystem::path& path, const engine::RgbaImage& image, std::string& error);

// Reads a PNG file into RGBA8 (any colour type is converted). None with the reason in `error` when
// the file is missing, not a PNG or damaged.
std::optional<engine::RgbaImage> ReadPng(const std::filesystem::path& path, std::string& error);

}  // namespace platform

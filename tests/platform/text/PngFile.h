#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Writes an 8-bit RGBA image as an uncompressed PNG, for looking at renders by eye; false when the
// file cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);

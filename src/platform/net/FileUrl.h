#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The file:// URL of an absolute local path.
std::string MakeFileUrl(const std::filesystem::path& path);

}  // namespace platform

/*
 * Joins the running executable's resolved path, size and modification time with '|', returning an
 * empty string at the first step that fails.
 */
#include "platform/os/ProgramIdentity.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::string GetProgramIdentity() {
    std::error_code error;
    // If the file was deleted or replaced while running, Linux adds " (deleted)" to this link's
    // target, so the size lookup below normally fails.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const uintmax_t size = std::filesystem::file_size(program, error);
    if (error)
        return {};
    const auto written = std::filesystem::last_write_time(program, error);
    if (error)
        return {};
    return program.string() + '|' + std::to_string(size) + '|' +
           std::to_string(static_cast<long long>(written.time_since_epoch().count()));
}

}  // namespace platform

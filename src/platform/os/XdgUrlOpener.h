#pragma once
#include "engine/device/UrlOpener.h"

#include <string>

namespace platform {

// Opens addresses with the desktop's opener, `xdg-open ADDRESS`, started directly (fork and exec
// with an argument vector, never through a shell) and left running on its own: the game neither
// waits for the browser nor keeps a child to reap.
class XdgUrlOpener final : public engine::UrlOpener {
public:
    // `program`: the opener's name, looked up on PATH, or a path (tests give a script of their own).
    explicit XdgUrlOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

    bool OpenAddress(const std::string& address, std::string& error) override;

private:
    std::string program_;
};

}  // namespace platform

#pragma once
#include <string>

namespace platform {

// What tells this build of the running program from another: its file's path, size and time of
// writing. A rebuilt or reinstalled program reads differently; empty when the program's file cannot
// be found.
std::string GetProgramIdentity();

}  // namespace platform

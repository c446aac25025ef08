/*
 * Points the process's standard error at /dev/null on construction and puts the saved descriptor
 * back on destruction.
 */
#include "platform/audio/DecoderNoise.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

DecoderNoiseMuffler::DecoderNoiseMuffler() {
    std::fflush(stderr);
    const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (devNull < 0)
        return;
    savedStderr_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (savedStderr_ >= 0)
        dup2(devNull, STDERR_FILENO);
    close(devNull);
}

DecoderNoiseMuffler::~DecoderNoiseMuffler() {
    if (savedStderr_ < 0)
        return;
    // Flushed before the switch back, so text still buffered goes to /dev/null too.
    std::fflush(stderr);
    dup2(savedStderr_, STDERR_FILENO);
    close(savedStderr_);
}

}  // namespace platform

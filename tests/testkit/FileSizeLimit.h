#pragma once
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>

namespace testkit {

// A disk that takes no more bytes, without root: while it lives, the kernel refuses every write
// that would put a byte of a regular file at or past `bytes` (RLIMIT_FSIZE, EFBIG), for this
// process and for the programs it starts. Writes below the limit, pipes and terminals are not
// touched. SIGXFSZ is ignored meanwhile, so a refused write fails instead of ending the process.
// Note that a test's own output is lost while it lives if it goes to a file.
class FileSizeLimit {
public:
    explicit FileSizeLimit(uint64_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    sighandler_t previous_ = SIG_DFL;
};

}  // namespace testkit

// Child program of the permission tests: runs a program as an account without privileges, so a
// refused permission is refused even when the tests run as root (who may read and write anything).
// Not root: runs it as it is.
//
// Usage: run_unprivileged PROGRAM [ARGUMENTS...]
#include <grp.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_unprivileged PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    if (geteuid() == 0) {
        constexpr gid_t kNobodyGroup = 65534;
        constexpr uid_t kNobody = 65534;
        if (setgroups(0, nullptr) != 0 || setgid(kNobodyGroup) != 0 || setuid(kNobody) != 0) {
            std::perror("run_unprivileged: cannot drop privileges");
            return 2;
        }
    }
    execv(argv[1], argv + 1);
    std::perror("run_unprivileged: cannot run the program");
    return 2;
}

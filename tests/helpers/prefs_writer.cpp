// Child program of the kill test: opens the stored settings of a data folder the way the game does
// (folder lock, backup, recovery), then writes and saves in a loop and reports on standard output,
// one line "<i>" per round, each round whose Save has returned true. It runs until killed.
//
// Round i stores n<i> = i, s<i> = "value <i>", d<i> = 1 and last = i, then saves; every 7th round
// it also deletes d<i-7>, so deletions get killed mid-way too.
//
// Usage: prefs_writer DATA_DIR FIRST_ROUND
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/DataFolderSession.h"

namespace {

void Report(int64_t round) {
    const std::string line = std::to_string(round) + "\n";
    // Unbuffered: a line is out the moment the round is saved.
    if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        std::exit(3);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: prefs_writer DATA_DIR FIRST_ROUND\n";
        return 2;
    }
    app::GlobalOptions options;
    options.dataDir = argv[1];
    std::string error;
    std::optional<app::DataFolderSession> session = app::OpenDataFolder(options, {}, error);
    if (!session) {
        std::cerr << "prefs_writer: " << error << "\n";
        return 1;
    }
    engine::PrefsStore& store = *session->store;
    if (!store.GetPendingNotice().empty()) {
        std::cerr << "prefs_writer: " << store.GetPendingNotice() << "\n";
        return 1;
    }
    for (int64_t round = std::atoll(argv[2]);; ++round) {
        const std::string id = std::to_string(round);
        bool ok = store.SetInt("n" + id, static_cast<int32_t>(round)) &&
                  store.SetString("s" + id, "value " + id) && store.SetInt("d" + id, 1) &&
                  store.SetInt("last", static_cast<int32_t>(round));
        if (round % 7 == 0) {
            ok = ok && store.DeleteKey("d" + std::to_string(round - 7));
        }
        if (!ok || !store.Save()) {
            return 1;
        }
        Report(round);
    }
}

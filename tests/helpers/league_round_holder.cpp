// Child program of the league restart test: plays a Champion League in a data folder as
// `tarvelle league` does and, once the player's first round is settled and the board is shown again,
// prints the league as stored (one line of JSON) and waits to be killed.
//
// Usage: league_round_holder DATA_DIR SEED
#include <unistd.h>

#include <iostream>
#include <string>

#include "app/autoplay/VersusRun.h"
#include "core/PrefsKey.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: league_round_holder DATA_DIR SEED\n";
        return 2;
    }
    engine::Log::SetQuiet(true);
    app::GlobalOptions options;
    options.dataDir = argv[1];
    app::VersusRequest request;
    request.seed = std::stoull(argv[2]);
    app::LeagueHooks hooks;
    hooks.afterRound = [](const app::LeagueRoundResult&) {
        const std::string line = engine::PlayerPrefs::GetString(StoredKey::CHAMPION_LEAGUE) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            _exit(3);
        for (;;)
            pause();
    };
    std::string error;
    if (!app::RunLeague(options, request, error, hooks)) {
        std::cerr << "league_round_holder: " << error << "\n";
        return 1;
    }
    std::cerr << "league_round_holder: the league ended within its first round\n";
    return 1;
}

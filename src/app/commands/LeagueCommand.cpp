// tarvelle league [--seed S] [--miss-every N] [--great-every N] [--json] [--shots DIR] [--language NAME]
//
// Plays a whole Champion League through the game: the song list's league button (its checks, its
// two lives), the board, each of the player's matches by autoplay, the way back to the board, and
// the winner popup. A league in progress in the data folder (the game was closed during it) is played
// on from where it stands. Prints the bracket round by round, the winner, and the cash and lives
// before and after. The same seed gives the same league.
#include <cstdio>
#include <iostream>
#include <memory>

#include "app/autoplay/VersusRun.h"
#include "app/commands/Commands.h"
#include "app/commands/VersusJson.h"
#include "engine/Log.h"
#include "platform/audio/DecoderNoise.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct LeagueOptions {
    int32_t missEvery = 0;
    int32_t greatEvery = 0;
    uint64_t seed = 1;
    bool json = false;
    std::string shots;
    std::string language;
};

int Fail(const std::string& message, int code) {
    std::cerr << "tarvelle: " << message << "\n";
    return code;
}

void Print(const LeagueRunResult& result, bool json) {
    if (json) {
        nlohmann::ordered_json rounds = nlohmann::ordered_json::array();
        for (const LeagueRoundResult& round : result.rounds) {
            nlohmann::ordered_json matches = nlohmann::ordered_json::array();
            for (const LeagueMatchResult& match : round.matches)
                matches.push_back({{"entrants", {match.first, match.second}},
                                   {"winner", match.winner},
                                   {"played", match.isPlayers}});
            rounds.push_back({{"round", round.name},
                              {"song", round.songId},
                              {"player", SideJson(round.player)},
                              {"opponent", SideJson(round.opponent)},
                              {"matches", std::move(matches)}});
        }
        nlohmann::ordered_json out = {{"resumed", result.resumed},
                                      {"playerSlot", result.playerSlot},
                                      {"entrants", result.entrants},
                                      {"rounds", std::move(rounds)},
                                      {"winner", result.winner},
                                      {"playerWon", result.playerWon}};
        AddWallets(out, result.before, result.after);
        std::cout << out.dump() << "\n";
        return;
    }
    for (const LeagueRoundResult& round : result.rounds) {
        std::printf("%s (song %d)\n", round.name.c_str(), round.songId);
        for (const LeagueMatchResult& match : round.matches)
            std::printf("  %-18s vs %-18s -> %s%s\n", match.first.c_str(), match.second.c_str(), match.winner.c_str(),
                        match.isPlayers ? "   (played)" : "");
    }
    std::printf("winner     %s\ncash       %d -> %d (%+d)\nlives      %d -> %d\n",
                result.winner.empty() ? "(the player went out)" : result.winner.c_str(), result.before.cash,
                result.after.cash, result.after.cash - result.before.cash, result.before.lives, result.after.lives);
}

int RunLeagueCommand(const GlobalOptions& global, const LeagueOptions& options) {
    if (options.missEvery < 0 || options.greatEvery < 0)
        return Fail("league: --miss-every and --great-every take a count of 1 or more", kBadUsage);
    VersusRequest request;
    request.style = {options.missEvery, options.greatEvery};
    request.seed = options.seed;
    request.shotsDir = options.shots;
    request.language = options.language;
    engine::Log::SetQuiet(true);
    std::string error;
    std::optional<LeagueRunResult> result;
    {
        const platform::DecoderNoiseMuffler quiet;
        result = RunLeague(global, request, error);
    }
    if (!result)
        return Fail(error, kFailed);
    Print(*result, options.json);
    return 0;
}

}  // namespace

void AddLeagueCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<LeagueOptions>();
    CLI::App* command = app.add_subcommand("league", "Play a whole Champion League with scripted fingers");
    command->add_option("--miss-every", options->missEvery, "Leave every N-th wave of nodes alone")->type_name("N");
    command->add_option("--great-every", options->greatEvery, "Cut every N-th wave late, for a Great")
        ->type_name("N");
    command->add_option("--seed", options->seed, "Seed of every draw of the league (default 1)")->type_name("S");
    command->add_flag("--json", options->json, "Print one JSON object");
    command->add_option("--shots", options->shots, "Write pictures of the screens on the way into this folder")
        ->type_name("DIR");
    command->add_option("--language", options->language, "Language of the interface (English, Arabic, Japanese, ...)");
    actions.emplace_back(command, [&global, options] { return RunLeagueCommand(global, *options); });
}

}  // namespace app

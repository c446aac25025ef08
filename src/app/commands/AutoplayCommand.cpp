// tarvelle autoplay (--song ID | --chart FILE --audio FILE | --file AUDIO --level LEVEL)
//                   [--miss-every N] [--great-every N] [--seed S] [--json]
// tarvelle autoplay --mode pvp [--song ID] [--miss-every N] [--great-every N] [--seed S] [--json]
//                   [--shots DIR] [--language NAME]
//
// Plays a song through the game with scripted fingers and prints how the session counted it. The
// play is settled as any play is: lives, profile and history are written to the data folder. A PvP
// match goes through the song list's battle button, the search and the result panel (the song is
// the search's random battle song unless --song names one) and prints both sides, the winner and
// the cash change.
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/VersusRun.h"
#include "app/commands/VersusJson.h"
#include "app/commands/Commands.h"
#include "engine/Log.h"
#include "platform/audio/DecoderNoise.h"

namespace app {
namespace {

// Exit codes: kFailed is for a run that was set up properly but did not finish, kBadUsage for
// options that do not fit together.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// An empty string means the option was not given. song has no such mark, since its 0 could also
// have been typed, so the code asks CLI11 whether --song was present. shots and language are read
// only on the PvP path.
struct AutoplayOptions {
    int32_t song = 0;
    std::string chart;
    std::string audio;
    std::string file;
    std::string level;
    int32_t missEvery = 0;
    int32_t greatEvery = 0;
    uint64_t seed = 1;
    bool json = false;
    std::string mode = "normal";
    std::string shots;
    std::string language;
};

// Writes to standard error, so standard output holds nothing but the result, and hands the code
// back so that a caller can report and leave in one return statement.
int Fail(const std::string& message, int code) {
    std::cerr << "tarvelle: " << message << "\n";
    return code;
}

// Both forms are built from the same result, but the JSON leaves out the song's length and the
// speed-up, which only the text form shows.
void Print(const AutoplayResult& result, bool json) {
    if (json) {
        const nlohmann::json out = {{"points", result.points},       {"stars", result.stars},
                                    {"maxCombo", result.maxCombo},   {"perfect", result.perfect},
                                    {"great", result.great},         {"miss", result.miss},
                                    {"totalNode", result.totalNode}, {"rewardSlashes", result.rewardSlashes},
                                    {"wallSeconds", result.wallSeconds}};
        std::cout << out.dump() << "\n";
        return;
    }
    // The last figure is song time over wall time: a 120 s song played in 2 s prints 60x. A wall
    // time of zero prints 0x instead of dividing by zero.
    std::printf(
        "points     %d\nstars      %d\nbest combo %d\nperfect    %d\ngreat      %d\nmiss       %d\n"
        "nodes      %d\nreward     %d slashes\nwall time  %.3f s (song %.1f s, %.0fx)\n",
        result.points, result.stars, result.maxCombo, result.perfect, result.great, result.miss,
        result.totalNode, result.rewardSlashes, result.wallSeconds, result.songSeconds,
        result.wallSeconds > 0 ? result.songSeconds / result.wallSeconds : 0.0);
}

void PrintPvp(const PvpRunResult& result, bool json) {
    // The player's isWin alone decides the winner, and the opponent's own flag is not consulted.
    // The reference points into result, so no name is copied.
    const std::string& winner = result.player.isWin ? result.player.name : result.opponent.name;
    if (json) {
        // ordered_json keeps the keys in the order they are added, where plain json would sort
        // them, so mode comes first and what AddWallets adds follows the fields listed here.
        nlohmann::ordered_json out = {{"mode", "pvp"},
                                      {"song", result.songId},
                                      {"searchSeconds", result.searchSeconds},
                                      {"player", SideJson(result.player)},
                                      {"opponent", SideJson(result.opponent)},
                                      {"winner", winner},
                                      {"playerWon", result.player.isWin}};
        AddWallets(out, result.before, result.after);
        std::cout << out.dump() << "\n";
        return;
    }
    // The %+d prints the change with its sign: 500 before and 650 after gives "500 -> 650 (+150)",
    // and a loss shows a minus.
    std::printf("song       %d\nplayer     %s: %d points, best combo %d\nopponent   %s: %d points, best combo %d\n"
                "winner     %s\ncash       %d -> %d (%+d)\n",
                result.songId, result.player.name.c_str(), result.player.point, result.player.maxCombo,
                result.opponent.name.c_str(), result.opponent.point, result.opponent.maxCombo, winner.c_str(),
                result.before.cash, result.after.cash, result.after.cash - result.before.cash);
}

// Counts on RunAutoplayCommand having already refused negative --miss-every and --great-every
// values, and does not check them again.
int RunPvpCommand(const GlobalOptions& global, const AutoplayOptions& options, const CLI::App& command) {
    // Options that name another source are refused rather than ignored, so nobody takes the match
    // for a play of their own file.
    if (!options.chart.empty() || !options.audio.empty() || !options.file.empty() || !options.level.empty())
        return Fail("autoplay: --mode pvp plays a catalogue song; --chart, --audio, --file and --level do not apply",
                    kBadUsage);
    VersusRequest request;
    // Presence is tested, not the value. Without --song the optional stays empty, which is what
    // asks for a random PvP song; copying the default 0 would ask for song 0.
    if (command.count("--song") > 0)
        request.songId = options.song;
    request.style = {options.missEvery, options.greatEvery};
    request.seed = options.seed;
    request.shotsDir = options.shots;
    request.language = options.language;
    engine::Log::SetQuiet(true);
    std::string error;
    // Declared outside the block so that the result outlives the muffler. The block must close
    // before Fail or PrintPvp runs, so that standard error is back to normal when they write.
    std::optional<PvpRunResult> result;
    {
        const platform::DecoderNoiseMuffler quiet;
        result = RunPvpMatch(global, request, error);
    }
    if (!result)
        return Fail(error, kFailed);
    PrintPvp(*result, options.json);
    return 0;
}

// Checks run from the general to the particular: the counts first, as both modes use them, then
// the mode, then the song source. Nothing is played until each of them has passed, and the first
// failure ends the command with kBadUsage.
int RunAutoplayCommand(const GlobalOptions& global, const AutoplayOptions& options, const CLI::App& command) {
    // Zero gets through because it is the value of an option that was not given; only negative
    // counts are turned away.
    if (options.missEvery < 0 || options.greatEvery < 0)
        return Fail("autoplay: --miss-every and --great-every take a count of 1 or more", kBadUsage);
    // Branches off before the source checks below, because a PvP match may go without any source
    // at all.
    if (options.mode == "pvp")
        return RunPvpCommand(global, options, command);
    if (options.mode != "normal")
        return Fail("autoplay: --mode must be normal or pvp, not '" + options.mode + "'", kBadUsage);
    AutoplayRequest request;
    const bool bySong = command.count("--song") > 0;
    // Either half of a pair is enough to select that source. A lone --chart therefore gets the
    // message that --chart and --audio go together, not the general one about choosing a source.
    const bool byChart = !options.chart.empty() || !options.audio.empty();
    const bool byFile = !options.file.empty() || !options.level.empty();
    // Counts the sources named. --song 5 with --file a.mp3 gives 1 + 0 + 1 = 2 and is refused, as
    // is 0 when none is given; past this point exactly one flag is true.
    if (int(bySong) + int(byChart) + int(byFile) != 1)
        return Fail(
            "autoplay: give one of --song ID, --chart FILE --audio FILE, or --file AUDIO --level LEVEL",
            kBadUsage);
    if (bySong) {
        request.kind = AutoplayRequest::Kind::CatalogueSong;
        request.songId = options.song;
    } else if (byChart) {
        if (options.chart.empty() || options.audio.empty())
            return Fail("autoplay: --chart and --audio go together", kBadUsage);
        request.kind = AutoplayRequest::Kind::ChartAndAudio;
        request.chart = options.chart;
        request.audio = options.audio;
    } else {
        if (options.file.empty() || options.level.empty())
            return Fail("autoplay: --file and --level go together", kBadUsage);
        // The result is empty when the text is not one of the level names, and it is dereferenced
        // only after that check.
        std::optional<CustomLevel> level = ParseName<CustomLevel>(options.level);
        if (!level)
            return Fail("autoplay: --level must be Easy, Normal, Hard or Legend, not '" + options.level + "'",
                        kBadUsage);
        request.kind = AutoplayRequest::Kind::ImportedFile;
        // The audio field serves both file sources; kind tells the run whether a chart comes with
        // it or the level is to be used.
        request.audio = options.file;
        request.level = *level;
    }
    if (options.missEvery < 0 || options.greatEvery < 0)
        return Fail("autoplay: --miss-every and --great-every take a count of 1 or more", kBadUsage);
    request.style = {options.missEvery, options.greatEvery};
    request.seed = options.seed;

    engine::Log::SetQuiet(true);  // the log file keeps the game's lines
    std::string error;
    std::optional<AutoplayResult> result;
    {
        // The decoders' own chatter goes to standard error while it is muffled: our lines come after.
        const platform::DecoderNoiseMuffler quiet;
        result = RunAutoplay(global, request, error);
    }
    // An empty result means the play did not complete, and error then holds the text to show.
    if (!result)
        return Fail(error, kFailed);
    Print(*result, options.json);
    return 0;
}

}  // namespace

void AddAutoplayCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    // CLI11 stores references to these fields and fills them while parsing, after this function
    // has returned. The options therefore live on the heap, shared with the action below, which
    // keeps them alive until it has run.
    auto options = std::make_shared<AutoplayOptions>();
    CLI::App* command =
        app.add_subcommand("autoplay", "Play a song with scripted fingers and print its score");
    command->add_option("--song", options->song, "Catalogue id of the song to play")->type_name("ID");
    command->add_option("--chart", options->chart, "Chart text to play (with --audio)")->type_name("FILE");
    command->add_option("--audio", options->audio, "Audio file of the chart")->type_name("FILE");
    command->add_option("--file", options->file, "Audio file to play as an imported song (with --level)")
        ->type_name("AUDIO");
    command->add_option("--level", options->level,
                        "Difficulty of the imported song: Easy, Normal, Hard, Legend");
    command->add_option("--miss-every", options->missEvery, "Leave every N-th wave of nodes alone")
        ->type_name("N");
    command->add_option("--great-every", options->greatEvery, "Cut every N-th wave late, for a Great")
        ->type_name("N");
    command->add_option("--seed", options->seed, "Seed of the pattern choice (default 1)")->type_name("S");
    command->add_flag("--json", options->json, "Print one JSON object");
    command->add_option("--mode", options->mode, "normal (default) or pvp: a match against a simulated opponent")
        ->type_name("MODE");
    command->add_option("--shots", options->shots, "PvP: write pictures of the screens on the way into this folder")
        ->type_name("DIR");
    command->add_option("--language", options->language, "PvP: language of the interface (English, Arabic, ...)");
    // global is captured by reference, so the action sees the values as they stand when it runs,
    // and global must outlive the action. command is a plain pointer owned by app, which must also
    // still exist then, since the run asks it whether --song was given.
    actions.emplace_back(
        command, [&global, options, command] { return RunAutoplayCommand(global, *options, *command); });
}

}  // namespace app

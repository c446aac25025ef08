// tarvelle analyze FILE [--json] [--level Easy|Normal|Hard|Legend [--seed N]]
//
// Decodes a song file, lists its onsets as the game's analysis finds them and, with --level, the waves
// of nodes an imported song's play would make from them at that difficulty.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/analysis/StreamAnalysis.h"
#include "app/commands/Commands.h"
#include "chart/RandomSource.h"
#include "chart/combo/BuiltInCombos.h"
#include "chart/generated/OnsetChart.h"
#include "platform/audio/DecoderNoise.h"

namespace app {
namespace {

// Runs in three stages: check the level, decode and analyse the file, then print.
// AddAnalyzeCommand only registers options and an action, and the work starts when that action
// calls RunAnalyze with the filled-in options. The analysis result is then handed on unchanged,
// first to MakeWaves if a level was given, then to PrintText or PrintJson. Results go to standard
// output and errors to standard error. The exit code is 2 for a bad level, 1 for a file that
// cannot be analysed and 0 otherwise.
struct AnalyzeOptions {
    std::string file;
    bool json = false;
    std::string level;  // empty: no waves
    uint64_t seed = 0;
};

// Two threads share the spectra while a third decodes, so the command takes about as long as
// decoding alone; the onsets are the same with any number.
constexpr int kSpectrumThreads = 2;

// Rounds to `decimals` places; dividing by a power of ten (not multiplying by 0.001) gives the double
// nearest the decimal, so JSON prints 0.172 rather than 0.17200000000000001.
double RoundTo(double value, int decimals) {
    // With 0.1716 and 3 places the scale is 1000, 171.6 rounds to 172, and 172 / 1000 gives 0.172.
    // Halves round away from zero.
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// A value that is no TypeDirection is shown as its number, so an unexpected direction stays
// visible in the listing instead of stopping it.
std::string DirectionName(int32_t value) {
    const std::optional<TypeDirection> direction = FromValue<TypeDirection>(value);
    return direction ? std::string(GetName(*direction)) : std::to_string(value);
}

// The generator is made anew from the seed on each call, so no earlier draws carry over. It is
// declared before the library built on it and so outlives it, and the library is filled before the
// waves are generated.
std::vector<ChartWave> MakeWaves(const analysis::OnsetAnalysis& result, CustomLevel level, uint64_t seed) {
    SeededRandom random(seed);
    ComboLibrary combos(random);
    FileBuiltInCombos(combos);
    return GenerateWavesFromOnsets(std::span<const analysis::Onset>(result.onsets), level, combos, random);
}

void PrintText(const analysis::OnsetAnalysis& result, const std::optional<std::vector<ChartWave>>& waves,
               const AnalyzeOptions& options) {
    std::printf("sample rate: %d Hz\n", result.sampleRate);
    std::printf("channels: %d\n", result.channels);
    std::printf("duration: %.3f s\n", result.duration);
    std::printf("total frames: %d\n", result.totalFrames);
    std::printf("onsets: %zu\n", result.onsets.size());
    std::printf("%8s %10s %9s %5s\n", "frame", "time", "strength", "rank");
    for (const analysis::Onset& onset : result.onsets) {
        std::printf("%8d %10.3f %9.2f %5d\n", onset.frame, onset.time, onset.strength, onset.rank);
    }
    // No value means that no level was asked for, and the section is left out. A level that yields
    // no waves still gets its heading, with a count of 0.
    if (!waves)
        return;
    // The type behind uint64_t differs between platforms, so the seed is cast to match %llu.
    std::printf("waves (%s, seed %llu): %zu\n", options.level.c_str(),
                static_cast<unsigned long long>(options.seed), waves->size());
    std::printf("%8s  %s\n", "frame", "lane:direction");
    for (const ChartWave& wave : *waves) {
        std::string nodes;
        for (const MiniNode& node : wave.nodes) {
            // The space goes before each node but the first, which gives text like "0:All 2:Bomb"
            // with nothing trailing.
            if (!nodes.empty())
                nodes += ' ';
            nodes += std::to_string(node.idLane);
            nodes += ':';
            nodes += DirectionName(node.typeDirection);
        }
        std::printf("%8d  %s\n", wave.index, nodes.c_str());
    }
}

// Builds the whole object before writing anything, so standard output receives one complete line.
// Times and strengths are rounded here only, and the analysis keeps its full precision.
void PrintJson(const analysis::OnsetAnalysis& result, const std::optional<std::vector<ChartWave>>& waves,
               const AnalyzeOptions& options, double analysisSeconds) {
    nlohmann::json onsets = nlohmann::json::array();
    for (const analysis::Onset& onset : result.onsets) {
        onsets.push_back({{"frame", onset.frame},
                          {"time", RoundTo(onset.time, 3)},
                          {"strength", RoundTo(onset.strength, 2)},
                          {"rank", onset.rank}});
    }
    nlohmann::json out = {{"sampleRate", result.sampleRate},
                          {"channels", result.channels},
                          {"duration", RoundTo(result.duration, 3)},
                          {"totalFrames", result.totalFrames},
                          {"analysisSeconds", RoundTo(analysisSeconds, 3)},
                          {"onsets", std::move(onsets)}};
    // Without a level the keys level, seed and waves are absent, not null or empty.
    if (waves) {
        nlohmann::json list = nlohmann::json::array();
        for (const ChartWave& wave : *waves) {
            // The two arrays run in parallel: the same position in lanes and directions describes
            // one node.
            nlohmann::json lanes = nlohmann::json::array();
            nlohmann::json directions = nlohmann::json::array();
            for (const MiniNode& node : wave.nodes) {
                lanes.push_back(node.idLane);
                directions.push_back(DirectionName(node.typeDirection));
            }
            list.push_back(
                {{"frame", wave.index}, {"lanes", std::move(lanes)}, {"directions", std::move(directions)}});
        }
        out["level"] = options.level;
        out["seed"] = options.seed;
        out["waves"] = std::move(list);
    }
    std::cout << out.dump() << "\n";
}

int RunAnalyze(const AnalyzeOptions& options) {
    std::optional<CustomLevel> level;
    if (!options.level.empty()) {
        // Checked before the decoding, so a mistyped level fails at once instead of after the
        // whole song has been analysed.
        level = ParseName<CustomLevel>(options.level);
        if (!level) {
            std::cerr << "tarvelle: --level must be Easy, Normal, Hard or Legend, not '" << options.level
                      << "'\n";
            return 2;
        }
    }
    // The measured time covers decoding and analysis but not the making of waves. A steady clock
    // keeps it right when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    FileAnalysis result;
    // A thrown exception is turned into the same error text that AnalyzeSongFile can return, so
    // the check below handles both kinds of failure.
    try {
        // Lives inside the try block, so it is already destroyed when the handler runs and when
        // the error is printed.
        const platform::DecoderNoiseMuffler quiet;
        analysis::OnsetSettings settings;
        settings.spectrumThreads = kSpectrumThreads;
        result = AnalyzeSongFile(options.file, settings);
    } catch (const std::exception& e) {
        result.error = "cannot analyze '" + options.file + "': " + e.what();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!result.error.empty()) {
        std::cerr << "tarvelle: " << result.error << "\n";
        return 1;
    }
    std::optional<std::vector<ChartWave>> waves;
    if (level)
        waves = MakeWaves(result.analysis, *level, options.seed);
    if (options.json) {
        PrintJson(result.analysis, waves, options, seconds);
    } else {
        PrintText(result.analysis, waves, options);
    }
    return 0;
}

}  // namespace

void AddAnalyzeCommand(CLI::App& app, const GlobalOptions& /*options*/, CommandActions& actions) {
    // Shared because the parser fills it after this function has returned; the copy held by the
    // action keeps it alive until then.
    auto options = std::make_shared<AnalyzeOptions>();
    CLI::App* analyze = app.add_subcommand("analyze", "Decode a song file and list its onsets");
    analyze->add_option("FILE", options->file, "Audio file (MP3, Ogg Vorbis, Opus, FLAC, WAV)")->required();
    analyze->add_flag("--json", options->json, "Print one JSON object");
    CLI::Option* level = analyze->add_option("--level", options->level,
                                             "Also list the waves an imported song's play makes at this "
                                             "difficulty: Easy, Normal, Hard or Legend");
    // The needs() call makes the parser refuse --seed without --level, where it would have no
    // effect.
    analyze->add_option("--seed", options->seed, "Seed of the pattern choice for --level (default 0)")
        ->needs(level);
    actions.emplace_back(analyze, [options] { return RunAnalyze(*options); });
}

}  // namespace app

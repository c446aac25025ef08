// tarvelle calibrate --taps FILE [--json]: works out the audio offset from tap times (seconds of the
// click track, one a line) as the calibration screen does, and says whether it would be stored.
#include "app/commands/Commands.h"
#include "core/Calibration.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

struct CalibrateOptions {
    std::string taps;
    bool json = false;
};

// Reads the whole file before calibrating, and one bad line stops the command with exit code 1.
// The verdict does not affect the exit code: an offset that would not be stored still returns 0.
// Nothing is stored here.
int RunCalibrateCommand(const CalibrateOptions& options) {
    std::ifstream in(options.taps);
    if (!in) {
        std::cerr << "tarvelle: calibrate: cannot read the tap file " << options.taps << "\n";
        return 1;
    }
    std::vector<double> taps;
    std::string line;
    // The counter moves on for blank lines too, since continue still runs the increment, so the
    // number in an error message matches the line in an editor.
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        double seconds = 0.0;
        std::string rest;
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;  // blank lines are allowed
        // The second read catches anything after the number: "1.25" passes, while "1.25 s" is
        // refused because rest receives "s". A trailing carriage return counts as white space, so
        // files with Windows line ends are read as well.
        if (!(fields >> seconds) || (fields >> rest)) {
            std::cerr << "tarvelle: calibrate: line " << number << " of " << options.taps
                      << " is not a time in seconds: '" << line << "'\n";
            return 1;
        }
        taps.push_back(seconds);
    }
    const calibration::Result result = calibration::Calibrate(taps);
    if (options.json) {
        const nlohmann::json out = {{"offsetMs", result.offsetMs},
                                    {"spreadMs", result.spreadMs},
                                    {"taps", result.tapCount},
                                    {"kept", result.keptCount},
                                    {"stored", result.WouldStore()},
                                    {"verdict", std::string(calibration::GetName(result.verdict))}};
        std::cout << out.dump() << "\n";
        return 0;
    }
    // The offset is printed with its sign, so 12.34 appears as "+12.3 ms". The temporary string
    // around the verdict's name lives until printf returns, which keeps its c_str() pointer valid.
    std::printf("offset  %+.1f ms\nspread  %.1f ms\ntaps    %d (%d kept)\nresult  %s\n", result.offsetMs,
                result.spreadMs, result.tapCount, result.keptCount,
                std::string(calibration::GetName(result.verdict)).c_str());
    return 0;
}

}  // namespace

void AddCalibrateCommand(CLI::App& app, const GlobalOptions& /*global*/, CommandActions& actions) {
    // The parser writes into these options after this function has returned, so they are shared
    // with the action, which holds its own copy of the pointer.
    auto options = std::make_shared<CalibrateOptions>();
    CLI::App* command = app.add_subcommand(
        "calibrate", "Work out the audio offset from tap times against the click track");
    command->add_option("--taps", options->taps, "Tap times in seconds of the click track, one a line")
        ->type_name("FILE")
        ->required();
    command->add_flag("--json", options->json, "Print one JSON object");
    actions.emplace_back(command, [options] { return RunCalibrateCommand(*options); });
}

}  // namespace app

// tarvelle tutorial --autoplay [--json]
//
// Runs the tutorial through the game with a scripted pupil: the home screen's offer is taken (or,
// once the tutorial is done, the scene is opened directly), every step is played with one
// deliberate miss and one bomb cut on the way, and the run follows the tutorial home. Prints the
// steps taken and the stored tutorial flag. The data folder keeps what the tutorial does (its lives,
// the cleared flag), as a player's would.
#include <cstdio>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/commands/Commands.h"
#include "app/tutorial/TutorialRun.h"
#include "engine/Log.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

struct TutorialOptions {
    bool autoplay = false;
    bool json = false;
};

void Print(const TutorialRunResult& result, bool json) {
    if (json) {
        nlohmann::json steps = nlohmann::json::array();
        for (const TutorialManager::StepRecord& step : result.steps)
            steps.push_back({{"step", step.step}, {"type", std::string(GetName(step.type))}, {"result", step.success ? "success" : "repeat"}});
        const nlohmann::json out = {{"offered", result.offered},
                                    {"steps", steps},
                                    {"finished", result.finished},
                                    {"returnedHome", result.returnedHome},
                                    {"offeredAgain", result.offeredAgain},
                                    {"tutorialFlag", result.tutorialFlag},
                                    {"livesBefore", result.livesBefore},
                                    {"livesAfter", result.livesAfter},
                                    {"gameSeconds", result.gameSeconds}};
        std::cout << out.dump() << "\n";
        return;
    }
    for (const TutorialManager::StepRecord& step : result.steps)
        std::printf("step %d  %-8s %s\n", step.step, std::string(GetName(step.type)).c_str(), step.success ? "success" : "repeat");
    std::printf("finished %s, home %s, offered again %s, tutorial flag %d, lives %d -> %d\n",
                result.finished ? "yes" : "no", result.returnedHome ? "yes" : "no",
                result.offeredAgain ? "yes" : "no", result.tutorialFlag, result.livesBefore, result.livesAfter);
}

int RunTutorialCommand(const GlobalOptions& global, const TutorialOptions& options) {
    if (!options.autoplay) {
        std::cerr << "tarvelle: tutorial: only --autoplay runs here; a player takes the tutorial in the game\n";
        return kBadUsage;
    }
    engine::Log::SetQuiet(true);
    std::string error;
    std::optional<TutorialRunResult> result = RunTutorial(global, TutorialStyle{}, error);
    if (!result) {
        std::cerr << "tarvelle: tutorial: " << error << "\n";
        return kFailed;
    }
    Print(*result, options.json);
    return result->finished && result->returnedHome ? 0 : kFailed;
}

}  // namespace

void AddTutorialCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<TutorialOptions>();
    CLI::App* command = app.add_subcommand("tutorial", "Play the tutorial through the game with scripted fingers");
    command->add_flag("--autoplay", options->autoplay, "Scripted fingers take every step (one miss, one bomb cut)");
    command->add_flag("--json", options->json, "Print the run as one JSON object");
    actions.emplace_back(command, [&global, options] { return RunTutorialCommand(global, *options); });
}

}  // namespace app

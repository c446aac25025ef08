/*
 * Gathers the registrars of the program's subcommands into one list, built on the first call and
 * handed out by reference afterwards.
 */
#include "app/CommandLine.h"
#include "app/commands/Commands.h"

namespace app {

const std::vector<CommandRegistrar>& AllCommands() {
    static const std::vector<CommandRegistrar> commands = {
        AddPrefsCommand,
        AddAnalyzeCommand,
        AddDownloadCommand,
        AddAutoplayCommand,
        AddScreenshotCommand,
        AddImportCommand,
        AddRewardsCommand,
        AddLeagueCommand,
    };
    return commands;
}

}  // namespace app

/*
 * Declares the functions that build the tool's command line. Each is handed the shared CLI app,
 * the global options and a common list, in which a subcommand is paired with the action that
 * carries it out, so registering stays apart from running.
 */
#pragma once
#include "app/CommandLine.h"

// One registrar per subcommand; each lives in its own file in this folder.
namespace app {

using CommandActions = std::vector<std::pair<CLI::App*, CommandAction>>;

void AddPrefsCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddAnalyzeCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddDownloadCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddAutoplayCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddScreenshotCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddImportCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddRewardsCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);
void AddLeagueCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions);

}  // namespace app

#pragma once
#include <CLI/CLI.hpp>

#include <functional>
#include <string>
#include <vector>

namespace app {

// Options every subcommand shares. Filled by CLI11 before any subcommand runs.
struct GlobalOptions {
    std::string dataDir;  // empty: the default data folder
    std::string bucket;   // empty: $TARVELLE_BUCKET, else the local bucket
};

// A subcommand registers its options on `app` and returns the action to run when it was chosen.
// The action returns the process exit code.
using CommandAction = std::function<int()>;
using CommandRegistrar = std::function<void(CLI::App& app, const GlobalOptions& options,
                                            std::vector<std::pair<CLI::App*, CommandAction>>& actions)>;

// Every subcommand of the program, in help order (CommandList.cpp).
const std::vector<CommandRegistrar>& AllCommands();

// Parses argv and runs the chosen subcommand, or the game when none was given.
int RunCommandLine(int argc, char** argv);

}  // namespace app

#include "app/commands/Commands.h"

#include <iostream>

namespace app {

// Placeholder until the stored settings land: keeps the program linkable.
void AddPrefsCommand(CLI::App& app, const GlobalOptions& /*options*/, CommandActions& actions) {
    CLI::App* prefs = app.add_subcommand("prefs", "Read and change stored settings");
    actions.emplace_back(prefs, [] {
        std::cerr << "tarvelle: prefs is not available yet\n";
        return 1;
    });
}

}  // namespace app

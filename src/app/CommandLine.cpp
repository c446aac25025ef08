/*
 * Turns the command line into one action: registrars add their subcommands to the parser, parsing
 * fills the shared options, and the chosen subcommand's action or the game then runs.
 */
#include "app/CommandLine.h"

#include <iostream>

#include "app/RunGame.h"

namespace app {

int RunCommandLine(int argc, char** argv) {
    CLI::App cli{"Tarvelle: slice the music.", "tarvelle"};
    cli.set_version_flag("--version", std::string("tarvelle ") + TARVELLE_VERSION);
    GlobalOptions options;
    cli.add_option("--data-dir", options.dataDir, "Folder that holds settings, songs and logs")
        ->type_name("DIR");
    cli.add_option("--bucket", options.bucket,
                   "Where song audio is fetched from (http, https or file URL); default $TARVELLE_BUCKET, "
                   "else the local bucket")
        ->type_name("URL");
    cli.require_subcommand(0, 1);

    // Registration happens before parsing, so `options` is still empty here; an action sees the
    // parsed values only if it reads them through the reference when it runs.
    std::vector<std::pair<CLI::App*, CommandAction>> actions;
    for (const CommandRegistrar& registrar : AllCommands()) {
        registrar(cli, options, actions);
    }

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // Help and version requests derive from ParseError in CLI11, so they must be caught before
        // it to avoid being reported as errors.
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        // One line, no usage dump: scripts read the message.
        std::cerr << "tarvelle: " << e.what() << "\n";
        return e.get_exit_code() == 0 ? 2 : e.get_exit_code();
    }

    // At most one subcommand can have been parsed, so the order of this search does not matter.
    for (auto& [command, action] : actions) {
        if (command->parsed()) {
            return action();
        }
    }
    return RunGame(options);
}

}  // namespace app

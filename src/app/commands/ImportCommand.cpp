// tarvelle import FILE [--json]
//
// Records an audio file in the own-music list as picking it in the game does: the file must decode
// as audio, it is named from its tag (else its file name) and kept by its absolute path, and a
// title already in the list is refused. Prints the record; --json prints it as the list stores it.
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/DataFolderSession.h"
#include "app/commands/Commands.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/import/HandleJson.h"
#include "library/import/MusicImporter.h"
#include "library/import/TagText.h"
#include "platform/audio/ClipLoader.h"
#include "platform/audio/DecoderNoise.h"

namespace app {
namespace {

constexpr int kFailed = 1;

struct ImportOptions {
    std::string file;
    bool json = false;
};

int Fail(const std::string& message) {
    std::cerr << "tarvelle: import: " << EscapeControlCharacters(message) << "\n";
    return kFailed;
}

// The stored settings attached to the game's facade for as long as this lives.
class AttachedStore {
public:
    explicit AttachedStore(engine::PrefsStore& store) { engine::PlayerPrefs::SetStore(&store); }
    ~AttachedStore() { engine::PlayerPrefs::SetStore(nullptr); }
    AttachedStore(const AttachedStore&) = delete;
    AttachedStore& operator=(const AttachedStore&) = delete;
};

int RunImportCommand(const GlobalOptions& global, const ImportOptions& options) {
    engine::Log::SetQuiet(true);
    // Absolute, so the record's url is the one `autoplay --file` and the game's browser give.
    std::error_code error;
    const std::string path = GetAbsoluteSongPath(options.file);
    if (!std::filesystem::exists(path, error))
        return Fail("there is no file at " + options.file);
    if (std::filesystem::is_directory(path, error))
        return Fail(options.file + " is a folder, not an audio file");
    {
        platform::ClipCheckResult checked;
        {
            const platform::DecoderNoiseMuffler quiet;
            checked = platform::CheckClip(path);
        }
        if (!checked)
            return Fail(MusicImporter::NotAudio(path, checked.error).reason);
    }

    std::string openError;
    std::optional<DataFolderSession> session = OpenDataFolder(global, {}, openError);
    if (!session)
        return Fail(openError);
    if (session->store->IsInMemory())
        return Fail("the stored settings cannot be changed now; nothing was recorded");
    const AttachedStore attached(*session->store);
    HandleJson::listLocal.clear();  // the list of this data folder, read afresh
    const ImportOutcome outcome = MusicImporter::SaveLocalSong(path);
    if (!outcome.IsRecorded())
        return Fail(outcome.reason);
    if (session->store->HasUnsavedChanges())
        return Fail("the song could not be recorded: the stored settings cannot be saved (" +
                    session->store->GetSaveProblem() + ")");

    const LocalItemInfo& record = outcome.record;
    if (options.json) {
        std::cout << LocalItemToJson(record) << "\n";
    } else {
        std::cout << "title  " << EscapeControlCharacters(GetDisplayText(record.title)) << "\nurl    "
                  << EscapeControlCharacters(record.url) << "\npoint  "
                  << record.point << "\nstar   " << record.star << "\n";
    }
    return 0;
}

}  // namespace

void AddImportCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<ImportOptions>();
    CLI::App* command = app.add_subcommand("import", "Add an audio file to the own-music list");
    command->add_option("FILE", options->file, "The audio file (kept by its absolute path)")->required();
    command->add_flag("--json", options->json, "Print the record as one JSON object");
    actions.emplace_back(command, [&global, options] { return RunImportCommand(global, *options); });
}

}  // namespace app

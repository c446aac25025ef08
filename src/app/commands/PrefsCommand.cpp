// tarvelle prefs list [--json] | get KEY | set KEY VALUE [--int|--string] | reset
//
// A support tool over the stored settings of the data folder. It takes the folder's lock like the
// game, so it refuses to run while the game is open. `set` and `reset` take a backup first.
//
// `set` without --int or --string stores the type the key is declared with (PrefsKeyTable), else
// the type already stored under the key, else a string.
#include <charconv>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/DataFolderSession.h"
#include "app/commands/Commands.h"
#include "core/PrefsKeyTable.h"
#include "engine/Log.h"

namespace app {
namespace {

using engine::PrefsType;
using engine::PrefsValue;

// Exit code for a folder that cannot be opened, a key with nothing readable under it, or a change
// that could not be saved.
constexpr int kFailed = 1;
// Exit code of `set` when VALUE does not fit the chosen type. It is separate from kFailed so a
// script can tell a wrong argument from a store that refused.
constexpr int kBadValue = 2;

// One object serves `list`, `get` and `set`; each subcommand fills just the fields it declares
// options for, and the others keep these defaults.
struct PrefsArguments {
    bool json = false;
    std::string key;
    std::string value;
    bool asInt = false;
    bool asString = false;
};

// Writes to stderr, which leaves stdout to the requested values, and hands the code back so that a
// command can end with `return Fail(...)`.
int Fail(const std::string& message, int code = kFailed) {
    std::cerr << "tarvelle: " << message << "\n";
    return code;
}

// Text as a JSON string literal: unambiguous for any bytes (invalid UTF-8 is replaced, not fatal).
std::string Quoted(std::string_view text) {
    // Newlines and other control characters come out escaped, so a plain listing keeps one entry
    // per line. Non-ASCII text is printed as it is, because the ensure_ascii argument is false.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Accepts a decimal number only when it fills the whole text and fits 32 bits: "-5" gives -5,
// while "12x" stops before the end, "2147483648" is out of range, and "+5", " 5" and "" do not
// start a number for from_chars.
std::optional<int32_t> ParseInt32(std::string_view text) {
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Opens the data folder for one command; on failure prints why and returns nullopt.
std::optional<DataFolderSession> Open(const GlobalOptions& options, bool changes) {
    // Only what was asked for goes to the terminal; warnings and errors still do.
    engine::Log::SetQuiet(true);
    std::string error;
    std::optional<DataFolderSession> session = OpenDataFolder(options, {.takeBackup = changes}, error, !changes);
    if (!session) {
        Fail(error);
        return std::nullopt;
    }
    engine::PrefsStore& store = *session->store;
    if (!store.GetPendingNotice().empty()) {
        std::cerr << "tarvelle: " << store.GetPendingNotice() << "\n";
    }
    // A write-protected file is read as it is; a file left alone for a full disk, an I/O error or a
    // refused permission is not answered for: what it holds may not be what a copy shows.
    if (store.GetState() == engine::PrefsStoreState::Unavailable) {
        Fail("the stored settings in " + session->folder.string() + " cannot be used now; nothing was " +
             (changes ? "written" : "read"));
        return std::nullopt;
    }
    if (changes && store.IsInMemory()) {
        Fail("the stored settings cannot be changed now; nothing was written");
        return std::nullopt;
    }
    return session;
}

int RunList(const GlobalOptions& options, const PrefsArguments& arguments) {
    std::optional<DataFolderSession> session = Open(options, false);
    if (!session) {
        return kFailed;
    }
    const std::vector<engine::PrefsEntry> entries = session->store->List();
    if (arguments.json) {
        nlohmann::json object = nlohmann::json::object();
        for (const engine::PrefsEntry& entry : entries) {
            // Indexing adds the key with a null value at once, so an entry matching neither branch
            // still appears in the output. The JSON object sorts its keys, whereas the plain
            // listing below follows the order of List().
            nlohmann::json& slot = object[entry.key];
            if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
                slot = *number;
            } else if (const std::string* text = std::get_if<std::string>(&entry.value)) {
                slot = *text;
            }  // else null: a value of a kind the game never writes
        }
        std::cout << object.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
        return 0;
    }
    for (const engine::PrefsEntry& entry : entries) {
        std::cout << Quoted(entry.key) << " = ";
        if (const int32_t* number = std::get_if<int32_t>(&entry.value)) {
            std::cout << *number;
        } else if (const std::string* text = std::get_if<std::string>(&entry.value)) {
            std::cout << Quoted(*text);
        } else {
            std::cout << "(unreadable)";
        }
        std::cout << "\n";
    }
    return 0;
}

int RunGet(const GlobalOptions& options, const PrefsArguments& arguments) {
    std::optional<DataFolderSession> session = Open(options, false);
    if (!session) {
        return kFailed;
    }
    const engine::PrefsStore& store = *session->store;
    if (!store.HasKey(arguments.key)) {
        return Fail("no stored value for " + Quoted(arguments.key));
    }
    // A key can exist and still have no type here, when its value is neither of the two kinds.
    // That case gets its own message, apart from the missing key above.
    const std::optional<PrefsType> type = store.GetStoredType(arguments.key);
    if (!type) {
        return Fail("the value stored for " + Quoted(arguments.key) + " is neither a whole number nor text");
    }
    if (*type == PrefsType::Int) {
        std::cout << store.GetInt(arguments.key) << "\n";
    } else {
        // Text is printed raw, unlike in `list`, so the output can be used directly as the value.
        std::cout << store.GetString(arguments.key) << "\n";
    }
    return 0;
}

int RunSet(const GlobalOptions& options, const PrefsArguments& arguments) {
    // Stays empty when neither a flag nor the declared keys settle the type; only the opened store
    // can then decide, further down.
    std::optional<PrefsType> type;
    if (arguments.asInt) {
        type = PrefsType::Int;
    } else if (arguments.asString) {
        type = PrefsType::String;
    } else {
        type = GetDeclaredPrefsType(arguments.key);
    }
    // Parsed whatever the type turns out to be. A failure matters only if the type is Int, so `set
    // KEY abc --string` passes with an empty number.
    const std::optional<int32_t> number = ParseInt32(arguments.value);
    // A known int key gets its value checked before the folder is touched.
    if (type == PrefsType::Int && !number) {
        return Fail((arguments.asInt ? std::string("--int") : Quoted(arguments.key)) +
                        " needs a whole number from -2147483648 to 2147483647, not " +
                        Quoted(arguments.value),
                    kBadValue);
    }

    std::optional<DataFolderSession> session = Open(options, true);
    if (!session) {
        return kFailed;
    }
    engine::PrefsStore& store = *session->store;
    // An undeclared key keeps the type it holds now, and a new key becomes text. For example, "12"
    // under a new key is stored as the string "12", but under a key already holding 7 it is stored
    // as the number 12.
    if (!type) {
        type = store.GetStoredType(arguments.key).value_or(PrefsType::String);
        if (type == PrefsType::Int && !number) {
            return Fail(Quoted(arguments.key) + " holds a whole number; pass --string to store text there",
                        kBadValue);
        }
    }
    // The number can be dereferenced because both ways of arriving at Int, before and after the
    // folder was opened, have already returned if parsing failed.
    const bool stored = *type == PrefsType::Int ? store.SetInt(arguments.key, *number)
                                                : store.SetString(arguments.key, arguments.value);
    // Save runs only once the store has accepted the value, and the command reports success only
    // when both steps did.
    if (!stored || !store.Save()) {
        return Fail("could not save " + Quoted(arguments.key));
    }
    return 0;
}

int RunReset(const GlobalOptions& options) {
    std::optional<DataFolderSession> session = Open(options, true);
    if (!session) {
        return kFailed;
    }
    engine::PrefsStore& store = *session->store;
    // Counted before DeleteAll, since afterwards there would be nothing left to count for the
    // closing message.
    const size_t count = store.List().size();
    if (!store.DeleteAll() || !store.Save()) {
        return Fail("could not delete the stored settings");
    }
    std::cout << "Deleted " << count << " stored settings; a backup of them is in "
              << (session->folder / engine::PrefsStore::kBackupFolder).string() << "\n";
    return 0;
}

}  // namespace

// CLI11 writes parsed values through references into the shared arguments, and the stored actions
// keep that object alive after this function returns. The global options are captured by
// reference, so they must outlive the actions.
void AddPrefsCommand(CLI::App& app, const GlobalOptions& options, CommandActions& actions) {
    CLI::App* prefs = app.add_subcommand("prefs", "Read and change stored settings");
    // Exactly one subcommand must be given, which is why `get` and `set` can bind their KEY to the
    // same field.
    prefs->require_subcommand(1);
    auto arguments = std::make_shared<PrefsArguments>();

    CLI::App* list = prefs->add_subcommand("list", "Print every stored setting");
    list->add_flag("--json", arguments->json, "Print one JSON object of key to value");
    actions.emplace_back(list, [&options, arguments] { return RunList(options, *arguments); });

    CLI::App* get = prefs->add_subcommand("get", "Print the value stored under KEY");
    get->add_option("KEY", arguments->key, "Stored key, for example p_gold")->required();
    actions.emplace_back(get, [&options, arguments] { return RunGet(options, *arguments); });

    CLI::App* set = prefs->add_subcommand("set", "Store VALUE under KEY and save");
    set->add_option("KEY", arguments->key, "Stored key, for example p_gold")->required();
    set->add_option("VALUE", arguments->value, "The value")->required();
    CLI::Option* asInt = set->add_flag("--int", arguments->asInt, "Store a whole number");
    CLI::Option* asString = set->add_flag("--string", arguments->asString, "Store text");
    // The parser rejects both flags together, so the order in which RunSet tests them never
    // decides anything.
    asInt->excludes(asString);
    set->footer("Without --int or --string: the key's declared type, else the type stored now, else text.");
    actions.emplace_back(set, [&options, arguments] { return RunSet(options, *arguments); });

    CLI::App* reset = prefs->add_subcommand("reset", "Delete every stored setting (a backup is taken first)");
    actions.emplace_back(reset, [&options] { return RunReset(options); });
}

}  // namespace app

// The prefs subcommand, run as the built program the way a player or a script runs it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <nlohmann/json.hpp>

#include "platform/os/DataFolder.h"
#include "testkit/ChildProcess.h"
#include "testkit/FileSizeLimit.h"
#include "testkit/TempFolder.h"

namespace {

// Runs the built program as a child process and judges it by its exit code, its two output streams
// and what it leaves on disk. Each command is a new process, so what one command stores reaches
// the next only through the data folder. Stored values are also read straight from the database,
// which keeps the checks independent of the program's own reading code. The later tests change the
// surroundings instead of the arguments: a held lock, an environment variable, a file size limit,
// and file permissions.
const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// An exit code exists only once the child has ended, so taking it first means both streams are
// read from a finished run.
Result Tarvelle(const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) {
    testkit::ChildProcess child(kTarvelle, args, environment);
    const int exitCode = child.ExitCode();
    return {exitCode, child.Out(), child.Err()};
}

class PrefsCommand : public ::testing::Test {
protected:
    Result Prefs(std::vector<std::string> args) {
        // The folder option goes in front of the subcommand: {"get", "p_gold"} runs as --data-dir
        // <folder> prefs get p_gold. The list is taken by value, so tests that loop over a table
        // can still print their own arguments afterwards.
        args.insert(args.begin(), {"--data-dir", folder_.Path().string(), "prefs"});
        return Tarvelle(args);
    }

    // The value and its SQLite type, as any other SQLite reader sees them.
    std::string ReadWithSqlite(const std::string& key) {
        sqlite3* db = nullptr;
        // Read-only, so that looking at the database can neither create nor change it.
        sqlite3_open_v2((folder_ / "settings.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        // Joining with || turns the value into text, which would hide how it was stored; the
        // typeof prefix keeps 42 as "integer:42" apart from "text:42".
        sqlite3_prepare_v2(db, "SELECT typeof(value) || ':' || value FROM prefs WHERE key = ?1", -1,
                           &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string result = "absent";
        if (sqlite3_step(statement) == SQLITE_ROW) {
            // The column's text belongs to the statement and dies with it, so it is copied into
            // the string before the finalize below.
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        // The statement goes first: sqlite3_close refuses to close a connection that still has an
        // unfinalized statement.
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return result;
    }

    // GoogleTest builds a new fixture object for each test, so no test sees values stored by
    // another.
    testkit::TempFolder folder_;
};

TEST_F(PrefsCommand, SetThenGetIsReadableByAnySqliteReader) {
    ASSERT_EQ(Prefs({"set", "p_gold", "42", "--int"}).exitCode, 0);
    const Result get = Prefs({"get", "p_gold"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "42\n");
    EXPECT_EQ(ReadWithSqlite("p_gold"), "integer:42");
}

// Without a flag the key's declared type decides, else the type stored now, else text.
TEST_F(PrefsCommand, SetWithoutAFlagUsesTheKeysType) {
    // The rows run in order against one folder, and the order matters for custom2: 6 is stored as
    // an integer only because the row before stored 5 with --int. The undeclared key "custom",
    // with nothing stored before, turns 17 into text. In the last row the flag wins over p_gold's
    // declared int, and text keeps the leading zeros of 007.
    const struct {
        std::vector<std::string> args;
        std::string key;
        std::string stored;
    } cases[] = {
        {{"set", "pointmax", "-12"}, "pointmax", "integer:-12"},
        {{"set", "p_name", "123"}, "p_name", "text:123"},
        {{"set", "SongAchievementStar27", "3"}, "SongAchievementStar27", "integer:3"},
        {{"set", "equiptheme", "Neon"}, "equiptheme", "text:Neon"},
        {{"set", "custom", "17"}, "custom", "text:17"},
        {{"set", "custom2", "5", "--int"}, "custom2", "integer:5"},
        {{"set", "custom2", "6"}, "custom2", "integer:6"},
        {{"set", "p_gold", "007", "--string"}, "p_gold", "text:007"},
    };
    for (const auto& c : cases) {
        const Result run = Prefs(c.args);
        EXPECT_EQ(run.exitCode, 0) << c.key << ": " << run.err;
        EXPECT_EQ(ReadWithSqlite(c.key), c.stored) << c.key;
    }
}

// Bad input: non-zero exit, one line "tarvelle: ...", and nothing is written.
TEST_F(PrefsCommand, BadInputIsRefusedWithOneLineAndChangesNothing) {
    // The value that must survive the whole table below; no row tries to store 5 again, so a write
    // that slipped through would show.
    ASSERT_EQ(Prefs({"set", "p_gold", "5"}).exitCode, 0);
    // 2147483648 is one more than the largest signed 32-bit integer, and "12 " has a trailing
    // space, so a number must fit and fill the whole argument. The empty last row runs prefs with
    // no operation at all.
    const std::vector<std::string> cases[] = {
        {"set", "p_gold", "abc", "--int"},
        {"set", "p_gold", "2147483648", "--int"},
        {"set", "p_gold", "12 ", "--int"},
        {"set", "p_gold", "", "--int"},
        {"set", "p_gold", "1.5"},  // declared int
        {"set", "p_gold", "6", "--int", "--string"},
        {"set", "p_gold"},
        {"set"},
        {"get"},
        {"list", "--yaml"},
        {"frobnicate"},
        {},
    };
    for (const auto& args : cases) {
        const Result run = Prefs(args);
        std::string shown;
        for (const std::string& arg : args) shown += arg + " ";
        EXPECT_NE(run.exitCode, 0) << shown;
        EXPECT_TRUE(run.err.starts_with("tarvelle: ")) << shown << run.err;
        // Exactly one newline, so a usage text or a second message after the prefixed line would
        // fail.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << run.err;
    }
    EXPECT_EQ(ReadWithSqlite("p_gold"), "integer:5");
    // Called without the Prefs helper, which would supply the folder that is left out here.
    EXPECT_NE(Tarvelle({"--data-dir"}).exitCode, 0);

    const Result absent = Prefs({"get", "never-set"});
    EXPECT_EQ(absent.exitCode, 1);
    EXPECT_EQ(absent.err, "tarvelle: no stored value for \"never-set\"\n");
}

TEST_F(PrefsCommand, ListsAsTextAndJsonThenResetDeletesAll) {
    Prefs({"set", "p_gold", "42"});
    Prefs({"set", "p_name", "Ann \"the Blade\"\nSmith"});
    const Result text = Prefs({"list"});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    // Integers are listed bare and text in quotes, with inner quotes and the line break escaped,
    // so an entry stays on one line whatever its text holds.
    EXPECT_EQ(text.out, "\"p_gold\" = 42\n\"p_name\" = \"Ann \\\"the Blade\\\"\\nSmith\"\n");

    const Result json = Prefs({"list", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    // Comparing parsed values leaves key order and spacing free, yet still tells the number 42
    // from the string "42".
    const nlohmann::json parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed, (nlohmann::json{{"p_gold", 42}, {"p_name", "Ann \"the Blade\"\nSmith"}}));

    const Result reset = Prefs({"reset"});
    EXPECT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_EQ(Prefs({"list", "--json"}).out, "{}\n");
    EXPECT_EQ(ReadWithSqlite("p_gold"), "absent");
    // The state before the reset is in the newest backup.
    EXPECT_FALSE(std::filesystem::is_empty(folder_ / "backups"));
}

TEST_F(PrefsCommand, RefusedWhileAnotherProcessHoldsTheFolder) {
    std::string error;
    // The test process itself takes the lock, so the child that runs next is the other process.
    std::optional<platform::DataFolderLock> game = platform::DataFolderLock::Acquire(folder_.Path(), error);
    ASSERT_TRUE(game) << error;
    const Result run = Prefs({"set", "p_gold", "1"});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("is in use by another Tarvelle process"), std::string::npos) << run.err;
    // Gives the lock back. The same command must then succeed, which shows that the lock alone
    // caused the refusal.
    game.reset();
    EXPECT_EQ(Prefs({"set", "p_gold", "1"}).exitCode, 0);
}

TEST_F(PrefsCommand, DefaultFolderComesFromXdgDataHome) {
    // Run without --data-dir, which the Prefs helper would add and so bypass the default being
    // tested.
    const Result run =
        Tarvelle({"prefs", "set", "p_gold", "3"}, {"XDG_DATA_HOME=" + folder_.Path().string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder_ / "tarvelle" / "settings.db"));
}

// A disk that takes no more bytes: every command says so and fails, and the file stays as it was
// (nothing moved aside, nothing fresh), so once there is room again everything is there.
TEST_F(PrefsCommand, AFullDiskFailsEveryCommandAndLosesNothing) {
    ASSERT_EQ(Prefs({"set", "p_gold", "1200"}).exitCode, 0);
    ASSERT_EQ(Prefs({"set", "p_name", "Ann"}).exitCode, 0);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"list"}, {"get", "p_gold"}, {"set", "p_gold", "5"}, {"reset"}}) {
        // Declared outside the block so that the result outlives the limit, which is lifted before
        // the checks run.
        Result run;
        {
            const testkit::FileSizeLimit full(0);
            run = Prefs(args);
        }
        // Even list and get, which only ask for values, are expected to fail under the limit.
        EXPECT_EQ(run.exitCode, 1) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find("cannot be used now"), std::string::npos) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find("left as it is"), std::string::npos) << args[0] << ": " << run.err;
        EXPECT_EQ(run.out, "") << args[0];
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    // The set to 5 and the reset were both tried above, so 1200 and Ann show that neither took
    // partial effect.
    EXPECT_EQ(Prefs({"get", "p_gold"}).out, "1200\n");
    EXPECT_EQ(Prefs({"get", "p_name"}).out, "Ann\n");
}

const std::string kUnprivileged = TARVELLE_TEST_BINARY_DIR "/tests/run_unprivileged";

// As an account without privileges, which root's tests cannot otherwise be.
Result PrefsUnprivileged(const std::filesystem::path& folder, std::vector<std::string> args) {
    // The helper is the program started here, so the tarvelle path becomes its first argument,
    // followed by the usual command line.
    args.insert(args.begin(), {kTarvelle, "--data-dir", folder.string(), "prefs"});
    testkit::ChildProcess child(kUnprivileged, args);
    const int exitCode = child.ExitCode();
    return {exitCode, child.Out(), child.Err()};
}

// A settings file that may not be read is an error naming it, never a reason to set it aside and
// restore an older backup; a data folder that may not be written to still answers get and list.
TEST_F(PrefsCommand, RefusedPermissionsLeaveTheFileAndReadOnlyFoldersStillAnswer) {
    namespace fs = std::filesystem;
    ASSERT_EQ(Prefs({"set", "p_gold", "1"}).exitCode, 0);
    // Two different values make a restore visible: a backup put back in place would answer 1
    // instead of 2.
    ASSERT_EQ(Prefs({"set", "p_gold", "2"}).exitCode, 0);  // the backup holds 1
    // Folder and lock file are opened to everyone, leaving the settings file as the only thing the
    // unprivileged account is refused.
    fs::permissions(folder_.Path(), fs::perms::all);
    fs::permissions(folder_ / "tarvelle.lock", fs::perms::all);
    const fs::path db = folder_ / "settings.db";

    fs::permissions(db, fs::perms::none);
    const Result unreadable = PrefsUnprivileged(folder_.Path(), {"get", "p_gold"});
    EXPECT_EQ(unreadable.exitCode, 1) << unreadable.err;
    EXPECT_NE(unreadable.err.find(db.string()), std::string::npos) << unreadable.err;
    EXPECT_NE(unreadable.err.find("Permission denied"), std::string::npos) << unreadable.err;
    EXPECT_EQ(unreadable.out, "");
    EXPECT_TRUE(fs::exists(db));
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();

    // From here everyone may read the settings file and the lock file and enter the folder, but
    // only the owner may write to them.
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
    fs::permissions(folder_ / "tarvelle.lock", fs::perms::owner_read | fs::perms::owner_write |
                                                   fs::perms::group_read | fs::perms::others_read);
    fs::permissions(folder_.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const Result get = PrefsUnprivileged(folder_.Path(), {"get", "p_gold"});
    EXPECT_EQ(get.exitCode, 0) << get.err;
    EXPECT_EQ(get.out, "2\n");
    const Result list = PrefsUnprivileged(folder_.Path(), {"list"});
    EXPECT_EQ(list.exitCode, 0) << list.err;
    EXPECT_EQ(list.out, "\"p_gold\" = 2\n");
    const Result set = PrefsUnprivileged(folder_.Path(), {"set", "p_gold", "3"});
    EXPECT_EQ(set.exitCode, 1) << set.err;
    // Read back under the test's own account: the refused set left 2 in place.
    EXPECT_EQ(Prefs({"get", "p_gold"}).out, "2\n");
}

}  // namespace

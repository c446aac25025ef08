// tarvelle download (--song ID | --all | --verify [--song ID]) [--bucket URL] [--json]
//
// Fetches catalogue songs' audio into the data folder's GameMusic/, as the game's "Update Resource"
// panel does: one song at a time through the download manager, songs already there and good passed
// over, a file that is not the catalogue's fetched again. Unlike the panel it goes on after a failure,
// so every failure gets its line; the exit code is 1 when any song failed. A progress bar goes to
// standard error when it is a terminal; otherwise one line per song. Killing the command midway leaves
// no file that counts as downloaded.
//
// --verify fetches nothing: it checks every song file present (or the one of --song) against the
// catalogue's size and SHA-256, prints a line for each, and exits 1 when any is bad.
#include <unistd.h>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/ShippedCatalogue.h"
#include "app/commands/Commands.h"
#include "app/download/DownloadServices.h"
#include "platform/net/CurlCloudStorage.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/download/DownloadBatch.h"
#include "library/download/SongDownloadManager.h"
#include "platform/os/DataFolder.h"

namespace app {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
// The pause between engine steps while downloads run, about sixty steps a second, so that waiting
// does not keep a processor core busy.
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kBarWidth = 30;

// A song of 0 stands for "no song named" when verifying, and an empty bucket falls back to the
// global option.
struct DownloadOptions {
    int32_t song = 0;
    bool all = false;
    bool verify = false;
    std::string bucket;
    bool json = false;
};

// Counts a megabyte as 1024 * 1024 bytes and keeps one decimal: 1572864 bytes gives "1.5 MB".
std::string Megabytes(int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Drives the batch with the manager and reports on the terminal.
class TerminalHost final : public engine::Object, public DownloadBatchHost {
public:
    // The bar needs a terminal on standard error and text mode, because its control codes would
    // litter a log file. The listeners ignore the id they are passed and rely on current_, which
    // works because songs are fetched one at a time.
    TerminalHost(SongDownloadManager& manager, bool json, size_t count)
        : manager_(manager), json_(json), bar_(!json && isatty(STDERR_FILENO)), count_(count) {
        GameEventManager::OnDownloadSuccess.AddListener(this, [this](int32_t) { Finished(true); });
        GameEventManager::OnDownloadFail.AddListener(this, [this](int32_t) { Finished(false); });
    }
    // The events are static and outlive this object, so a listener left behind would call into a
    // destroyed host.
    ~TerminalHost() override {
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        GameEventManager::OnDownloadFail.RemoveListenersOf(this);
    }

    bool IsDownloading() override { return manager_.CheckDownloadingStatus(); }
    // More than a question: a good file is also counted, listed as present and reported, so asking
    // twice about the same song would count it twice. A missing or bad file returns false and
    // leaves the position alone, as StartDownload advances it instead.
    bool IsDownloaded(const DownloadListItem& item) override {
        const SongDownloadManager::SongFileCheck check = manager_.CheckSongFile(item.fileName, item.expected);
        if (check.verdict == SongDownloadManager::SongFileCheck::Verdict::Bad && !json_)
            std::cerr << "song " << item.id << ": the file present is not the catalogue's (" << check.why
                      << "); fetching it again\n";
        if (check.verdict != SongDownloadManager::SongFileCheck::Verdict::Good)
            return false;
        ++position_;
        present_.push_back(item.id);
        if (!json_)
            std::cerr << Label(item) << ": already downloaded\n";
        return true;
    }
    void StartDownload(const DownloadListItem& item) override {
        // The position, the current song and the byte count are set before the manager is called,
        // because the progress callback and Finished read them and may run as soon as the download
        // begins.
        ++position_;
        current_ = item;
        bytes_ = 0;
        manager_.DownloadSong(
            item.folder, item.fileName, item.id,
            [this](int64_t bytes, int64_t total) {
                // Kept even when no bar is drawn, since Finished prints the last count as the size
                // of the song.
                bytes_ = bytes;
                if (bar_)
                    DrawBar(bytes, total);
            },
            item.expected);
        // Shows an empty bar straight away; the -1 marks the total as not yet known.
        if (bar_)
            DrawBar(0, -1);
    }
    bool IsReachable() override { return true; }  // the manager checks reachability and reports a failure
    // The batch's panel calls have nothing to do here, as Finished prints each failure on its own
    // line.
    void ShowAlert(const std::string&) override {}
    void HidePanel() override {}

    // downloaded and present are lists of ids, while failed holds objects with an id and an error
    // text. Meant to be read once the batch has ended, when the lists are complete.
    nlohmann::json Summary() const {
        return {{"folder", manager_.GetLocalFolder()},
                {"downloaded", downloaded_},
                {"present", present_},
                {"failed", failed_}};
    }
    bool HasFailures() const { return !failed_.empty(); }

private:
    // Gives, for example, "[2/5] song 17 'Name'". The position counts songs already present too,
    // and a song without a title shows its id alone.
    std::string Label(const DownloadListItem& item) const {
        return "[" + std::to_string(position_) + "/" + std::to_string(count_) + "] song " +
               std::to_string(item.id) + (item.title.empty() ? "" : " '" + item.title + "'");
    }

    void DrawBar(int64_t bytes, int64_t total) {
        std::string bar(kBarWidth, '-');
        std::string amount = Megabytes(bytes);
        int percent = 0;
        // A total of zero or less is unknown: the bar stays empty at 0% and the division is
        // avoided. Otherwise whole-number division rounds down, so 1500 of 4000 bytes gives 37%
        // and 1500 * 30 / 4000 = 11 filled cells. As many dashes are taken out as marks put in,
        // which keeps the width.
        if (total > 0) {
            percent = static_cast<int>(bytes * 100 / total);
            bar.replace(0, static_cast<size_t>(bytes * kBarWidth / total),
                        static_cast<size_t>(bytes * kBarWidth / total), '#');
            amount += " of " + Megabytes(total);
        }
        char line[64];
        std::snprintf(line, sizeof line, "%3d%%", percent);
        // The control codes return to the start of the line and erase it, so a shorter text leaves
        // no remains of a longer one.
        std::cerr << "\r\x1b[K" << Label(current_) << " [" << bar << "] " << line << " " << amount
                  << std::flush;
    }

    // Called through the manager's success and failure events. The bar is erased first so that the
    // report takes over its line, and the next song's bar starts on a fresh one.
    void Finished(bool success) {
        if (bar_)
            std::cerr << "\r\x1b[K";
        if (success) {
            downloaded_.push_back(current_.id);
            if (!json_)
                std::cerr << Label(current_) << ": downloaded (" << Megabytes(bytes_) << ")\n";
        } else {
            // Read at once, while the last error is still this song's. The failure line is printed
            // in JSON mode too; it goes to standard error and so does not mix with the summary.
            const std::string why = manager_.GetLastDownloadError();
            failed_.push_back({{"id", current_.id}, {"error", why}});
            std::cerr << "tarvelle: " << Label(current_) << " failed: " << why << "\n";
        }
    }

    SongDownloadManager& manager_;
    bool json_;
    bool bar_;
    size_t count_;
    // Goes up before a song is reported, so the first label reads 1, not 0.
    size_t position_ = 0;
    DownloadListItem current_;
    int64_t bytes_ = 0;
    std::vector<int32_t> downloaded_;
    std::vector<int32_t> present_;
    // Starts as an array because a default json value is null, and a run without failures would
    // then print null instead of [].
    nlohmann::json failed_ = nlohmann::json::array();
};

DownloadListItem ToDownloadItem(const SongItemInfo& song) {
    // Titles are authored as file names ("Name.mp3") and shown without the extension.
    std::string title = song.title;
    // The cut goes by length: "Name.mp3" has 8 characters and keeps 4. Titles of four characters
    // or fewer stay whole, which also keeps the subtraction from wrapping below zero.
    if (title.size() > 4)
        title.resize(title.size() - 4);
    return {song.id, song.songInfo.folder, song.songInfo.fileName, title,
            SongDownloadManager::GetExpectedFile(song.songInfo)};
}

// Checks the files present against the catalogue; one line each (text) or one summary (JSON).
int VerifySongs(SongDownloadManager& manager, const std::vector<DownloadListItem>& songs, bool json) {
    using Verdict = SongDownloadManager::SongFileCheck::Verdict;
    std::vector<int32_t> good;
    std::vector<int32_t> missing;
    // An explicit array, so that the summary shows [] and not null when no file is bad.
    nlohmann::json bad = nlohmann::json::array();
    for (const DownloadListItem& item : songs) {
        const SongDownloadManager::SongFileCheck check = manager.CheckSongFile(item.fileName, item.expected);
        const std::string label =
            "song " + std::to_string(item.id) + (item.title.empty() ? "" : " '" + item.title + "'");
        switch (check.verdict) {
            case Verdict::Missing:
                // A song that was not downloaded gets no line of its own and does not fail the
                // check; it appears only in the totals or the JSON list.
                missing.push_back(item.id);
                break;
            case Verdict::Good:
                good.push_back(item.id);
                if (!json)
                    std::cout << label << ": good\n";
                break;
            case Verdict::Bad:
                bad.push_back({{"id", item.id}, {"file", item.fileName}, {"error", check.why}});
                if (!json)
                    std::cout << label << ": bad: " << check.why << "\n";
                break;
        }
    }
    if (json) {
        std::cout << nlohmann::json{{"folder", manager.GetLocalFolder()},
                                    {"good", good},
                                    {"bad", bad},
                                    {"missing", missing}}
                         .dump()
                  << "\n";
    } else {
        std::cout << good.size() << " good, " << bad.size() << " bad, " << missing.size()
                  << " not downloaded\n";
    }
    // Bad files alone decide the exit code. Verifying one song that is absent prints "0 good, 0
    // bad, 1 not downloaded" and returns 0.
    return bad.empty() ? 0 : kFailed;
}

int Fail(const std::string& message, int code) {
    std::cerr << "tarvelle: " << message << "\n";
    return code;
}

// The catalogue, the song id and the bucket address are checked before the data folder is locked,
// so a mistyped option never touches the folder. The engine and the manager come last, as they
// need the folder and the services in place.
int RunDownload(const GlobalOptions& global, const DownloadOptions& options) {
    engine::Log::SetQuiet(true);
    std::string error;
    const std::vector<SongItemInfo>& songs = GetShippedCatalogue()->ListSong;
    if (songs.empty())
        return Fail("the catalogue has no songs: is the content folder there? (TARVELLE_CONTENT)", kFailed);
    std::vector<DownloadListItem> wanted;
    // --verify without --song covers the whole catalogue, while --verify --song 12 leaves this
    // false and picks only song 12.
    const bool everySong = options.all || (options.verify && options.song == 0);
    for (const SongItemInfo& song : songs) {
        if (everySong || song.id == options.song)
            wanted.push_back(ToDownloadItem(song));
    }
    // Can only mean an unmatched id: the catalogue is known to have songs by now, and everySong
    // would have taken them all.
    if (wanted.empty())
        return Fail("the catalogue has no song with the id " + std::to_string(options.song), kBadUsage);

    // The subcommand's own --bucket wins over the global setting. The result is checked for
    // --verify as well, although that fetches nothing.
    const std::string bucket = ResolveBucketAddress(options.bucket.empty() ? global.bucket : options.bucket);
    const std::string scheme = platform::GetUrlScheme(bucket);
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return Fail("the bucket address '" + bucket + "' is not an http, https or file URL", kBadUsage);

    const std::optional<std::filesystem::path> folder = platform::ResolveDataFolder(global.dataDir);
    if (!folder)
        return Fail("no data folder: pass --data-dir DIR, or set XDG_DATA_HOME or HOME", kFailed);
    // Held until this function returns. Locals are destroyed in reverse order, so the batch, the
    // host, the engine and the services are gone before the lock is released; keep it declared
    // ahead of them.
    std::optional<platform::DataFolderLock> lock = platform::DataFolderLock::Acquire(*folder, error);
    if (!lock)
        return Fail(error, kFailed);

    DownloadServices services(*folder,
                              std::make_unique<platform::CurlCloudStorage>(platform::CurlStorageOptions{.bucket = bucket}));
    engine::SteadyClock clock;
    engine::Engine engine(clock);
    auto* manager = engine::GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>();
    engine.Step();  // the manager starts: it takes the store and hears DownloadFinishEvent first
    if (options.verify)
        return VerifySongs(*manager, wanted, options.json);

    // Created after the engine and the manager, so it is destroyed before them and never holds a
    // dead manager. The count is taken here because the list is moved away two lines below.
    TerminalHost host(*manager, options.json, wanted.size());
    DownloadBatch batch(host, DownloadBatch::OnFailure::Continue);
    batch.OnShow(std::move(wanted));
    // Each round steps the engine first, so that the manager's progress and events have arrived
    // before the batch decides whether to start the next song. The loop ends when the batch closes
    // itself after the last one.
    while (batch.IsShown()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        engine.Step();
        batch.Update();
    }
    if (options.json)
        std::cout << host.Summary().dump() << "\n";
    // A failed song does not stop the others but still makes the whole command return 1.
    return host.HasFailures() ? kFailed : 0;
}

}  // namespace

void AddDownloadCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    // The parser fills these after this function has returned; the action's copy of the pointer
    // keeps them alive until the run.
    auto options = std::make_shared<DownloadOptions>();
    CLI::App* command = app.add_subcommand("download", "Fetch catalogue songs' audio into the data folder");
    CLI::Option* song =
        command->add_option("--song", options->song, "Catalogue id of the song to fetch")->type_name("ID");
    CLI::Option* all =
        command->add_flag("--all", options->all, "Fetch every catalogue song not yet downloaded");
    // --all cannot be combined with --song or --verify, and the parser refuses such a line before
    // the action runs. --song with --verify stays allowed, to check a single file.
    song->excludes(all);
    CLI::Option* verify = command->add_flag(
        "--verify", options->verify,
        "Fetch nothing: check every song file present (or that of --song) against the catalogue");
    verify->excludes(all);
    command
        ->add_option(
            "--bucket", options->bucket,
            "Bucket address (http, https or file URL); default $TARVELLE_BUCKET, else the local bucket")
        ->type_name("URL");
    command->add_flag("--json", options->json, "Print a JSON summary on standard output");
    actions.emplace_back(command, [&global, options, song, all, verify] {
        // Tests whether the options were given, not their values. This rule is checked by hand
        // because any one of the three will do, so none of them can be marked as required.
        if (song->count() == 0 && all->count() == 0 && verify->count() == 0)
            return Fail("download: give --song ID, --all or --verify", kBadUsage);
        return RunDownload(global, *options);
    });
}

}  // namespace app

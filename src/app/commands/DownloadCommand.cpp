// tarvelle download (--song ID | --all) [--bucket URL] [--json]
//
// Fetches catalogue songs' audio into the data folder's GameMusic/, as the game's "Update Resource"
// panel does: one song at a time through the download manager, songs already there passed over.
// Unlike the panel it goes on after a failure, so every failure gets its line; the exit code is 1
// when any song failed. A progress bar goes to standard error when it is a terminal; otherwise one
// line per song. Killing the command midway leaves no file that counts as downloaded.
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
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kBarWidth = 30;

struct DownloadOptions {
    int32_t song = 0;
    bool all = false;
    std::string bucket;
    bool json = false;
};

std::string Megabytes(int64_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

// Drives the batch with the manager and reports on the terminal.
class TerminalHost final : public engine::Object, public DownloadBatchHost {
public:
    TerminalHost(SongDownloadManager& manager, bool json, size_t count)
        : manager_(manager), json_(json), bar_(!json && isatty(STDERR_FILENO)), count_(count) {
        GameEventManager::OnDownloadSuccess.AddListener(this, [this](int32_t) { Finished(true); });
        GameEventManager::OnDownloadFail.AddListener(this, [this](int32_t) { Finished(false); });
    }
    ~TerminalHost() override {
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        GameEventManager::OnDownloadFail.RemoveListenersOf(this);
    }

    bool IsDownloading() override { return manager_.CheckDownloadingStatus(); }
    bool IsDownloaded(const DownloadListItem& item) override {
        if (!manager_.CheckSongDownload(item.fileName))
            return false;
        ++position_;
        present_.push_back(item.id);
        if (!json_)
            std::cerr << Label(item) << ": already downloaded\n";
        return true;
    }
    void StartDownload(const DownloadListItem& item) override {
        ++position_;
        current_ = item;
        bytes_ = 0;
        manager_.DownloadSong(item.folder, item.fileName, item.id, [this](int64_t bytes, int64_t total) {
            bytes_ = bytes;
            if (bar_)
                DrawBar(bytes, total);
        });
        if (bar_)
            DrawBar(0, -1);
    }
    bool IsReachable() override { return true; }  // the manager checks reachability and reports a failure
    void ShowAlert(const std::string&) override {}
    void HidePanel() override {}

    nlohmann::json Summary() const {
        return {{"folder", manager_.GetLocalFolder()},
                {"downloaded", downloaded_},
                {"present", present_},
                {"failed", failed_}};
    }
    bool HasFailures() const { return !failed_.empty(); }

private:
    std::string Label(const DownloadListItem& item) const {
        return "[" + std::to_string(position_) + "/" + std::to_string(count_) + "] song " +
               std::to_string(item.id) + (item.title.empty() ? "" : " '" + item.title + "'");
    }

    void DrawBar(int64_t bytes, int64_t total) {
        std::string bar(kBarWidth, '-');
        std::string amount = Megabytes(bytes);
        int percent = 0;
        if (total > 0) {
            percent = static_cast<int>(bytes * 100 / total);
            bar.replace(0, static_cast<size_t>(bytes * kBarWidth / total),
                        static_cast<size_t>(bytes * kBarWidth / total), '#');
            amount += " of " + Megabytes(total);
        }
        char line[64];
        std::snprintf(line, sizeof line, "%3d%%", percent);
        std::cerr << "\r\x1b[K" << Label(current_) << " [" << bar << "] " << line << " " << amount
                  << std::flush;
    }

    void Finished(bool success) {
        if (bar_)
            std::cerr << "\r\x1b[K";
        if (success) {
            downloaded_.push_back(current_.id);
            if (!json_)
                std::cerr << Label(current_) << ": downloaded (" << Megabytes(bytes_) << ")\n";
        } else {
            const std::string why = manager_.GetLastDownloadError();
            failed_.push_back({{"id", current_.id}, {"error", why}});
            std::cerr << "tarvelle: " << Label(current_) << " failed: " << why << "\n";
        }
    }

    SongDownloadManager& manager_;
    bool json_;
    bool bar_;
    size_t count_;
    size_t position_ = 0;
    DownloadListItem current_;
    int64_t bytes_ = 0;
    std::vector<int32_t> downloaded_;
    std::vector<int32_t> present_;
    nlohmann::json failed_ = nlohmann::json::array();
};

DownloadListItem ToDownloadItem(const SongItemInfo& song) {
    // Titles are authored as file names ("Name.mp3") and shown without the extension.
    std::string title = song.title;
    if (title.size() > 4)
        title.resize(title.size() - 4);
    return {song.id, song.songInfo.folder, song.songInfo.fileName, title};
}

int Fail(const std::string& message, int code) {
    std::cerr << "tarvelle: " << message << "\n";
    return code;
}

int RunDownload(const GlobalOptions& global, const DownloadOptions& options) {
    engine::Log::SetQuiet(true);
    std::string error;
    const std::vector<SongItemInfo>& songs = GetShippedCatalogue()->ListSong;
    if (songs.empty())
        return Fail("the catalogue has no songs: is the content folder there? (TARVELLE_CONTENT)", kFailed);
    std::vector<DownloadListItem> wanted;
    for (const SongItemInfo& song : songs) {
        if (options.all || song.id == options.song)
            wanted.push_back(ToDownloadItem(song));
    }
    if (wanted.empty())
        return Fail("the catalogue has no song with the id " + std::to_string(options.song), kBadUsage);

    const std::string bucket = ResolveBucketAddress(options.bucket.empty() ? global.bucket : options.bucket);
    const std::string scheme = platform::GetUrlScheme(bucket);
    if (scheme != "http" && scheme != "https" && scheme != "file")
        return Fail("the bucket address '" + bucket + "' is not an http, https or file URL", kBadUsage);

    const std::optional<std::filesystem::path> folder = platform::ResolveDataFolder(global.dataDir);
    if (!folder)
        return Fail("no data folder: pass --data-dir DIR, or set XDG_DATA_HOME or HOME", kFailed);
    std::optional<platform::DataFolderLock> lock = platform::DataFolderLock::Acquire(*folder, error);
    if (!lock)
        return Fail(error, kFailed);

    DownloadServices services(*folder,
                              std::make_unique<platform::CurlCloudStorage>(platform::CurlStorageOptions{.bucket = bucket}));
    engine::SteadyClock clock;
    engine::Engine engine(clock);
    auto* manager = engine::GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>();
    engine.Step();  // the manager starts: it takes the store and hears DownloadFinishEvent first

    TerminalHost host(*manager, options.json, wanted.size());
    DownloadBatch batch(host, DownloadBatch::OnFailure::Continue);
    batch.OnShow(std::move(wanted));
    while (batch.IsShown()) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
        engine.Step();
        batch.Update();
    }
    if (options.json)
        std::cout << host.Summary().dump() << "\n";
    return host.HasFailures() ? kFailed : 0;
}

}  // namespace

void AddDownloadCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<DownloadOptions>();
    CLI::App* command = app.add_subcommand("download", "Fetch catalogue songs' audio into the data folder");
    CLI::Option* song =
        command->add_option("--song", options->song, "Catalogue id of the song to fetch")->type_name("ID");
    CLI::Option* all =
        command->add_flag("--all", options->all, "Fetch every catalogue song not yet downloaded");
    song->excludes(all);
    command
        ->add_option(
            "--bucket", options->bucket,
            "Bucket address (http, https or file URL); default $TARVELLE_BUCKET, else the local bucket")
        ->type_name("URL");
    command->add_flag("--json", options->json, "Print a JSON summary on standard output");
    actions.emplace_back(command, [&global, options, song, all] {
        if (song->count() == 0 && all->count() == 0)
            return Fail("download: give --song ID or --all", kBadUsage);
        return RunDownload(global, *options);
    });
}

}  // namespace app

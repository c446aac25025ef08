#include "app/autoplay/Autoplay.h"

#include "app/GameRuntime.h"
#include "app/autoplay/PlayLoop.h"
#include "app/scenes/Scenes.h"
#include "chart/NoteController.h"
#include "chart/RandomSource.h"
#include "chart/combo/ComboManager.h"
#include "chart/playfield/AnalysisClock.h"
#include "chart/playfield/IngameManager.h"
#include "chart/song/Song.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/physics/Camera.h"
#include "engine/time/WorkClock.h"
#include "engine/scene/GameObject.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "library/import/HandleJson.h"
#include "library/import/MusicImporter.h"
#include "library/songlist/SongPlayStart.h"
#include "platform/audio/ClipLoader.h"
#include "platform/audio/ClipReader.h"
#include "play/Health.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

namespace app {
namespace {

// The limit of the wait for a song's download, on the work clock: real time, however fast the
// frames run.
constexpr double kDownloadLimitSeconds = 600.0;

using WallClock = std::chrono::steady_clock;

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// Hears the hub events a run waits for.
class RunWatch final : public engine::Object {
public:
    RunWatch() {
        GameEventManager::SongEndedEvent.AddListener(this, [this] { songEnded = true; });
        GameEventManager::OnDownloadSuccess.AddListener(this, [this](int32_t) { downloadDone = true; });
        GameEventManager::OnDownloadFail.AddListener(this, [this](int32_t) { downloadFailed = true; });
    }
    ~RunWatch() override {
        GameEventManager::SongEndedEvent.RemoveListenersOf(this);
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        GameEventManager::OnDownloadFail.RemoveListenersOf(this);
    }
    bool songEnded = false;
    bool downloadDone = false;
    bool downloadFailed = false;
};

// A chart text names a frame number per wave: a few tens of kilobytes for the longest song.
constexpr size_t kMaxChartBytes = size_t{4} << 20;

// The chart text of `file`: only a regular file (a FIFO would hold the run, a device such as
// /dev/zero would never end) and at most kMaxChartBytes of it.
std::optional<std::string> ReadText(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::exists(file, ec) ? "the chart file " + file.string() + " is not a regular file"
                                                  : "cannot read the chart file " + file.string();
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the chart file " + file.string();
        return std::nullopt;
    }
    std::string text(kMaxChartBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxChartBytes) {
        error = "the chart file " + file.string() + " is larger than " + std::to_string(kMaxChartBytes >> 20) +
                " MiB; a chart text is far smaller";
        return std::nullopt;
    }
    return text;
}

// The catalogue song's audio file in the data folder, fetched from the bucket when it is not there.
std::optional<std::filesystem::path> FetchSongFile(const SongItemInfo& song, engine::Engine& engine,
                                                   engine::ManualClock& clock, RunWatch& watch,
                                                   std::string& error) {
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    if (!downloads) {
        error = "the song download manager is missing";
        return std::nullopt;
    }
    const std::string& fileName = song.songInfo.fileName;
    if (!downloads->IsSongDownloaded(song.songInfo)) {
        downloads->DownloadSong(song.songInfo, song.id);
        const engine::WorkDeadline deadline(kDownloadLimitSeconds);
        while (!watch.downloadDone && !watch.downloadFailed) {
            if (deadline.HasPassed()) {
                error = "the download of song " + std::to_string(song.id) + " took too long";
                return std::nullopt;
            }
            // Frames without time, as for the analysis: a play does not depend on the network's pace.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            engine.StepFrames(clock, 1, 0.0);
        }
        if (watch.downloadFailed) {
            error = "song " + std::to_string(song.id) +
                    " could not be downloaded: " + downloads->GetLastDownloadError();
            return std::nullopt;
        }
    }
    return std::filesystem::path(downloads->GetLocalFolder()) / fileName;
}

engine::AudioClipPtr LoadAudio(const std::filesystem::path& file, std::string& error) {
    platform::ClipLoadResult loaded = platform::LoadClip(file, platform::ClipLoadOptions::ForPlay());
    if (!loaded)
        error = loaded.error;
    return loaded.clip;
}

// The catalogue with the ad-hoc song added, and a profile that knows it.
bool AddAdHocSong(const std::string& chartText, const std::filesystem::path& audio, std::string& error) {
    DataManager* data = DataManager::GetInstance();
    GameManager* session = GameManager::GetInstance();
    if (!data || !session) {
        error = "the session is missing";
        return false;
    }
    auto catalogue = std::make_shared<GameDataScriptable>(data->GetGameData());
    for (const SongItemInfo& song : catalogue->ListSong) {
        if (song.id == kAdHocSongId) {
            error = "the catalogue already has a song with the ad-hoc id " + std::to_string(kAdHocSongId);
            return false;
        }
    }
    SongItemInfo song;
    song.id = kAdHocSongId;
    song.title = audio.filename().string();
    song.songInfo.fileName = audio.filename().string();
    song.songInfo.txtAssetSignNode = chartText;
    catalogue->ListSong.push_back(std::move(song));
    data->SetGameData(std::move(catalogue));
    session->RebuildPlayerInfo();
    return true;
}

}  // namespace

std::optional<std::filesystem::path> FetchSongFile(const SongItemInfo& song, engine::Engine& engine,
                                                   engine::ManualClock& clock, std::string& error) {
    RunWatch watch;
    return FetchSongFile(song, engine, clock, watch, error);
}

std::optional<AutoplayResult> RunAutoplay(const GlobalOptions& options, const AutoplayRequest& request,
                                          std::string& error, const AutoplayHooks& hooks) {
    const WallClock::time_point start = WallClock::now();

    // What can be checked before the data folder is taken.
    std::optional<std::string> chartText;
    engine::AudioClipPtr clip;
    if (request.kind == AutoplayRequest::Kind::ChartAndAudio) {
        chartText = ReadText(request.chart, error);
        if (!chartText)
            return std::nullopt;
        Song probe;
        probe.txtAssetSignNode = *chartText;
        if (probe.GetNodeCount() == 0) {
            error = "the chart file " + request.chart.string() + " has no chart frames";
            return std::nullopt;
        }
    }
    if (request.kind == AutoplayRequest::Kind::ChartAndAudio) {
        clip = LoadAudio(request.audio, error);
        if (!clip)
            return std::nullopt;
    } else if (request.kind == AutoplayRequest::Kind::ImportedFile) {
        // Only opened here: the importer decodes the file as a tap on its entry does, and says so
        // if it does not play to its end.
        if (platform::ClipReaderResult opened = platform::ClipReader::Open(request.audio); !opened.reader) {
            error = opened.error;
            return std::nullopt;
        }
    }

    // The clock and the fingers outlive the runtime, whose engine reads them to the end.
    engine::ManualClock clock;
    engine::ScriptedFingers fingers;
    GameRuntime runtime(clock, platform::AudioBackend::Headless);
    if (!runtime.Open(options, error))
        return std::nullopt;
    engine::Engine& engine = runtime.GetEngine();
    engine::TouchInput::Get().SetSource(&fingers);
    if (hooks.onOpen)
        hooks.onOpen(runtime);
    runtime.LoadFirstScene();
    engine.StepFrames(clock, 2, kFrameSeconds);  // the home scene's singletons start

    GameManager* session = GameManager::GetInstance();
    DataManager* data = DataManager::GetInstance();
    if (!session || !data || !session->PlayerLive) {
        error = "the game session did not start";
        return std::nullopt;
    }
    if (ComboManager* combos = ComboManager::GetInstance())
        combos->SetSeed(request.seed);
    data->SetRandomSource(std::make_unique<SeededRandom>(request.seed));

    RunWatch watch;
    const SongItemInfo* song = nullptr;
    if (request.kind == AutoplayRequest::Kind::CatalogueSong) {
        for (const SongItemInfo& entry : data->GetGameData().ListSong)
            if (entry.id == request.songId)
                song = &entry;
        if (!song) {
            error = "the catalogue has no song with the id " + std::to_string(request.songId);
            return std::nullopt;
        }
        if (!song->songInfo.audioClip && !FetchSongFile(*song, engine, clock, watch, error))
            return std::nullopt;
    } else if (request.kind == AutoplayRequest::Kind::ChartAndAudio) {
        if (!AddAdHocSong(*chartText, request.audio, error))
            return std::nullopt;
    }

    // Setting up the play as the song list and the importer do, lives included.
    if (!session->CheckLive(1)) {
        error = "no life left to play (lives come back with time)";
        return std::nullopt;
    }
    // What the importer or the song's load told the player, when the play did not start. Shared: the
    // importer keeps its hook until the runtime ends.
    auto importFailure = std::make_shared<std::string>();
    if (request.kind == AutoplayRequest::Kind::ImportedFile) {
        MusicImporter* importer = MusicImporter::GetInstance();
        if (!importer) {
            error = "the music importer is missing";
            return std::nullopt;
        }
        importer->showAlert = [importFailure](const MusicImporter::Alert& alert) { *importFailure = alert.message; };
        // As an entry of the own-music list plays: the chooser sets the difficulty, the entry
        // raises its url and title, the importer loads the file and hands over to the session.
        // The url is the one `tarvelle import` records, so the session's best points reach it.
        const std::string url = MakeLocalSongUrl(GetAbsoluteSongPath(request.audio));
        std::string title = request.audio.filename().string();
        for (const LocalItemInfo& item : HandleJson::GetListLocalSong())
            if (item.url == url) {
                title = item.title;
                break;
            }
        session->SetCustomLevel(request.level);
        GameEventManager::PlayMyMusicEvent.Invoke(url);
        GameEventManager::PlayMyMusicEvent2.Invoke(title);
    } else if (request.kind == AutoplayRequest::Kind::CatalogueSong) {
        // As the song list's play button does once its second has passed: the song's file is loaded
        // through the song download manager, then the session starts the play.
        songlist::StartSongPlay(watch, *song, PlayRequest::Catalogue(song->id, nullptr), [importFailure] {
            const SongDownloadManager* downloads = SongDownloadManager::GetInstance();
            *importFailure = downloads ? downloads->GetLastLoadError() : "the song could not be loaded";
        });
    } else {
        session->StartPlay(PlayRequest::Catalogue(kAdHocSongId, clip));
    }

    PlayLoopSetup setup;
    setup.engine = &engine;
    setup.clock = &clock;
    setup.fingers = &fingers;
    setup.style = request.style;
    setup.hooks = hooks;
    // A catalogue song's clip is the one its load handed the session.
    setup.songSeconds = [&clip, session] {
        if (!clip)
            clip = session->GetPlayClip();
        return clip ? clip->lengthSeconds() : 0.0;
    };
    setup.startFailure = [importFailure] { return *importFailure; };
    PlayLoopOutcome outcome;
    if (!PlayLoadingSong(setup, outcome, error))
        return std::nullopt;

    AutoplayResult result;
    result.points = session->pointHandle ? session->pointHandle->GetPoint() : 0;
    result.stars = session->starHandle ? session->starHandle->GetStarCount() : 0;
    result.maxCombo = std::max(session->maxCombo, session->comboStreak);
    result.perfect = session->countPerfect;
    result.great = session->countGreat;
    result.miss = session->countMiss;
    result.totalNode = session->totalNode;
    result.songSeconds = clip ? clip->lengthSeconds() : 0.0;
    result.wallSeconds = SecondsSince(start);
    result.stoppedEarly = outcome.stoppedEarly;
    result.rewardSlashes = outcome.rewardSlashes;
    engine::PrefsStore& store = runtime.GetStore();
    if (store.GetState() != engine::PrefsStoreState::OnDisk) {
        result.notSaved = "the stored settings could not be used, so the play's results were not kept";
    } else if (!store.Save()) {
        result.notSaved = "the play's results could not be saved (" + store.GetSaveProblem() + ")";
    }
    result.cutCount = outcome.cutOffsets.GetCount();
    result.medianOffsetMs = outcome.cutOffsets.GetMedianMs();
    return result;
}

}  // namespace app

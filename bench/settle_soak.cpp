// What 10,000 settled plays leave on disk: the stored settings (settings.db and its WAL), the play
// history in them, the backups, the log and analytics.jsonl, printed every 1,000 plays. Each play is
// started through the session as the song list starts one (a life spent, the play set up), cut a
// varying number of times through the hub's slice events (every seventh play cuts nothing, the kind
// of record that once piled up), and settled by the song's end, as the play scene raises it. Nothing
// is drawn and no audio is decoded, so a run takes minutes rather than the plays' real length.
//
// Usage: bench_settle_soak --data-dir DIR [--plays N]   (the folder should be new or empty)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameRuntime.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PlayRequest.h"
#include "core/PrefsKey.h"
#include "core/SongExperienceData.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "library/catalogue/DataManager.h"

namespace {

namespace fs = std::filesystem;

uintmax_t SizeOf(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec))
        return fs::file_size(path, ec);
    uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
        if (entry.is_regular_file(ec))
            total += entry.file_size(ec);
    return total;
}

void Report(int plays, const fs::path& data) {
    const std::string history = engine::PlayerPrefs::GetString("playerexperiencedata3", "[]");
    const auto records = SongExperiencesFromJson(history, nullptr);
    std::printf("%6d plays: settings.db %7ju B + WAL %7ju B, history %6zu B (%3zu records), backups %7ju B, "
                "logs %8ju B, analytics %8ju B\n",
                plays, SizeOf(data / "settings.db"), SizeOf(data / "settings.db-wal"), history.size(),
                records ? records->size() : 0, SizeOf(data / "backups"), SizeOf(data / "logs"),
                SizeOf(data / "analytics.jsonl") + SizeOf(data / "analytics.jsonl.1"));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    app::GlobalOptions options;
    int plays = 10000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--data-dir") == 0)
            options.dataDir = argv[i + 1];
        else if (std::strcmp(argv[i], "--plays") == 0)
            plays = std::atoi(argv[i + 1]);
    }
    if (options.dataDir.empty() || plays < 1) {
        std::fprintf(stderr, "usage: %s --data-dir DIR [--plays N]\n", argv[0]);
        return 2;
    }
    engine::Log::SetQuiet(true);
    engine::ManualClock clock;
    app::GameRuntime runtime(clock, platform::AudioBackend::Headless);
    std::string error;
    if (!runtime.Open(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    engine::PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    engine::PlayerPrefs::Save();
    runtime.LoadFirstScene();
    engine::Engine& engine = runtime.GetEngine();
    engine.StepFrames(clock, 3);
    GameManager* session = GameManager::GetInstance();
    DataManager* catalogue = DataManager::GetInstance();
    if (session == nullptr || catalogue == nullptr || catalogue->GetGameData().ListSong.empty()) {
        std::fprintf(stderr, "the home scene did not start\n");
        return 1;
    }
    const auto& songs = catalogue->GetGameData().ListSong;
    auto silence = std::make_shared<engine::AudioClip>();
    silence->samples.assign(2 * 4410, 0.0f);
    const fs::path data = runtime.GetDataFolder();
    Report(0, data);
    for (int play = 1; play <= plays; ++play) {
        engine::PlayerPrefs::SetInt(PrefsKey::LIFE, 5);
        const auto& song = songs[static_cast<size_t>(play) % songs.size()];
        if (session->StartPlay(PlayRequest::Catalogue(song.id, silence)) != PlayStart::Started) {
            std::fprintf(stderr, "play %d of song %d did not start\n", play, song.id);
            return 1;
        }
        const int cuts = play % 7 == 0 ? 0 : 10 + play % 200;
        for (int cut = 1; cut <= cuts; ++cut) GameEventManager::PlayerSlicePerfectEvent.Invoke(cut);
        GameEventManager::SongEndedEvent.Invoke();
        engine.StepFrames(clock, 1);
        if (play % 1000 == 0)
            Report(play, data);
    }
    return 0;
}

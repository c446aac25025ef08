// Cost of one stored-settings write plus save (a commit to settings.db in WAL mode with
// synchronous=NORMAL), the way components write: set one value, save at once. Each iteration is
// timed on its own, so the counters give the median and the tail, not only the mean: every thousand
// or so commits SQLite checkpoints the WAL, which syncs the disk and shows in p99 and max.
//
// The store lives in a fresh folder under $TMPDIR (else /tmp); point TMPDIR at the disk the data
// folder is on to measure that disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "tarvelle-bench-XXXXXX").string();
        path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::temp_directory_path() / "tarvelle-bench";
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// Runs `write` then Save per iteration and reports the median, 99th percentile and worst latency.
template <typename Write>
void TimeWriteAndSave(benchmark::State& state, engine::PrefsStore& store, Write&& write) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int32_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(store, ++i);
        if (!store.Save()) {
            state.SkipWithError("save failed");
            break;
        }
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["p50_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

// A store already holding `keys` values besides the one written, like a player's settings.
std::unique_ptr<engine::PrefsStore> FilledStore(const fs::path& folder, int64_t keys) {
    auto store = engine::PrefsStore::Open(folder, {.takeBackup = false});
    for (int64_t k = 0; k < keys; ++k) {
        store->SetInt("SongAchievementPoint2" + std::to_string(k), static_cast<int32_t>(k));
    }
    store->Save();
    return store;
}

void BM_PrefsSetIntAndSave(benchmark::State& state) {
    BenchFolder folder;
    auto store = FilledStore(folder.Path(), state.range(0));
    TimeWriteAndSave(state, *store, [](engine::PrefsStore& s, int32_t i) { s.SetInt("p_gold", i); });
}
BENCHMARK(BM_PrefsSetIntAndSave)->Arg(0)->Arg(500);

// The play history is written whole as one JSON string after every play.
void BM_PrefsSetStringAndSave(benchmark::State& state) {
    BenchFolder folder;
    auto store = FilledStore(folder.Path(), 500);
    std::string history(static_cast<size_t>(state.range(0)), 'x');
    TimeWriteAndSave(state, *store, [&history](engine::PrefsStore& s, int32_t i) {
        history[static_cast<size_t>(i) % history.size()] = static_cast<char>('a' + i % 26);
        s.SetString("playerexperiencedata3", history);
    });
}
BENCHMARK(BM_PrefsSetStringAndSave)->Arg(64)->Arg(16 << 10);

void BM_PrefsGetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = FilledStore(folder.Path(), 500);
    store->SetInt("p_gold", 42);
    store->Save();
    int64_t sum = 0;
    for (auto _ : state) {
        sum += store->GetInt("p_gold", 0);
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace

BENCHMARK_MAIN();

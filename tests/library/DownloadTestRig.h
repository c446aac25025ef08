#pragma once
// A download manager in an engine of its own, with the real cloud store and decoder installed, a
// fresh data folder, and a log of the hub events it raises.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/download/DownloadServices.h"
#include "platform/net/CurlCloudStorage.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "library/download/SongDownloadManager.h"
#include "testkit/TempFolder.h"

namespace testkit {

// Short limits, so a stall or a dead port is told within a second or two (see the store's tests).
inline platform::CurlStorageOptions QuickStorage(std::string bucket) {
    return {.bucket = std::move(bucket),
            .connectTimeoutMs = 2000,
            .lowSpeedLimitBytes = 64 * 1024,
            .lowSpeedTimeSeconds = 1,
            .probeTimeoutMs = 1000};
}

// Hears the download and load events, in the order they come. It subscribes before the manager
// starts, so it hears DownloadFinishEvent before the manager's own handler raises the next event.
class EventLog : public engine::Object {
public:
    EventLog() {
        GameEventManager::DownloadFinishEvent.AddListener(
            this, [this](bool ok) { events.push_back(ok ? "finish:true" : "finish:false"); });
        GameEventManager::OnDownloadSuccess.AddListener(
            this, [this](int32_t id) { events.push_back("success:" + std::to_string(id)); });
        GameEventManager::OnDownloadFail.AddListener(
            this, [this](int32_t id) { events.push_back("fail:" + std::to_string(id)); });
        GameEventManager::OnNormalLoadFileFinish.AddListener(this, [this] { events.push_back("normal"); });
        GameEventManager::OnLoadTestMusicFinish.AddListener(this, [this] { events.push_back("test"); });
    }
    ~EventLog() override {
        GameEventManager::DownloadFinishEvent.RemoveListenersOf(this);
        GameEventManager::OnDownloadSuccess.RemoveListenersOf(this);
        GameEventManager::OnDownloadFail.RemoveListenersOf(this);
        GameEventManager::OnNormalLoadFileFinish.RemoveListenersOf(this);
        GameEventManager::OnLoadTestMusicFinish.RemoveListenersOf(this);
    }
    std::vector<std::string> events;
};

class DownloadRig {
public:
    explicit DownloadRig(platform::CurlStorageOptions storage)
        : services_(std::make_unique<app::DownloadServices>(
              data_.Path(), std::make_unique<platform::CurlCloudStorage>(std::move(storage)))),
          engine_(std::make_unique<engine::Engine>(clock_)),
          log_(std::make_unique<EventLog>()) {
        manager_ = engine::GameObject::Create("SongDownloadManager")->AddComponent<SongDownloadManager>();
        Step();  // Start: the manager takes the store and subscribes
    }
    ~DownloadRig() {
        engine_.reset();  // the manager goes before the store it holds
        log_.reset();
        services_.reset();
    }

    SongDownloadManager& Manager() { return *manager_; }
    std::vector<std::string>& Events() { return log_->events; }
    engine::ManualClock& Clock() { return clock_; }
    std::filesystem::path Data() const { return data_.Path(); }
    std::filesystem::path Music() const { return data_ / "GameMusic"; }

    // One frame of 1/60 s of engine time, with a little real time for the store's thread.
    void Step() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine_->StepFrames(clock_, 1);
    }
    // Steps until `done` holds or 20 s of real time have passed; returns whether it held.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            Step();
        }
        return true;
    }
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }

    // Every name in GameMusic/: after a failure there must be neither the song nor a temporary file.
    std::vector<std::string> MusicNames() const {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(Music(), ec))
            names.push_back(entry.path().filename());
        return names;
    }

private:
    TempFolder data_;
    engine::ManualClock clock_;
    std::unique_ptr<app::DownloadServices> services_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<EventLog> log_;
    SongDownloadManager* manager_ = nullptr;
};

// A short 16-bit mono WAV file: something the decoder really decodes.
inline void WriteWav(const std::filesystem::path& file, int frames, int sampleRate = 22050) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + static_cast<uint32_t>(frames) * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(sampleRate));
    u32(static_cast<uint32_t>(sampleRate) * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(static_cast<uint32_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i * 97) % 2000));
}

}  // namespace testkit

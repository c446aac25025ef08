#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// A clip being decoded on a thread of its own. `IsReady` turns true once, after `clip` or `error` is
// set; read those only then. Shared by the decoding thread and whoever waits.
class PendingClip {
public:
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    const AudioClipPtr& GetClip() const { return clip_; }
    const std::string& GetError() const { return error_; }

    void Finish(AudioClipPtr clip, std::string error) {
        clip_ = std::move(clip);
        error_ = std::move(error);
        ready_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> ready_{false};
    AudioClipPtr clip_;
    std::string error_;
};

// A quick check of a file being decoded on a thread of its own: ready once, then empty `error` when the
// file looks playable.
class PendingCheck {
public:
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }
    const std::string& GetError() const { return error_; }

    void Finish(std::string error) {
        error_ = std::move(error);
        ready_.store(true, std::memory_order_release);
    }

private:
    std::atomic<bool> ready_{false};
    std::string error_;
};

// Audio clip loading from a local file, for components that load song files at run time. The
// platform installs its decoder at start; decoding runs off the main thread so a frame never waits
// for it.
class ClipLoading {
public:
    // Decodes a whole file: a clip, or null with a one-line reason. Must be safe on any thread.
    using Decoder = std::function<AudioClipPtr(const std::filesystem::path& file, std::string& error)>;

    // Checks a file without decoding all of it (its first seconds and its stated length): empty
    // when it looks playable, else a one-line reason. Must be safe on any thread.
    using Checker = std::function<std::string(const std::filesystem::path& file)>;

    // Main thread, at start (tests may swap them).
    static void SetDecoder(Decoder decoder);
    static void SetChecker(Checker checker);

    // Starts decoding `file` on a thread of its own and returns at once. Without a decoder the clip
    // is ready at once with an error. A decode that never ends (a file that blocks) only keeps its
    // own thread.
    static std::shared_ptr<const PendingClip> LoadAsync(const std::filesystem::path& file);
    // Starts checking `file` on a thread of its own. Without a checker, the installed decoder decodes
    // the whole file instead; without either the check fails at once.
    static std::shared_ptr<const PendingCheck> CheckAsync(const std::filesystem::path& file);
};

}  // namespace engine

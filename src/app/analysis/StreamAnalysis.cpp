/*
 * Runs a decoding thread against the calling thread over a small bounded queue of sample buffers.
 * The decoder takes a free buffer, fills it from the clip reader and queues it; the caller pushes
 * it to the onset analyser and gives it back. An empty chunk ends the caller's loop, which then
 * joins the decoder and checks for a read error.
 */
#include "app/analysis/StreamAnalysis.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "chart/analysis/OnsetAnalyzer.h"
#include "platform/audio/ClipReader.h"

namespace app {
namespace {

// Counted in frames, not samples: a stereo chunk holds 16384 * 2 = 32768 floats.
constexpr size_t kChunkFrames = 16384;
constexpr size_t kChunksInFlight = 4;  // decoded chunks waiting for the analyser, at most

// Decoded chunks handed from the decoding thread to the analysing one. A chunk of no samples ends
// the stream. Buffers return to `free` for reuse, so memory is kChunksInFlight chunks.
class ChunkQueue {
public:
    std::vector<float> TakeFree() {
        std::unique_lock lock(mutex_);
        // Blocks the decoder once four buffers exist and none has come back, which bounds memory
        // when analysis is the slower side.
        changed_.wait(lock, [&] { return !free_.empty() || allocated_ < kChunksInFlight; });
        if (free_.empty()) {
            ++allocated_;
            return {};
        }
        std::vector<float> buffer = std::move(free_.back());
        free_.pop_back();
        return buffer;
    }
    void PutFull(std::vector<float> chunk) {
        std::lock_guard lock(mutex_);
        full_.push_back(std::move(chunk));
        changed_.notify_all();
    }
    std::vector<float> TakeFull() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !full_.empty(); });
        std::vector<float> chunk = std::move(full_.front());
        full_.pop_front();
        return chunk;
    }
    void PutFree(std::vector<float> buffer) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffer));
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::vector<float>> full_;
    std::vector<std::vector<float>> free_;
    size_t allocated_ = 0;
};

}  // namespace

FileAnalysis AnalyzeSongFile(const std::filesystem::path& file, const analysis::OnsetSettings& settings) {
    platform::ClipReaderResult opened = platform::ClipReader::Open(file);
    if (!opened.reader)
        return {{}, std::move(opened.error)};
    platform::ClipReader& reader = *opened.reader;
    const size_t channels = static_cast<size_t>(reader.GetChannels());

    ChunkQueue queue;
    std::thread decoder([&] {
        for (;;) {
            std::vector<float> buffer = queue.TakeFree();
            // A reused buffer keeps the length of its last read, so it is brought back to a whole
            // chunk first.
            buffer.resize(kChunkFrames * channels);
            const size_t frames = reader.Read(buffer);
            buffer.resize(frames * channels);
            const bool last = frames == 0;
            queue.PutFull(std::move(buffer));
            if (last)
                return;
        }
    });

    analysis::OnsetAnalyzer analyzer(reader.GetSampleRate(), reader.GetChannels(), settings);
    for (;;) {
        std::vector<float> chunk = queue.TakeFull();
        if (chunk.empty())
            break;
        analyzer.Push(chunk);
        queue.PutFree(std::move(chunk));
    }
    decoder.join();

    // Checked after the join, when the decoder no longer touches the reader; an error discards the
    // partial analysis.
    if (!reader.GetError().empty())
        return {{}, reader.GetError()};
    return {analyzer.Finish(), {}};
}

}  // namespace app

#include "chart/analyser/AudioAnalyser.h"

#include "chart/analysis/AnalysisFrames.h"
#include "chart/analysis/OnsetAnalyzer.h"
#include "engine/Log.h"
#include "core/TimingOffsets.h"
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

// What the worker shares with the main thread. The worker fills `result` and then sets `done`; the
// main thread reads `result` only after seeing `done`. `cancel` asks the worker to give up early.
struct AudioAnalyser::Job {
    std::atomic<bool> done{false};
    std::atomic<bool> cancel{false};
    analysis::OnsetAnalysis result;
};

namespace {

// The worker pushes the clip in slices of this many sample frames, checking for cancellation
// between them, so a play scene that closes mid-analysis is not held up.
constexpr size_t kSliceFrames = 1 << 16;
// Threads that share the spectra, the worker's own included: the play waits for the analysis, and
// the onsets are the same with any number. Up to eight, as the machine has cores; past that the
// worker's own part (mixing, flux, peaks) is most of the wait.
constexpr unsigned kMostSpectrumThreads = 8;

int SpectrumThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, kMostSpectrumThreads));
}

void Analyse(const engine::AudioClip& clip, std::atomic<bool>& cancel,
             analysis::OnsetAnalysis& out) {
    analysis::OnsetSettings settings;
    settings.spectrumThreads = SpectrumThreads();
    analysis::OnsetAnalyzer analyzer(clip.sampleRate, clip.channels, settings);
    const size_t channels = static_cast<size_t>(clip.channels);
    for (size_t start = 0; start < clip.frameCount(); start += kSliceFrames) {
        if (cancel) return;
        size_t count = std::min(kSliceFrames, clip.frameCount() - start);
        analyzer.Push(std::span<const float>(clip.samples.data() + start * channels, count * channels));
    }
    out = analyzer.Finish();
}

// What the analysis yields for `clip` besides its onsets.
analysis::OnsetAnalysis FramesOf(const engine::AudioClip& clip) {
    analysis::OnsetAnalysis frames;
    frames.sampleRate = clip.sampleRate;
    frames.channels = clip.channels;
    frames.sampleFrames = static_cast<int64_t>(clip.frameCount());
    frames.duration = double(frames.sampleFrames) / clip.sampleRate;
    frames.totalFrames = analysis::GetAnalysisFrameCount(frames.sampleFrames, clip.sampleRate);
    return frames;
}

}  // namespace

AudioAnalyser::AudioAnalyser() = default;

AudioAnalyser::~AudioAnalyser() { StopWorker(); }

void AudioAnalyser::OnDestroy() {
    StopWorker();
    source_.reset();
}

void AudioAnalyser::StopWorker() {
    if (job_) job_->cancel = true;
    if (worker_.joinable()) worker_.join();
    job_.reset();
}

void AudioAnalyser::SetAudioClip(engine::AudioClipPtr clip, Onsets onsets) {
    StopWorker();
    if (source_) source_->Stop();
    clip_ = std::move(clip);
    loaded_ = playing_ = endHeard_ = false;
    lastReported_ = -1;
    nextOnset_ = 0;
    analysis_ = {};
    provider_.totalFrames_ = 0;
    if (!clip_ || clip_->sampleRate <= 0 || clip_->channels <= 0 || clip_->frameCount() == 0) {
        engine::Log::Error("AudioAnalyser: the clip " + (clip_ ? "\"" + clip_->name + "\" " : std::string()) +
                           "has no playable audio");
        return;
    }
    auto job = std::make_shared<Job>();
    job_ = job;
    if (onsets == Onsets::Skip) {
        job->result = FramesOf(*clip_);
        job->done = true;
        return;
    }
    engine::AudioClipPtr keep = clip_;
    worker_ = std::thread([job, keep] {
        Analyse(*keep, job->cancel, job->result);
        job->done = true;
    });
}

void AudioAnalyser::Play() {
    if (!loaded_) return;
    if (!source_) {
        source_ = std::make_unique<engine::AudioSource>(engine::Audio::GetMixer());
        source_->SetOnEnded([this] { endHeard_ = true; });
    }
    if (source_->GetClip() != clip_) source_->SetClip(clip_);
    audioOffsetMs_ = timing_offsets::GetAudioOffsetMs(engine::Audio::GetOutputName()) + songOffsetMs_;
    source_->Play();
    playing_ = true;
}

void AudioAnalyser::Pause() {
    if (source_) source_->Pause();
}

void AudioAnalyser::UnPause() {
    if (source_) source_->UnPause();
}

int64_t AudioAnalyser::GetHeardSamples() const {
    if (!source_ || !clip_) return 0;
    const int64_t position = source_->GetPositionFrames();
    if (position == 0) return 0;  // nothing heard yet, whatever the offset
    const int64_t offset = int64_t{audioOffsetMs_} * clip_->sampleRate / 1000;
    return std::clamp<int64_t>(position - offset, 0, static_cast<int64_t>(clip_->frameCount()));
}

double AudioAnalyser::GetHeardFrameExact() const {
    if (!clip_) return 0.0;
    return double(GetHeardSamples()) / analysis::GetAnalysisFrameSize(clip_->sampleRate);
}

double AudioAnalyser::GetFrameMilliseconds() const {
    if (!clip_ || clip_->sampleRate <= 0) return 1000.0 / 30.0;
    return 1000.0 * analysis::GetAnalysisFrameSize(clip_->sampleRate) / clip_->sampleRate;
}

int32_t AudioAnalyser::GetCurrentFrame() const {
    if (!source_ || !clip_) return 0;
    int32_t frame = static_cast<int32_t>(GetHeardSamples() / analysis::GetAnalysisFrameSize(clip_->sampleRate));
    return std::min(frame, std::max(0, provider_.totalFrames_ - 1));
}

void AudioAnalyser::Update() {
    if (job_ && job_->done) {
        if (worker_.joinable()) worker_.join();
        analysis_ = std::move(job_->result);
        job_.reset();
        provider_.totalFrames_ = analysis_.totalFrames;
        loaded_ = true;
        songLoaded.Invoke();
        return;
    }
    if (!playing_) return;
    ReportUpTo(endHeard_ ? provider_.totalFrames_ - 1 : GetCurrentFrame());
    if (endHeard_) {
        playing_ = false;
        endHeard_ = false;
        songEnded.Invoke();
    }
}

void AudioAnalyser::ReportUpTo(int32_t frame) {
    // A listener may stop playback or change the clip while reports run; stop reporting then.
    const engine::AudioClipPtr clip = clip_;
    while (lastReported_ < frame && clip_ == clip) {
        int32_t index = ++lastReported_;
        const int32_t horizon = index + provider_.kTargetOffset;
        while (nextOnset_ < analysis_.onsets.size() && analysis_.onsets[nextOnset_].frame <= horizon)
            provider_.onset.Invoke(OnsetType::Broadband, analysis_.onsets[nextOnset_++]);
        float interpolation = 0.0f;
        if (index == frame && source_) {
            const double exact = GetHeardFrameExact();
            interpolation = static_cast<float>(std::clamp(exact - std::floor(exact), 0.0, 1.0));
        }
        provider_.timingUpdate.Invoke(index, interpolation);
    }
}

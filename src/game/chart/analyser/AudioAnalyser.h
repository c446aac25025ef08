#pragma once
#include "chart/analyser/AnalysisEventProvider.h"
#include "chart/analysis/Onset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

// The analysis service of a play: analyses a clip on a worker thread, then plays it through the
// game's mixer and reports the frame being heard. The play's clock is that frame: the source's
// position is what has reached the listener, so reports follow the sound, not the game loop.
//
// Order: SetAudioClip → songLoaded (main thread, a frame or more later) → Play → timing and onset
// reports every game frame → Pause/UnPause as needed → songEnded once the last frame was heard.
class AudioAnalyser : public engine::Component {
public:
    AudioAnalyser();
    ~AudioAnalyser() override;

    // Whether a play needs the clip's onsets. A play that follows an authored chart reads only the
    // frames, so its clip is not analysed for onsets: its frames are counted and it is loaded at once.
    enum class Onsets { Find, Skip };

    // Starts analysing `clip` (replacing any clip and stopping playback); songLoaded follows on an
    // Update once the analysis is done. A clip that cannot be played is logged; no song-loaded report
    // follows.
    void SetAudioClip(engine::AudioClipPtr clip, Onsets onsets = Onsets::Find);
    engine::AudioClipPtr GetAudioClip() const { return clip_; }
    bool IsLoaded() const { return loaded_; }

    void Play();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_; }

    // The analysis frame being heard now; 0 before playback.
    int32_t GetCurrentFrame() const;
    // The clip's sample frame being heard now: the source's position less the audio offset (the
    // output's, read from the stored settings at each Play, plus the song's own), within the clip; 0
    // until the first sample has been heard. Kept in samples so a cut's timing can be measured finer
    // than an analysis frame.
    int64_t GetHeardSamples() const;
    // GetHeardSamples in analysis frames, with the fraction into the current one.
    double GetHeardFrameExact() const;
    // The length of one analysis frame of the clip in milliseconds; 1000/30 without a clip.
    double GetFrameMilliseconds() const;
    // The audio offset in force (milliseconds): the output's stored one plus the song's, taken at
    // each Play; SetAudioOffsetMs overrides it until the next Play.
    int32_t GetAudioOffsetMs() const { return audioOffsetMs_; }
    void SetAudioOffsetMs(int32_t ms) { audioOffsetMs_ = ms; }
    // The playing song's own offset (an imported song's nudge), added to the output's at each Play;
    // kept until changed.
    void SetSongOffsetMs(int32_t ms) { songOffsetMs_ = ms; }
    int32_t GetSongOffsetMs() const { return songOffsetMs_; }
    int32_t GetTotalFrames() const { return provider_.GetTotalFrames(); }
    const analysis::OnsetAnalysis& GetAnalysis() const { return analysis_; }

    AnalysisEventProvider& GetEventProvider() { return provider_; }

    engine::Event<> songLoaded;
    engine::Event<> songEnded;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Job;
    void StopWorker();
    void ReportUpTo(int32_t frame);

    engine::AudioClipPtr clip_;
    std::unique_ptr<engine::AudioSource> source_;
    AnalysisEventProvider provider_;
    analysis::OnsetAnalysis analysis_;
    std::shared_ptr<Job> job_;
    std::thread worker_;
    bool loaded_ = false;
    bool playing_ = false;
    bool endHeard_ = false;
    int32_t lastReported_ = -1;
    int32_t audioOffsetMs_ = 0;
    int32_t songOffsetMs_ = 0;
    size_t nextOnset_ = 0;
};

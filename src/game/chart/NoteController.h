#pragma once
#include "chart/NodeSpawn.h"
#include "chart/PlaySource.h"
#include "chart/analyser/AudioAnalyser.h"
#include "chart/generated/GeneratorSettings.h"
#include "chart/generated/RandomNodeData.h"
#include "chart/song/Song.h"
#include "core/GameTypes.h"
#include "engine/routine/RoutineOwner.h"
#include "engine/scene/Transform.h"

#include <optional>
#include <vector>

// The play scene's conductor. It hands the song to the analysis service, sets the node speed once the
// analysis is done, starts playback a second later, and turns the service's reports into nodes: the
// authored chart releases a wave per due frame in a catalogue play, the chart generator gets every
// usable onset in an imported-song play. It announces the end of the song 1.25 s after the last frame
// has been heard.
//
// Catalogue plays take their nodes from the authored chart alone: the onset handler feeds the
// generator only in LocalFile plays.
class NoteController : public engine::RoutineOwner {
public:
    static inline NoteController* instance = nullptr;
    static NoteController* GetInstance() { return instance; }

    // Base node speed in scene units per second along the depth axis (negative: toward the player).
    static constexpr float kOriginSpeedNode = -8.3f;
    static constexpr double kPlaybackDelaySeconds = 1.0;
    static constexpr double kSongEndedDelaySeconds = 1.25;

    // Scene values (the builder sets them before the first frame).
    AudioAnalyser* analyser = nullptr;
    NodeSpawner* prefabNodes = nullptr;
    std::vector<engine::Transform*> spawnPos;  // by lane id, 0 to 8
    RandomNodeData* rdNodeData = nullptr;
    PlaySource* playSource = nullptr;

    float originSpeedNode = kOriginSpeedNode;
    float currSpeedNode = kOriginSpeedNode;
    float fixedDistance = 0.0f;
    bool isPlaying = false;
    int32_t spaceNode = 16;
    int32_t strengthNode = 6;
    int32_t rankNode = 5;
    SongLevel customLevel = SongLevel::Easy;

    void PauseSong();
    void UnPauseSong();
    float GetScaleFrequency() const;
    std::vector<engine::Vector3> GetLanePos() const;
    float GetDistance() const;
    engine::Vector3 GetPosExactly() const;
    void PushThemeEvent();

    // The chart of this play (catalogue plays), as parsed at start.
    const std::optional<Song>& GetSong() const { return song_; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSongLoaded();
    void OnSongEnded();
    void OnTiming(const int32_t& index, const float& interpolation);
    void OnOnset(const OnsetType& type, const analysis::Onset& onset);
    void OnNextSong(const int32_t&) {}

    std::optional<Song> song_;
    bool localFile_ = false;
};

// The node speed of a play: the base speed scaled by f(speed scale) and f(frequency scale), with
// f(s) = 1 + 1.2 (s − 1).
float ComputeNodeSpeed(float originSpeed, float scaleGameSpeed, float scaleFrequency);

// One timing report of a catalogue play: the song releases its next due frame with the run's combo
// library (ComboManager) and, in normal play, may ask for a gift wave (IsGiftWaveWanted with the
// session's mode and gift storage).
void ReleaseSongFrame(Song& song, std::span<const engine::Vector3> listPosLane, int32_t index, float speed);

/*
 * Runs one play from the analyser's events. Start subscribes, reads the generator settings and
 * hands over the clip; the song-loaded report then fixes the node speed and schedules playback.
 * From there, timing reports drive the authored chart and onset reports drive the generator, with
 * localFile_ deciding which of the two handlers acts. The end report raises the game-wide event
 * after a delay.
 */
#include "chart/NoteController.h"

#include "chart/combo/ComboManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Coroutines.h"
#include "engine/routine/RoutineWaits.h"
#include "play/gift/GiftWaves.h"

namespace {

// The middle of lane ids 0 to 8.
constexpr size_t kCentreLane = 4;

// The action is taken by value so that it lives in the coroutine's frame across the wait; a
// reference to the caller's temporary would dangle.
engine::Routine After(double seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds(seconds);
    action();
}

}  // namespace

// A scale of 1 leaves the speed alone. With -8.3, a game speed of 1.5 and a frequency scale of 1,
// the result is -8.3 * 1.6 = -13.28. A factor reaches zero at a scale of 1/6 and turns negative
// below it, which would flip the direction.
float ComputeNodeSpeed(float originSpeed, float scaleGameSpeed, float scaleFrequency) {
    auto f = [](float s) { return 1.0f + 1.2f * (s - 1.0f); };
    return originSpeed * f(scaleGameSpeed) * f(scaleFrequency);
}

void NoteController::Awake() {
    // The first live controller keeps the role and a later one destroys its own object; an
    // instance that is no longer alive is replaced.
    if (instance && instance != this && instance->IsAlive()) {
        engine::Destroy(&GetGameObject());
        return;
    }
    instance = this;
}

void NoteController::OnDestroy() {
    // A duplicate destroyed in Awake also gets here, and must not clear the controller that holds
    // the role.
    if (instance == this) instance = nullptr;
}

void NoteController::OnEnable() { GameEventManager::NextSongEvent.AddListener(this, &NoteController::OnNextSong); }

void NoteController::OnDisable() { GameEventManager::NextSongEvent.RemoveListener(this, &NoteController::OnNextSong); }

void NoteController::Start() {
    if (!analyser) {
        engine::Log::Error("NoteController: no analyser in the play scene");
        return;
    }
    analyser->songLoaded.AddListener(this, &NoteController::OnSongLoaded);
    analyser->songEnded.AddListener(this, &NoteController::OnSongEnded);
    analyser->GetEventProvider().timingUpdate.AddListener(this, &NoteController::OnTiming);
    analyser->GetEventProvider().onset.AddListener(this, &NoteController::OnOnset);
    // Taken from the base speed, not currSpeedNode: -8.3 * 95 = -788.5, negative like the speed.
    fixedDistance = GetDistance();

    GameManager* session = GameManager::GetInstance();
    // Without a session the play falls back to the Easy settings and, below, counts as a catalogue
    // play.
    GeneratorSettings settings = GetGeneratorSettings(session ? session->customLevel : CustomLevel::Easy);
    spaceNode = settings.spaceNode;
    strengthNode = settings.strengthNode;
    rankNode = settings.rankNode;
    customLevel = settings.customLevel;

    localFile_ = session && session->gameType == ModePlay::LocalFile;
    if (!playSource) {
        engine::Log::Error("NoteController: nothing to play");
        return;
    }
    // Must be set before playback, as the analyser adds the song's offset to the output's at each
    // Play.
    analyser->SetSongOffsetMs(playSource->GetSongOffsetMs());
    if (!localFile_) {
        if (const Song* playing = playSource->GetPlayingSong()) {
            // Init works on this play's own copy. If there is no playing song, song_ stays empty
            // and OnTiming releases nothing, though the clip is still loaded.
            song_ = *playing;
            song_->Init(prefabNodes);
        }
        // The authored chart places the nodes; the onsets would go unheard (OnOnset).
        analyser->SetAudioClip(playSource->GetSongClip(), AudioAnalyser::Onsets::Skip);
    } else {
        analyser->SetAudioClip(playSource->GetImportedClip(), playSource->GetImportedAnalysis());
        if (rdNodeData) rdNodeData->Init(prefabNodes);
    }
}

void NoteController::OnSongLoaded() {
    GameEventManager::OnSongLoadedFrequency.Invoke(GetScaleFrequency());
    isPlaying = true;
    GameManager* session = GameManager::GetInstance();
    // Set before the delayed Play, so the first timing report already finds the final speed.
    currSpeedNode = ComputeNodeSpeed(originSpeedNode, session ? session->ScaleGameSpeed : 1.0f, GetScaleFrequency());
    StartCoroutine(After(kPlaybackDelaySeconds, [this] { analyser->Play(); }));
}

void NoteController::OnTiming(const int32_t& index, const float& /*interpolation*/) {
    if (localFile_ || !song_) return;
    std::vector<engine::Vector3> lanes = GetLanePos();
    // Nodes are released a full flight ahead: the report for frame 10 releases frame 105. Lane
    // positions are read afresh for each report.
    ReleaseSongFrame(*song_, lanes, index + analyser->GetEventProvider().GetTargetOffset(), currSpeedNode);
}

void NoteController::OnOnset(const OnsetType& /*type*/, const analysis::Onset& onset) {
    if (!localFile_ || !rdNodeData) return;
    // Both thresholds are exclusive: an onset whose rank equals rankNode is dropped. No offset is
    // added here as in OnTiming, because the analyser already reports onsets ahead and onset.frame
    // is the arrival frame.
    if (onset.rank <= rankNode || onset.strength <= static_cast<float>(strengthNode) ||
        onset.frame < kFirstGeneratedFrame)
        return;
    std::vector<engine::Vector3> lanes = GetLanePos();
    rdNodeData->CreateNode(lanes, onset.frame, currSpeedNode, GetScaleFrequency(), spaceNode, customLevel);
}

void NoteController::OnSongEnded() {
    // Clearing the flag before the wait keeps a repeated end report from raising the event twice.
    if (!isPlaying) return;
    isPlaying = false;
    StartCoroutine(After(kSongEndedDelaySeconds, [] {
        // What the play's end stores (history, stars, quests, unlocks) is written in one save.
        engine::PlayerPrefs::SaveBatch oneSave;
        GameEventManager::SongEndedEvent.Invoke();
    }));
}

void NoteController::PauseSong() {
    if (analyser) analyser->Pause();
}

void NoteController::UnPauseSong() {
    if (analyser) analyser->UnPause();
}

float NoteController::GetScaleFrequency() const {
    engine::AudioClipPtr clip = analyser ? analyser->GetAudioClip() : nullptr;
    // A 48000 Hz clip gives about 1.088; without a clip the scale is a neutral 1.
    return clip ? static_cast<float>(clip->sampleRate) / 44100.0f : 1.0f;
}

std::vector<engine::Vector3> NoteController::GetLanePos() const {
    std::vector<engine::Vector3> positions;
    positions.reserve(spawnPos.size());
    // An unset lane still takes its slot, as the origin, so an index in the result remains the
    // lane id.
    for (engine::Transform* lane : spawnPos) positions.push_back(lane ? lane->GetPosition() : engine::Vector3{});
    return positions;
}

float NoteController::GetDistance() const {
    return originSpeedNode * static_cast<float>(AnalysisEventProvider::kTargetOffset);
}

engine::Vector3 NoteController::GetPosExactly() const {
    if (spawnPos.size() <= kCentreLane || !spawnPos[kCentreLane]) return {};
    engine::Vector3 position = spawnPos[kCentreLane]->GetPosition();
    // With the base speed this moves the point by -788.5 / 30, about -26.3, along z.
    position.z += fixedDistance / 30.0f;
    return position;
}

void NoteController::PushThemeEvent() { GameEventManager::ThemeUpdateEvent.Invoke(); }

void ReleaseSongFrame(Song& song, std::span<const engine::Vector3> listPosLane, int32_t index, float speed) {
    ComboManager* combos = ComboManager::GetInstance();
    const GameManager* session = GameManager::GetInstance();
    const bool askGift =
        session && IsGiftWaveWanted(session->gameType, song.ModeDifficult, session->giftStorage.get());
    // Without a combo manager the song gets a null library, and without a session no gift is asked
    // for.
    song.CreatePlusNode(listPosLane, index, speed, combos ? &combos->GetLibrary() : nullptr, askGift);
}

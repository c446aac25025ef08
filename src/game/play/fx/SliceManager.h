#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Singleton.h"

#include <cstdint>
#include <string>

// The slash sound in time with the music, for the whole run (a persistent singleton): every node
// created schedules one slash sound kSlashDelaySeconds later (the look-ahead, 95 frames at 30 a
// second), which plays only if the player is on a combo then and the slash sound is still on. The
// sound is the slash sound equipped when the song started.
class SliceManager : public engine::Singleton<SliceManager> {
public:
    static constexpr float kSlashDelaySeconds = 95.0f / 30.0f;

    static SliceManager* GetInstance() { return instance; }

    engine::AudioClipPtr acCurrent;
    std::string nameClipCurrent;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnNodeCreate(int32_t idLane, int32_t index);
    void OnPlaySong(int32_t songId);
    void OnBackToHome();
    engine::Routine PlaySlashLater();
    static bool IsSlashSoundOn();
};

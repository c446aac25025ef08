#pragma once
#include "engine/scene/Singleton.h"

#include <string_view>

// Plays named sounds for screen controls, for the whole run (a persistent singleton), and silences
// every sound when a song ends (endless plays go on).
class SoundManager : public engine::Singleton<SoundManager> {
public:
    static SoundManager* GetInstance() { return instance; }

    void OnPlaySound(std::string_view name);
    void OnClick();  // "wetClick"
    // SongEndedEvent: unless the play is endless, stops every sound at once.
    void OnSongEnd();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

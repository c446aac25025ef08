#pragma once
#include "engine/scene/Singleton.h"

// The persistent component that applies the device settings at start-up: it chooses the interface
// language on the first run and holds the two effect switches, which live in the stored settings.
class GameSetting : public engine::Singleton<GameSetting> {
public:
    static GameSetting* GetInstance() { return instance; }

    // Length in seconds of a song preview.
    static constexpr float TimeListenSong = 15.0f;

    bool GetActiveSoundSlash() const;
    void SetActiveSoundSlash(bool on);
    bool GetActiveHighEffect() const;
    void SetActiveHighEffect(bool on);

    // The first-run language choice: on the first run only, the first of the device's preferred
    // locales that the localization offers becomes current, else English. Public for tests.
    static void ChooseFirstRunLanguage();

protected:
    void Awake() override;
};

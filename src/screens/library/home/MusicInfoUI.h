#pragma once
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/routine/RoutineOwner.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The home scene's top bar and sound: cash, total stars, the rank title and the equipped avatar;
// marks on the daily-login and quest buttons when a reward waits; the home music, the battle tune
// while a battle is being prepared, and the faded preview of a song the player listens to. Its
// buttons open the other popups. Main thread only.
class MusicInfoUI : public engine::RoutineOwner {
public:
    MusicInfoUI();
    ~MusicInfoUI() override;

    // Scene values.
    engine::ui::Text* txtGold = nullptr;
    engine::ui::Text* txtTitle = nullptr;
    engine::ui::Text* txtTotalStar = nullptr;
    engine::ui::Image* imgAvata = nullptr;
    engine::GameObject* goAlertDailyLogin = nullptr;
    engine::GameObject* goAlertQuest = nullptr;
    engine::AudioClipPtr bgClip;
    engine::AudioClipPtr bgPvpClip;
    // Loops still being made (home/HomeMusic.h), taken into bgClip and bgPvpClip once ready; until
    // then the screen is silent where it would play them. The battle loop is asked for on the first
    // battle.
    std::shared_future<engine::AudioClipPtr> bgClipMaking;
    std::function<std::shared_future<engine::AudioClipPtr>()> makeBgPvpClip;
    float fadeTime = 2.0f;    // seconds of the preview's fades
    float timeUpdate = 1.0f;  // seconds of game time between refreshes of the bar

    // State.
    int32_t idListenSong = 9999;
    engine::RoutineHandle CountDownTestSong;
    double lastUpdateTime = 0.0;

    // A preview starts this far into the song, seconds.
    static constexpr double kPreviewStartSeconds = 10.0;
    static constexpr const char* kLeaderboardName = "High Score";
    static constexpr const char* kLocalRecordsPopup = "LocalRecordsUIPnl";
    static constexpr const char* kMedalPopup = "MedalUIPnl";
    static constexpr const char* kResetConfirmText =
        "Delete all your progress? Cash, stars, songs and items will be lost.";

    engine::AudioSource& GetAudioSource() { return *audioSource; }

    // Buttons.
    void OnClickDailyGift();
    void OnClickSpin();
    void OnClickQuest();
    void OnClickAvatar();
    void OnClickMoreLife();
    void OnClickSetting();
    void OnClickShop(int32_t index);
    // Opens the records kept on this device.
    void OnClickLeaderBoard();
    // The rank title opens the medal panel.
    void OnClickRank();
    void OnClickRewardVideo();
    // Stores that the player went to rate, then opens the store page (a stored setting) with the
    // system's opener.
    void RateNow();
    // Asks first (one press must not erase the player's progress); on OK deletes every stored setting.
    // The settings popup's Reset progress button.
    static void ResetData();
    // What ResetData's OK does.
    static void DeleteAllData();

    void EnableBGMusic(bool enable);
    void ChangeMusicBG(const bool& isPvpProcessing);
    std::string CheckRankName() const;
    int32_t CheckNextRankNum() const;
    void OnListenSong(int32_t) {}

    // The bar's texts and marks from the stored settings and the session, now.
    void RefreshBar();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class Loop { None, Home, Battle };
    void PlayClip(const engine::AudioClipPtr& clip);
    // Plays the loop, or waits for it while it is being made.
    void PlayLoop(Loop loop);
    void TakeMadeLoops();
    void OnLoadTestMusicFinish();
    void UpdateAvatar();
    void FadeTo(float volume, float seconds);
    engine::Routine PreviewCountdown(float wait);

    std::unique_ptr<engine::AudioSource> audioSource;
    bool followsEquipment_ = false;
    Loop waitingLoop_ = Loop::None;  // the loop that starts once it is made
    std::shared_future<engine::AudioClipPtr> bgPvpClipMaking_;
    bool refreshed_ = false;
};

#pragma once
#include <string>

#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "engine/routine/Routine.h"

// The home panel ("MusicMapUIPnl"). Every time it is shown it runs the start-up prompts in order:
// the rating prompt, the announcements of newly opened modes, the one-time bonus lives, the first
// rewards after the first and second finished songs, and the tutorial offer (home::PlanStartup).
// The message dialog holds one message at a time, so when several apply only the last stays on
// screen; the stored flags of the earlier ones are written all the same.
class MusicMapUIPanel : public PanelCore {
public:
    static inline MusicMapUIPanel* instance = nullptr;
    static MusicMapUIPanel* GetInstance() { return instance; }
    ~MusicMapUIPanel() override;

    static constexpr const char* kPanelName = panel::kHome;
    static constexpr const char* kRatePopup = panel::kRate;
    static constexpr const char* kNewBattleModeText = "New Battle Mode";
    static constexpr const char* kNewLeagueText = "New Champions League";

    // Scene values.
    std::string iconPvp;  // sprite names shown with the mode announcements
    std::string iconCL;
    bool isTryInitGameServices = false;
    bool isRate = false;  // not used

    void Back() override;
    // Opens the song list.
    void OnClickPlay();

    void ShowNewUnlock();
    void ShowRewardLife();

    static int32_t GetRewardCount();
    static void SetRewardCount(int32_t value);
    static bool IsBonusLifeFirst();
    static void SetBonusLifeFirst(bool pending);
    static bool IsBonusLifeSeconds();
    static void SetBonusLifeSeconds(bool pending);
    static bool IsShowUnlockPvp();
    static void SetShowUnlockPvp(bool shown);
    static bool IsShowUnlockChampionsLeague();
    static void SetShowUnlockChampionsLeague(bool shown);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void RunStartup();
    engine::Routine InitGameServicesLater();
};

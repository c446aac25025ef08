#pragma once
#include "core/ScreenNames.h"
#include "core/screens/PanelCore.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <optional>

class FindOpponentUI;
class SongItemInfo;
namespace engine::ui {
class Text;
}

// The PvP panel ("PvpUIPnl"), opened by the song list once its entry checks have passed: each time
// it stakes the standard bet and runs the opponent search; when the search ends it picks a random
// PvP song and starts the match, whose start takes the bet and a life once the song's audio is
// ready (nothing is taken for a match that cannot start). Main thread only.
class PvpUIPnl final : public PanelCore {
public:
    static constexpr const char* kPanelName = panel::kPvp;

    // Scene values.
    FindOpponentUI* findOpponentUI = nullptr;
    engine::ui::Text* txtBet = nullptr;  // the stake, shown while searching

    // For tools: the catalogue id of the song the next match plays instead of a random PvP song.
    std::optional<int32_t> songOverride;

    void OnSelectPvp(int32_t cash);
    void OnInsertSuccess() { OnSelectPvp(100); }
    void GoPvp();
    static bool CheckCash(int32_t cash);
    static bool CheckNameChangeAvaiable();

protected:
    void OnEnable() override;

private:
    const SongItemInfo* ChooseSong() const;
    engine::Routine SelectWhenShown();
    engine::Routine StartAfter(double seconds, const SongItemInfo* song);
};

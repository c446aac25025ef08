#pragma once
#include "engine/routine/RoutineOwner.h"

#include <array>
#include <cstdint>
#include <string>

struct ChampionInfo;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// One entrant's view on the league board: avatar and name (hidden behind "_______" until its reveal
// time), the knocked-out marker, and the three places it advances to as it wins.
class ChampionUI final : public engine::RoutineOwner {
public:
    static constexpr const char* kHiddenName = "_______";

    // Scene values.
    engine::ui::Image* imgIcon = nullptr;
    engine::ui::Text* txtName = nullptr;
    std::string none;  // the placeholder picture
    engine::GameObject* goLose = nullptr;

    // The places (second round, final, winner) and the advance marks out of each place.
    std::array<engine::GameObject*, 3> Positions{};
    std::array<engine::GameObject*, 3> Anims{};

    void FirstInit(double time, int32_t idSlot, engine::GameObject* posWin1, engine::GameObject* posWin2,
                   engine::GameObject* posWin3, engine::GameObject* anim1, engine::GameObject* anim2,
                   engine::GameObject* anim3);
    void Init(double time, int32_t idSlot);
    // On UpdateChampionsInfo: advances to the place of the entrant's wins, shows its name at once and
    // the knocked-out marker if it is out; the player's third win raises ChampionLeagueWinEvent.
    void OnUpdateInfo();

    // The entrant this view shows (the league's), null when the league has none in that slot.
    const ChampionInfo* GetInfo() const;
    int32_t GetSlot() const { return idSlot_; }

protected:
    void Awake() override;

private:
    void ShowNameAndIcon();
    engine::Routine RevealAfter(double seconds);

    int32_t idSlot_ = 0;
};

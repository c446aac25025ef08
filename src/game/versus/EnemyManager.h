#pragma once
#include "engine/scene/Component.h"
#include "versus/OpponentPlay.h"
#include "versus/PlayerPvPInfo.h"

#include <memory>
#include <optional>

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

// The simulated opponent of a PvP or league match, in the play scene: at its start it chooses the
// opponent from the player's play history (OpponentChoice) and makes its plan; on every node's
// active moment it plays that node (OpponentPlay) and drives the opponent display beside the
// player's HUD. In any other mode it hides the display and does nothing. The result panel reads
// GetInfo once the song has ended.
class EnemyManager final : public engine::Component {
public:
    static EnemyManager* GetInstance() { return instance_; }

    // Scene values.
    engine::GameObject* goDisplay = nullptr;  // the whole opponent display
    engine::ui::Text* txtPoint = nullptr;
    engine::ui::Text* txtComboCount = nullptr;
    engine::ui::Text* txtName = nullptr;
    engine::ui::Image* imgIcon = nullptr;  // the opponent's avatar (NameLibrary::BotIcon)
    engine::GameObject* goPerfect = nullptr;
    engine::GameObject* goGreat = nullptr;
    engine::GameObject* goMiss = nullptr;
    float markerSeconds = 0.45f;  // how long a Perfect, Great or miss marker stays

    // The opponent's totals; empty when no match is being played.
    PlayerPvPInfo GetInfo() const;
    // The opponent's current play (none outside a match).
    const OpponentPlay* GetPlay() const { return play_ ? &*play_ : nullptr; }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSliceNode(const int32_t& index);
    void OnEndSong();
    void ShowMarker(engine::GameObject* marker);
    void RefreshDisplay();

    std::unique_ptr<RandomSource> random_;  // the match's own draws, from the play's opponent seed
    std::optional<OpponentPlay> play_;
    engine::GameObject* shownMarker_ = nullptr;
    double markerUntil_ = 0.0;

    static inline EnemyManager* instance_ = nullptr;
};

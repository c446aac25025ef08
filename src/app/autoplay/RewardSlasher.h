#pragma once
#include "engine/input/ScriptedFingers.h"

#include <cstdint>

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace app {

// The scripted player's part after the song: while the end-of-song reward item shows, it slashes
// across it again and again, each slash a finger of its own pressed left or right of the item, drawn
// across it over a few frames and lifted, so every slash counts once.
class RewardSlasher {
public:
    explicit RewardSlasher(engine::ScriptedFingers& fingers) : fingers_(fingers) {}

    void BeforeFrame(const engine::Engine& engine, const engine::Camera& camera);
    // Slashes started so far.
    int32_t GetSlashCount() const { return slashes_; }

    // Frames of one slash (press, moves) and the frames between two.
    static constexpr int kSlashFrames = 6;
    static constexpr int kRestFrames = 2;

private:
    engine::ScriptedFingers& fingers_;
    int64_t contact_ = 0;  // 0: no finger down
    int step_ = 0;
    int rest_ = 0;
    int32_t slashes_ = 0;
};

}  // namespace app

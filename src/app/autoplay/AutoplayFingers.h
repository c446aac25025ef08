#pragma once
#include "core/GameTypes.h"
#include "engine/Object.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Node;
namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace app {

// How the scripted player plays. A wave is the nodes that share one node index (the session counts
// each index once); 0 turns a rule off.
struct AutoplayStyle {
    int32_t missEvery = 0;   // every N-th wave is left alone
    int32_t greatEvery = 0;  // every N-th wave (not missed) is cut late, for a Great
    // Set: every cut lands this many milliseconds after its aim's heard moment, to the sample (the
    // caller steps the clock by NextStepSeconds); unset: cuts fall on whole game frames near the aim.
    std::optional<int32_t> lateMs;
};

// Where the song is heard before a frame: the analysis frame, the exact position in frames and one
// frame's length in milliseconds.
struct HeardPosition {
    int32_t frame = 0;
    double exactFrame = 0.0;
    double frameMs = 1000.0 / 30.0;
};

// A unit screen vector (pixels, y up) of a swipe in `type`'s direction; none for Bomb, All, None.
std::optional<engine::Vector2> GetSwipeVector(TypeDirection type);

// The analysis frame a wave's nodes are aimed at: their index for a Perfect, a few frames later
// (still inside the window) for a Great.
int32_t GetAimFrame(int32_t index, bool great);
inline constexpr int32_t kGreatLateFrames = 5;

// A player with two scripted fingers. Before each game frame it looks at the live nodes of the play
// scene and moves up to two contacts at once so that the frame's finger reports cut them: for a
// directional node a press just before it on screen, a move onto it in its direction, and a move on
// past it (the ray of that last move's start position hits the node while the previous movement's
// flags are set); for an All node a press on it. A swipe starts at most once a frame, so the two
// fingers of a wave overlap and the first lifts while the second is down. Bombs and the waves the
// style misses are left alone.
//
// Time: the caller gives the analysis frame heard last; game frames are about half an analysis
// frame, so a swipe started two frames ahead of its aim cuts within a frame of it.
class AutoplayFingers final : public engine::Object {
public:
    AutoplayFingers(engine::ScriptedFingers& fingers, AutoplayStyle style);
    ~AutoplayFingers() override;

    void BeforeFrame(int32_t heardFrame, const engine::Engine& engine, const engine::Camera& camera);
    void BeforeFrame(const HeardPosition& heard, const engine::Engine& engine, const engine::Camera& camera);
    // How long the coming frame should be so that a cut due in it lands on its moment (only with a
    // style's lateMs): `frameSeconds` when none is due, otherwise the time to the earliest cut's
    // moment, at least a millisecond.
    double NextStepSeconds(double frameSeconds) const;

    int32_t GetWaveCount() const { return waveCount_; }

private:
    enum class Plan { Perfect, Great, Miss };
    struct Swipe {
        int64_t contact = 0;
        std::vector<engine::Vector2> points;  // one per frame: press, moves
        size_t next = 0;                      // the point the next frame goes to; at the end: release
        int32_t stepsDone = 0;                // frames run since the press
        int32_t cutStep = 0;                  // the frame after the press whose report cuts
        std::optional<double> cutAtMs;        // heard moment the cut is meant for (timed style)
    };
    struct Target {
        Node* node;
        int32_t aim;
        double aimMs;  // the heard moment of the cut, timed style
    };

    void OnNodeCreate(int32_t index);
    void AdvanceSwipes();
    // False (nothing pressed) when no point of the node is in reach of a ray.
    bool StartSwipe(const Node& node, const engine::Camera& camera, std::optional<double> cutAtMs);

    engine::ScriptedFingers& fingers_;
    AutoplayStyle style_;
    int32_t waveCount_ = 0;
    int32_t cutWaveCount_ = 0;
    std::optional<int32_t> lastIndex_;
    std::map<int32_t, Plan> plans_;                    // by node index
    std::set<std::pair<std::string, int32_t>> taken_;  // (node object name, index) already swiped
    std::vector<Swipe> swipes_;                        // the swipes under way
    std::vector<Node*> nodes_;                         // the scene's nodes, active or not
    std::optional<uint64_t> nodesVersion_;             // the engine's components when nodes_ was found
    std::vector<const Node*> bombs_;                   // live bombs, found each frame
    int64_t nextContact_ = 1;
    double heardMs_ = 0.0;  // as of the last BeforeFrame
};

}  // namespace app

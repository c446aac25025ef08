#pragma once
#include "engine/math/Vector2.h"

#include <cstdint>
#include <map>
#include <vector>

// The recent screen positions of every finger, for the lines of the finger trail. A finger's path
// takes a point each frame it has moved at least kMinSpacing pixels (and always its first); points
// older than kLifetime seconds fall off, also after the finger is lifted, so a line shrinks away
// behind its finger rather than vanishing. Pure: time comes in as an argument.
class TrailPaths {
public:
    static constexpr double kLifetime = 0.12;   // seconds
    static constexpr float kMinSpacing = 4.0f;  // screen pixels
    static constexpr size_t kMaxPoints = 32;

    struct Point {
        engine::Vector2 screen;
        double time;
    };

    // A report of a touching finger at `now`.
    void Touch(int32_t finger, engine::Vector2 screen, double now);
    // Drops old points, and paths left empty.
    void Age(double now);

    // Paths by finger number, oldest point first.
    const std::map<int32_t, std::vector<Point>>& GetPaths() const { return paths_; }

private:
    std::map<int32_t, std::vector<Point>> paths_;
};

// Which of the two tip effects follows which finger. A finger that goes down among the first two of
// the touching list takes a free tip (tip 0 first); a later finger takes none. Lifting a finger frees
// its tip. Pure.
class TrailTips {
public:
    // Returns the tip the finger now holds (0 or 1), or -1.
    int OnDown(int32_t finger, int listPosition);
    // Returns the tip the finger gave up, or -1.
    int OnUp(int32_t finger);
    // The finger holding `tip`, or -1.
    int32_t GetHolder(int tip) const { return holders_[tip]; }

private:
    int32_t holders_[2] = {-1, -1};
};

/*
 * Turns finger reports into short timed paths and hands out two tip slots. Touch appends points
 * and Age trims them, so Age has to keep running after a finger lifts for its line to shrink.
 */
#include "play/fx/TrailPaths.h"

#include <algorithm>

void TrailPaths::Touch(int32_t finger, engine::Vector2 screen, double now) {
    std::vector<Point>& path = paths_[finger];
    // Distance is taken from the last stored point, not the last report, so slow drift adds up
    // until it reaches kMinSpacing.
    if (!path.empty() && (path.back().screen - screen).Magnitude() < kMinSpacing) {
        path.back().time = now;  // resting: the head stays fresh
        return;
    }
    path.push_back(Point{screen, now});
    if (path.size() > kMaxPoints)
        path.erase(path.begin());
}

void TrailPaths::Age(double now) {
    for (auto it = paths_.begin(); it != paths_.end();) {
        std::vector<Point>& path = it->second;
        // Erases up to the first fresh point, which is enough as long as `now` does not go back
        // between calls.
        path.erase(path.begin(), std::find_if(path.begin(), path.end(),
                                              [now](const Point& p) { return now - p.time <= kLifetime; }));
        it = path.empty() ? paths_.erase(it) : std::next(it);
    }
}

int TrailTips::OnDown(int32_t finger, int listPosition) {
    if (listPosition < 0 || listPosition > 1)
        return -1;
    // A negative holder marks a free tip, so finger numbers must be 0 or more.
    for (int tip : {0, 1})
        if (holders_[tip] < 0) {
            holders_[tip] = finger;
            return tip;
        }
    return -1;
}

int TrailTips::OnUp(int32_t finger) {
    for (int tip : {0, 1})
        if (holders_[tip] == finger) {
            holders_[tip] = -1;
            return tip;
        }
    return -1;
}

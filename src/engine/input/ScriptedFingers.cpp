/*
 * Keeps contacts in a list that Press and Release edit and Poll copies out without consuming, so a
 * contact goes on touching until released.
 */
#include "engine/input/ScriptedFingers.h"

#include <algorithm>

namespace engine {

void ScriptedFingers::Press(int64_t id, Vector2 position) {
    for (RawTouch& touch : touching_)
        if (touch.id == id) {
            // Moved in place, so the contact keeps its rank in going-down order.
            touch.position = position;
            return;
        }
    touching_.push_back({id, position});
}

void ScriptedFingers::Release(int64_t id) {
    std::erase_if(touching_, [id](const RawTouch& t) { return t.id == id; });
}

bool ScriptedFingers::IsTouching(int64_t id) const {
    return std::any_of(touching_.begin(), touching_.end(), [id](const RawTouch& t) { return t.id == id; });
}

void ScriptedFingers::Poll(std::vector<RawTouch>& touching) {
    touching.insert(touching.end(), touching_.begin(), touching_.end());
}

}  // namespace engine

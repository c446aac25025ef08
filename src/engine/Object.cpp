/*
 * Hands out slots and generation numbers from one process-wide table and tests liveness by
 * comparing a handle with its slot. Construction and Kill each bump the slot's generation: a fresh
 * slot goes from 0 to 1 when taken, 2 when freed and 3 when taken again, so the handle holding 1
 * stays dead.
 */
#include "engine/Object.h"

#include <vector>

namespace engine {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};  // slot 0 is never handed out
    std::vector<uint32_t> freeSlots;
    uint32_t live = 0;
};

SlotTable& Slots() {
    static SlotTable table;
    return table;
}

}  // namespace

bool ObjectHandle::IsAlive() const {
    const SlotTable& table = Slots();
    return generation_ != 0 && index_ < table.generations.size() && table.generations[index_] == generation_;
}

Object::Object() {
    SlotTable& table = Slots();
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(table.generations.size());
        table.generations.push_back(0);
    }
    uint32_t& generation = table.generations[index];
    // Wrapping skips 0, which marks a null handle: 4294967295 is followed by 1.
    generation = generation + 1 == 0 ? 1 : generation + 1;
    handle_ = ObjectHandle(index, generation);
    ++table.live;
}

Object::~Object() { Kill(); }

void Object::Kill() {
    // Lets a subclass call Kill early: the destructor's second call stops here instead of freeing
    // the slot twice.
    if (!handle_.IsAlive()) {
        return;
    }
    SlotTable& table = Slots();
    uint32_t& generation = table.generations[handle_.index_];
    generation = generation + 1 == 0 ? 1 : generation + 1;
    table.freeSlots.push_back(handle_.index_);
    --table.live;
}

uint32_t CountLiveObjects() { return Slots().live; }

}  // namespace engine

/*
 * Turns press, move and lift events into the list of touches that a poll returns. The map holds
 * each contact's state and order_ its place in the list; the two must hold the same ids, so an
 * addition or removal touches both. Events edit this state, and Poll reads it and drops what was
 * lifted before being reported.
 */
#include "platform/video/ContactList.h"

#include <algorithm>

namespace platform {

void ContactList::Down(int64_t id, engine::Vector2 position) {
    auto [it, added] = contacts_.try_emplace(id);
    if (added)
        order_.push_back(id);
    // Down again before a poll saw it lifted: it simply stays down.
    it->second.position = position;
    it->second.released = false;
}

void ContactList::Move(int64_t id, engine::Vector2 position) {
    auto it = contacts_.find(id);
    if (it != contacts_.end() && !it->second.released)
        it->second.position = position;
}

void ContactList::Up(int64_t id) {
    auto it = contacts_.find(id);
    if (it == contacts_.end())
        return;
    if (it->second.polled) {
        contacts_.erase(it);
        order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
    } else {
        it->second.released = true;
    }
}

void ContactList::LiftAll() {
    // Up can erase from order_, so the loop walks a copy.
    for (int64_t id : std::vector<int64_t>(order_)) Up(id);
}

bool ContactList::IsDown(int64_t id) const {
    auto it = contacts_.find(id);
    return it != contacts_.end() && !it->second.released;
}

void ContactList::Poll(std::vector<engine::RawTouch>& touching) {
    touching.clear();
    for (int64_t id : order_) touching.push_back(engine::RawTouch{id, contacts_[id].position});
    // A second pass, because a contact lifted before this poll must be reported above before it is
    // dropped.
    for (auto it = order_.begin(); it != order_.end();) {
        Contact& contact = contacts_[*it];
        contact.polled = true;
        if (contact.released) {
            contacts_.erase(*it);
            it = order_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform

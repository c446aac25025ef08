#pragma once
#include "engine/input/FingerSource.h"

#include <map>
#include <vector>

namespace platform {

// The contacts a window's events report, kept between polls of the touch input. A contact that
// goes down and up between two polls is still reported once (a quick click is not lost); one lifted
// after it was reported is gone at the next poll. Poll order is going-down order.
class ContactList {
public:
    void Down(int64_t id, engine::Vector2 position);
    void Move(int64_t id, engine::Vector2 position);  // ignored for contacts not down
    void Up(int64_t id);
    void LiftAll();
    bool IsDown(int64_t id) const;

    void Poll(std::vector<engine::RawTouch>& touching);

private:
    struct Contact {
        engine::Vector2 position;
        bool polled = false;    // reported at least once
        bool released = false;  // lifted before it was reported: report once, then drop
    };
    std::map<int64_t, Contact> contacts_;
    std::vector<int64_t> order_;
};

}  // namespace platform

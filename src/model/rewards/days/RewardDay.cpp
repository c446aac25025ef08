#include "rewards/days/RewardDay.h"

namespace reward_day {

namespace {
const engine::WallClock* clock_ = nullptr;
}  // namespace

void SetClock(const engine::WallClock* clock) {
    clock_ = clock;
}

const engine::WallClock& GetClock() {
    return clock_ ? *clock_ : engine::WallClock::System();
}

}  // namespace reward_day

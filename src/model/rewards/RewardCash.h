#pragma once
#include <cstdint>

// The stored cash, as the reward operations change it. A reward writes its collected flag, its cash
// and its items as one group that the next save commits whole, so a crash in the middle keeps either
// all of it or none of it.
namespace reward_cash {

int32_t Get();
// Adds `amount` (may be negative) to the stored cash without saving: the caller's save commits it
// with the rest of its group.
void AddUnsaved(int32_t amount);

}  // namespace reward_cash

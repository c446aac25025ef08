#pragma once

// The timing ring around a node before its perfect moment, as the node drives it: a component of the
// ring template that runs its animation once over `seconds`.
class TimingRing {
public:
    virtual ~TimingRing() = default;
    virtual void Init(float seconds) = 0;
};

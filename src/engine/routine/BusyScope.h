#pragma once

namespace engine {

// Marks work as running for as long as it lives. A routine keeps one on its frame, so the mark comes
// off however the routine ends: finished, given up, or stopped with its owner. A flag suits work that
// runs one at a time, a count work that may overlap.
class BusyScope {
public:
    explicit BusyScope(bool& flag) : flag_(&flag) { flag = true; }
    explicit BusyScope(int& count) : count_(&count) { ++count; }
    ~BusyScope() {
        if (flag_)
            *flag_ = false;
        else
            --*count_;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool* flag_ = nullptr;
    int* count_ = nullptr;
};

}  // namespace engine

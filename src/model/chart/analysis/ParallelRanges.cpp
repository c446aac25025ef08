/*
 * Shares an index range between the caller and a set of waiting helper threads. Run publishes a
 * job under the mutex and bumps generation_; each helper works out its own range from its part
 * number, and Run returns once pending_ has fallen to 0.
 */
#include "chart/analysis/ParallelRanges.h"

namespace analysis {
namespace {

// The part'th of `parts` near-equal contiguous ranges of [0, count).
void RangeOf(size_t part, size_t parts, size_t count, size_t& begin, size_t& end) {
    // Multiplying before dividing spreads the remainder without gaps or overlaps: 10 items in 3
    // parts give [0, 3), [3, 6) and [6, 10).
    begin = count * part / parts;
    end = count * (part + 1) / parts;
}

}  // namespace

ParallelRanges::ParallelRanges(size_t helperThreads) {
    for (size_t i = 0; i < helperThreads; ++i) helpers_.emplace_back([this, i] { HelperLoop(i + 1); });
}

ParallelRanges::~ParallelRanges() {
    {
        // Set under the lock so that a helper between testing its condition and going to sleep
        // cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
}

void ParallelRanges::Run(size_t count, const Work& work) {
    const size_t parts = GetPartCount();
    if (parts == 1 || count < parts) {
        work(0, 0, count);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // Only a pointer is stored; it stays valid because Run does not return before the helpers
        // are done.
        work_ = &work;
        count_ = count;
        pending_ = helpers_.size();
        ++generation_;
    }
    wake_.notify_all();
    size_t begin = 0;
    size_t end = 0;
    RangeOf(0, parts, count, begin, end);
    work(0, begin, end);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return pending_ == 0; });
    work_ = nullptr;
}

void ParallelRanges::HelperLoop(size_t part) {
    size_t seen = 0;
    for (;;) {
        const Work* work = nullptr;
        size_t count = 0;
        {
            std::unique_lock lock(mutex_);
            // Comparing generations filters out spurious wake-ups and keeps a helper from running
            // the same job twice.
            wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_)
                return;
            seen = generation_;
            work = work_;
            count = count_;
        }
        size_t begin = 0;
        size_t end = 0;
        RangeOf(part, GetPartCount(), count, begin, end);
        (*work)(part, begin, end);
        {
            std::lock_guard lock(mutex_);
            --pending_;
        }
        done_.notify_one();
    }
}

}  // namespace analysis

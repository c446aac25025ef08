#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace analysis {

// A fixed set of helper threads that share out index ranges with the calling thread: Run(count, work)
// splits [0, count) into one contiguous range per thread (the caller takes the first) and returns
// when all are done. Threads live as long as the object. Run is called from one thread at a time.
class ParallelRanges {
public:
    // work(part, begin, end): `part` (0 = the caller) lets each thread use its own scratch space.
    using Work = std::function<void(size_t part, size_t begin, size_t end)>;

    explicit ParallelRanges(size_t helperThreads);
    ~ParallelRanges();
    ParallelRanges(const ParallelRanges&) = delete;
    ParallelRanges& operator=(const ParallelRanges&) = delete;

    size_t GetPartCount() const { return helpers_.size() + 1; }
    void Run(size_t count, const Work& work);

private:
    void HelperLoop(size_t part);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const Work* work_ = nullptr;
    size_t count_ = 0;
    size_t generation_ = 0;  // bumped for every Run; helpers wait for a new one
    size_t pending_ = 0;     // helpers still working on this generation
    bool stopping_ = false;
};

}  // namespace analysis

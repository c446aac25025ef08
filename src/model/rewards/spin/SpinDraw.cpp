/*
 * Draws a number in hundredths and picks the first gift in list order whose rate window holds it.
 */
#include "rewards/spin/SpinDraw.h"

#include "engine/Log.h"

namespace spin {

namespace {
constexpr int32_t kStepsPerUnit = 100;
}  // namespace

float DrawRate(RandomSource& random) {
    // The top step is 99 * 100 = 9900; step 1234 becomes 12.34.
    const int32_t steps = random.Range(0, static_cast<int32_t>(kDrawMax) * kStepsPerUnit);
    return static_cast<float>(steps) / static_cast<float>(kStepsPerUnit);
}

std::optional<size_t> FindGiftByRate(std::span<const GiftSpinInfo> gifts, float r) {
    for (size_t i = 0; i < gifts.size(); ++i)
        if (gifts[i].startRate <= r && r <= gifts[i].endRate)
            return i;
    return std::nullopt;
}

// An empty list also gives 0, so check for gifts before indexing.
size_t SelectGift(std::span<const GiftSpinInfo> gifts, float r) {
    if (std::optional<size_t> index = FindGiftByRate(gifts, r))
        return *index;
    engine::Log::Error("Can't random item get first Item.");
    return 0;
}

}  // namespace spin

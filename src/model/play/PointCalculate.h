#pragma once
#include <cstdint>
#include <span>
#include <utility>

// The points of one play and the combo multiplier (`rate`). The game session owns one for the player
// and feeds it every slice and every miss; the simulated opponent owns one in bot mode, which scores
// the same but raises no events. A fresh one is made for every play.
class PointCalculate {
public:
    // Combo streak threshold → multiplier, walked in this order.
    using Milestone = std::pair<int32_t, int32_t>;
    static constexpr Milestone milestonesPoint[] = {{0, 1},    {10, 2},   {30, 4},   {50, 6},
                                                    {70, 8},   {100, 12}, {150, 17}, {200, 22},
                                                    {250, 27}, {300, 35}, {400, 45}, {500, 60}};
    static constexpr int32_t kPerfectPoints = 3000;
    static constexpr int32_t kGreatPoints = 1000;

    explicit PointCalculate(bool isBot = false) : isBot(isBot) {}

    int32_t GetPoint() const { return point; }
    int32_t GetRate() const { return rate; }
    bool IsBot() const { return isBot; }

    // After each slice with the new streak (≥ 1) and whether it was Perfect; with 0 after each miss,
    // which drops the multiplier to 1 and scores nothing. Raises PlusPointEvent unless a bot.
    void NewCombo(int32_t numCombo, bool isPerfect);
    // Updates the multiplier for a streak of `numCombo`, rising at most one milestone per call.
    // Raises RatePointChangeEvent(rate, combos to the next milestone) unless a bot: on every call
    // with a streak of 2 or less, otherwise only when the rate changes.
    void SetRate(int32_t numCombo);

private:
    int32_t point = 0;
    int32_t rate = 0;  // 1 from the first call on
    bool isBot = false;
};

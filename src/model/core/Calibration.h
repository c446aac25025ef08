#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The audio-offset calibration: the player taps along with the game's click track, and the offset is
// how late the taps come, summed up so that stray taps do not count.
namespace calibration {

// The click track: a click on every beat at a steady tempo, the first after a short lead-in.
inline constexpr double kBeatSeconds = 0.6;  // 100 beats a minute
inline constexpr double kFirstBeatSeconds = 1.2;
inline constexpr int32_t kBeatCount = 24;
// At least this many taps must count; taps further than kOutlierMs from the first median are
// dropped; a spread above kMaxSpreadMs asks for another try.
inline constexpr int32_t kMinTaps = 16;
inline constexpr double kOutlierMs = 150.0;
inline constexpr double kMaxSpreadMs = 40.0;

// Seconds of the click track's beats, in order.
std::vector<double> GetBeatSeconds();
// The track's whole length: the last beat and a beat's silence after it.
double GetTrackSeconds();

enum class Verdict {
    Stored,       // a steady result, to be stored as the output's audio offset
    TooFewTaps,   // fewer than kMinTaps counted
    TooUnsteady,  // the spread is above kMaxSpreadMs
};

struct Result {
    double offsetMs = 0.0;  // median error of the kept taps; positive: late
    double spreadMs = 0.0;  // median absolute deviation of the kept taps from offsetMs
    int32_t tapCount = 0;   // taps given
    int32_t keptCount = 0;  // taps within kOutlierMs of the first median
    Verdict verdict = Verdict::TooFewTaps;

    bool WouldStore() const { return verdict == Verdict::Stored; }
    int32_t GetOffsetMsRounded() const;
};

// Tap times in seconds of the click track's position (the sound heard when the tap came). Each
// tap's error is taken from its nearest beat.
Result Calibrate(std::span<const double> tapSeconds);

// "Stored", "Too few taps", "Too unsteady": the verdict's word for tools.
std::string_view GetName(Verdict verdict);

}  // namespace calibration

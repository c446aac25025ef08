#pragma once
#include <cstdint>

// One catalogue song's standing: its best points and the stars won. Only the id is held; both values
// live in the stored settings ("SongAchievementPoint2" / "SongAchievementStar2" + id) and are read
// afresh on every access. Main thread only.
class SongAchievement {
public:
    explicit SongAchievement(int32_t id) : Id(id) {}

    int32_t GetId() const { return Id; }

    int32_t GetBestPoint() const;  // 0 when never played
    int32_t GetNumStar() const;    // 0..3, 0 when never played
    // Store the value and save at once.
    void SetBestPoint(int32_t point) const;
    void SetNumStar(int32_t numStar) const;

private:
    int32_t Id;
};

#pragma once
#include "play/swipe/FingerCapture.h"

#include <vector>

// Per-finger slice counting for one target: a finger gets a record when its ray first reaches the
// target, counts at most one slice on it, and loses the record when its ray leaves the target or it
// is lifted, which lets the next pass count again. Two fingers have records of their own.
class BOFingerCapture {
public:
    std::vector<FingerCapture> fingers;  // at most one per finger number

    bool CheckIsSliceItem(int32_t index) const { return GetFinger(index) != nullptr; }
    // Gives finger `index` a record (last direction All) if it has none; true if it was new.
    bool CheckNewSlice(int32_t index);
    FingerCapture* GetFinger(int32_t index);
    const FingerCapture* GetFinger(int32_t index) const;
    FingerCapture& CreateNewFinger(TypeDirection newDirect, int32_t index);
    // Whether a movement in direction `type` counts as a new slice for finger `index`: not once the
    // record has counted one, nor in the direction of the last counted slice. Counting marks the
    // record. False for a finger with no record.
    bool CheckNewDirectSlice(TypeDirection type, int32_t index);
    void RemoveFinger(int32_t index);
    void SetNewDirect(TypeDirection newDirect, int32_t index);
};

/*
 * Keeps a small list of finger records and searches it by finger number. CheckNewSlice must have
 * created a record before CheckNewDirectSlice can count a movement, and RemoveFinger ends the pass
 * so that counting can start again.
 */
#include "play/swipe/BOFingerCapture.h"

#include <algorithm>

bool BOFingerCapture::CheckNewSlice(int32_t index) {
    if (GetFinger(index))
        return false;
    CreateNewFinger(TypeDirection::All, index);
    return true;
}

FingerCapture* BOFingerCapture::GetFinger(int32_t index) {
    auto it = std::find_if(fingers.begin(), fingers.end(),
                           [index](const FingerCapture& f) { return f.idFinger == index; });
    return it == fingers.end() ? nullptr : &*it;
}

const FingerCapture* BOFingerCapture::GetFinger(int32_t index) const {
    return const_cast<BOFingerCapture*>(this)->GetFinger(index);
}

FingerCapture& BOFingerCapture::CreateNewFinger(TypeDirection newDirect, int32_t index) {
    // Does not look for an existing record, so callers check first. Growing the vector can
    // invalidate pointers returned earlier by GetFinger.
    return fingers.emplace_back(index, newDirect);
}

bool BOFingerCapture::CheckNewDirectSlice(TypeDirection type, int32_t index) {
    FingerCapture* finger = GetFinger(index);
    // A new record holds All, so a first movement in another direction counts.
    if (!finger || finger->isSlash || type == finger->lastDirec)
        return false;
    finger->lastDirec = type;
    finger->isSlash = true;
    return true;
}

void BOFingerCapture::RemoveFinger(int32_t index) {
    std::erase_if(fingers, [index](const FingerCapture& f) { return f.idFinger == index; });
}

void BOFingerCapture::SetNewDirect(TypeDirection newDirect, int32_t index) {
    if (FingerCapture* finger = GetFinger(index))
        finger->lastDirec = newDirect;
}

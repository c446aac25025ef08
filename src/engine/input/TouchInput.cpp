/*
 * Turns the contacts polled from the source into numbered fingers and their down, update and up
 * events. Poll drives the work: it filters contacts for single touch, matches them by raw id
 * against the list kept from the last round, brings that list up to date, and only then calls
 * handlers. fingers_ and rawIds_ are parallel, so an insertion or removal in one must be made in
 * the other.
 */
#include "engine/input/TouchInput.h"

#include <algorithm>

namespace engine {

TouchInput::TouchInput(Engine& engine) : engine_(engine) {
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddHook(FramePhase::Input, [this] { Poll(); });
}

TouchInput::~TouchInput() {
    engine_.RemoveHook(hook_);
}

TouchInput& TouchInput::Get() {
    return Engine::Current().GetService<TouchInput>();
}

TouchInput* TouchInput::Find() {
    return Engine::HasCurrent() ? Engine::Current().FindService<TouchInput>() : nullptr;
}

int TouchInput::GetListPosition(int32_t index) const {
    for (size_t i = 0; i < fingers_.size(); ++i)
        if (fingers_[i].Index == index)
            return static_cast<int>(i);
    return -1;
}

const Finger* TouchInput::FindFinger(int32_t index) const {
    int position = GetListPosition(index);
    return position < 0 ? nullptr : &fingers_[static_cast<size_t>(position)];
}

int32_t TouchInput::TakeFreeNumber() const {
    // Fills gaps first: with fingers 0 and 2 listed, the result is 1.
    for (int32_t number = 0;; ++number)
        if (GetListPosition(number) < 0)
            return number;
}

// Single touch: the finger on the list stays alone; a contact that came down beside it stays out
// until it lifts, even once the finger has gone.
void TouchInput::LeaveOutExtraContacts() {
    // Lifted ids are forgotten first, so an id the platform uses again counts as a new contact.
    std::erase_if(leftOut_, [this](int64_t id) {
        return std::none_of(touching_.begin(), touching_.end(),
                            [id](const RawTouch& t) { return t.id == id; });
    });
    if (multiTouchEnabled_) {
        leftOut_.clear();
        return;
    }
    auto isListed = [this](const RawTouch& t) {
        return std::find(rawIds_.begin(), rawIds_.end(), t.id) != rawIds_.end();
    };
    // On an empty screen the first contact in source order wins: if 7 and 9 land together, 7 stays
    // and 9 is left out. Fingers already listed when multi-touch is switched off all stay.
    bool occupied = std::any_of(touching_.begin(), touching_.end(), isListed);
    for (const RawTouch& touch : touching_) {
        if (isListed(touch) || std::find(leftOut_.begin(), leftOut_.end(), touch.id) != leftOut_.end())
            continue;
        if (occupied)
            leftOut_.push_back(touch.id);
        occupied = true;
    }
    std::erase_if(touching_, [this](const RawTouch& t) {
        return std::find(leftOut_.begin(), leftOut_.end(), t.id) != leftOut_.end();
    });
}

void TouchInput::Report(Event<Finger>& event, const Finger& finger) {
    reporting_ = &finger;
    event.Invoke(finger);
    reporting_ = nullptr;
}

void TouchInput::Poll() {
    touching_.clear();
    if (source_)
        source_->Poll(touching_);
    LeaveOutExtraContacts();
    auto findRaw = [this](int64_t id) {
        return std::find_if(touching_.begin(), touching_.end(),
                            [id](const RawTouch& t) { return t.id == id; });
    };

    // Lifted first, so their numbers are free for this frame's new contacts.
    std::vector<Finger> lifted;
    // Erasing moves the next finger into place i, so i advances only when nothing was erased.
    for (size_t i = 0; i < fingers_.size();) {
        if (findRaw(rawIds_[i]) == touching_.end()) {
            lifted.push_back(fingers_[i]);
            fingers_.erase(fingers_.begin() + static_cast<std::ptrdiff_t>(i));
            rawIds_.erase(rawIds_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    for (size_t i = 0; i < fingers_.size(); ++i) {
        fingers_[i].LastScreenPosition = fingers_[i].ScreenPosition;
        // The loop above dropped every id that findRaw cannot find, so the result can be
        // dereferenced.
        fingers_[i].ScreenPosition = findRaw(rawIds_[i])->position;
    }
    std::vector<Finger> downs;
    for (const RawTouch& touch : touching_) {
        // rawIds_ grows inside this loop, so an id reported twice in one poll still makes one
        // finger.
        if (std::find(rawIds_.begin(), rawIds_.end(), touch.id) != rawIds_.end())
            continue;
        Finger finger{TakeFreeNumber(), touch.position, touch.position, touch.position};
        fingers_.push_back(finger);
        rawIds_.push_back(touch.id);
        downs.push_back(finger);
    }

    // Handlers get copies, so one that changes the source cannot disturb this round.
    for (const Finger& finger : lifted) Report(fingerUp, finger);
    for (const Finger& finger : downs) Report(fingerDown, finger);
    const std::vector<Finger> round = fingers_;
    for (const Finger& finger : round) Report(fingerUpdate, finger);
}

}  // namespace engine

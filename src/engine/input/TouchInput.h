#pragma once
#include "engine/Engine.h"
#include "engine/event/Event.h"
#include "engine/input/Finger.h"
#include "engine/input/FingerSource.h"

#include <vector>

namespace engine {

// The fingers on the screen (an EngineService). Once a frame, in the Input phase, it asks its source
// for the contacts touching now and reports, in this order:
//   1. fingerUp for each finger whose contact is gone, as it was last reported (it has already left
//      the list);
//   2. fingerDown for each new contact, which takes the smallest free finger number and joins the
//      end of the list (a mouse alone is therefore finger 0);
//   3. fingerUpdate for every finger in the list, in list order, once each: one report per finger
//      per frame, moved or not.
// Handlers of one event run in the order they subscribed, so whoever subscribes first sees each
// finger's report first. The list keeps going-down order; a lifted finger's place closes up.
// Main thread only.
class TouchInput final : public EngineService {
public:
    explicit TouchInput(Engine& engine);
    ~TouchInput() override;

    // The current engine's touch input (made on first use).
    static TouchInput& Get();
    // The current engine's touch input if it was ever made; null otherwise (and during the engine's
    // teardown, once services have ended), so unsubscribing never makes one.
    static TouchInput* Find();

    // Not owned; must outlive its use or be replaced. Null means nothing touches: every finger is
    // lifted on the next frame.
    void SetSource(FingerSource* source) { source_ = source; }
    FingerSource* GetSource() const { return source_; }

    // The fingers touching now, in going-down order.
    const std::vector<Finger>& GetFingers() const { return fingers_; }
    // Where finger number `index` stands in GetFingers, or -1 when it is not touching.
    int GetListPosition(int32_t index) const;
    const Finger* FindFinger(int32_t index) const;
    // The finger whose report the handlers are hearing now (fingerDown, fingerUpdate or fingerUp);
    // null outside a report. Lets something raised from inside a report tell which finger caused it.
    const Finger* GetReportingFinger() const { return reporting_; }

    // Off (the default): one finger at a time; a contact that goes down while a finger is on the
    // screen is left out until it lifts. On: every contact is a finger.
    void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }
    bool IsMultiTouchEnabled() const { return multiTouchEnabled_; }

    Event<Finger> fingerDown;
    Event<Finger> fingerUpdate;
    Event<Finger> fingerUp;

    // One round of reports; the Input hook calls it every frame.
    void Poll();

private:
    int32_t TakeFreeNumber() const;
    void LeaveOutExtraContacts();
    void Report(Event<Finger>& event, const Finger& finger);

    Engine& engine_;
    Engine::HookId hook_ = 0;
    FingerSource* source_ = nullptr;
    std::vector<Finger> fingers_;
    std::vector<int64_t> rawIds_;  // parallel to fingers_
    std::vector<RawTouch> touching_;
    std::vector<int64_t> leftOut_;  // contacts kept off the list while multi-touch is off
    bool multiTouchEnabled_ = false;
    const Finger* reporting_ = nullptr;
};

}  // namespace engine

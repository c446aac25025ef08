#pragma once
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/event/Event.h"

namespace engine::ui {

// The device's back key (Escape on a desktop), an EngineService. The platform calls Press when the
// key goes down (between frames, just before a frame starts); screens listen to `pressed`. Main
// thread only.
class BackKey final : public EngineService, public Object {
public:
    explicit BackKey(Engine&) {}
    static BackKey& Get() { return Engine::Current().GetService<BackKey>(); }

    void Press() {
        ++pressCount_;
        pressed.Invoke();
    }
    long GetPressCount() const { return pressCount_; }

    Event<> pressed;

private:
    long pressCount_ = 0;
};

}  // namespace engine::ui

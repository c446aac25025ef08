#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

// The lives display of the home screen: the lives text ("3/5") and, while a refill is counted down,
// the time to the next life. It follows the lives counter's three hub events from its creation until
// it is destroyed (it never unsubscribes: the hub drops a destroyed owner's handlers), and reads the
// counter once when it wakes so it is right before the first check. Between the counter's checks it
// reads the lives clock itself a few times a second, so its countdown ticks every second as the
// more-lives popup's does and it hides the moment the pool is full. Main thread only.
class LifeUIPanel : public engine::Component {
public:
    // Scene values (not owned). `display` is shown while a refill runs and hidden otherwise; it
    // must not be this component's own object, which stays active to keep listening.
    engine::ui::Text* txtLife = nullptr;
    engine::ui::Text* txtTimer = nullptr;
    engine::GameObject* display = nullptr;
    // Called after `display` is shown or hidden (the view may rearrange around it); may be empty.
    std::function<void(bool)> onDisplayShown;

    void OnActiveCounterTimer(const bool& active);
    void OnCounterLife(const std::string& text);
    void OnCounterTime(const std::string& text);

    // Real seconds between two readings of the lives clock: the countdown ticks with the popup's.
    static constexpr double kRefreshSeconds = 0.25;

protected:
    void Awake() override;
    void Update() override;

private:
    void ReadClock();
    double lastRead_ = -1.0;
    int shown_ = -1;  // the display's last state: -1 unknown, 0 hidden, 1 shown
};

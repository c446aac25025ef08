#pragma once
#include "core/Calibration.h"
#include "core/screens/PanelCore.h"
#include "engine/input/KeyInput.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The calibration popup: Start plays the click track, the player taps the pad on every click, and
// when the track ends the taps give the offset and spread (core/Calibration.h). A steady result is
// stored as the audio offset of the output now playing; an unsteady one, or too few taps, asks for
// another try and stores nothing. Tap times are the click track's heard position, which already
// leaves out the device's reported latency and no stored offset applies to it.
class CalibrationUIPanel : public PanelCore {
public:
    CalibrationUIPanel();
    ~CalibrationUIPanel() override;

    engine::ui::Text* txtStatus = nullptr;  // what to do, the beat count while playing
    engine::ui::Text* txtResult = nullptr;  // offset and spread, and whether they were stored
    engine::ui::Button* btnStart = nullptr;
    engine::ui::Text* txtStart = nullptr;   // "Start", then "Try again"

    void OnClickStart();
    void OnTap();  // the pad: a press takes the tap at once; Space does the same

    bool IsRunning() const { return running_; }
    // The click track's position being heard now, in seconds: what a tap is timed by.
    double GetHeardSeconds() const;
    const std::optional<calibration::Result>& GetLastResult() const { return last_; }

    // The lines the panel shows for a result.
    static std::string GetResultLine(const calibration::Result& result);
    static std::string GetVerdictLine(const calibration::Result& result);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Finish();
    void OnKey(engine::Key key);

    std::unique_ptr<engine::AudioSource> source_;
    std::vector<double> taps_;
    bool running_ = false;
    std::optional<calibration::Result> last_;
};

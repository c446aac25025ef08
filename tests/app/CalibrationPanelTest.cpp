// The calibration popup over the headless audio device: taps timed by the click track as heard.
#include "app/GameRuntime.h"
#include "core/Calibration.h"
#include "core/TimingOffsets.h"
#include "core/screens/CalibrationUIPanel.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/input/KeyInput.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testkit/TempFolder.h"

namespace {

class CalibrationPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(runtime.Open({data.Path().string()}, error)) << error;
        engine::GameObject* root = engine::GameObject::Create("CalibrationUIPnl");
        panel = root->AddComponent<CalibrationUIPanel>();
        panel->txtStatus = engine::GameObject::Create("Status", &root->GetTransform())->AddComponent<engine::ui::Text>();
        panel->txtResult = engine::GameObject::Create("Result", &root->GetTransform())->AddComponent<engine::ui::Text>();
        runtime.GetEngine().StepFrames(clock, 1, 1.0 / 60);
    }
    // Runs the click track with a tap `lateMs` (plus a wobble of ±wobbleMs) after every beat is
    // heard, at 1 ms frames so the taps land where they are meant to; by the pad, or by Space.
    void Run(double lateMs, double wobbleMs, bool bySpace = false) {
        panel->OnClickStart();
        const std::vector<double> beats = calibration::GetBeatSeconds();
        size_t next = 0;
        for (int i = 0; i < 200000 && panel->IsRunning(); ++i) {
            runtime.GetEngine().StepFrames(clock, 1, 0.001);
            const double heard = heardSeconds();
            if (next < beats.size() &&
                heard * 1000.0 >= beats[next] * 1000.0 + lateMs + wobbleMs * std::sin(next * 1.7)) {
                if (bySpace)
                    engine::KeyInput::Get().Press(engine::Key::Space);
                else
                    panel->OnTap();
                ++next;
            }
        }
    }
    double heardSeconds() const;

    testkit::TempFolder data;
    engine::ManualClock clock;
    app::GameRuntime runtime{clock, platform::AudioBackend::Headless};
    CalibrationUIPanel* panel = nullptr;
};

// Taps are timed by what the panel hears.
double CalibrationPanelTest::heardSeconds() const {
    return panel->GetHeardSeconds();
}

TEST_F(CalibrationPanelTest, SteadyTapsAreStoredAsTheOutputsOffsetAndUnsteadyOnesAreNot) {
    const std::string& output = engine::Audio::GetOutputName();
    Run(80.0, 4.0);
    ASSERT_TRUE(panel->GetLastResult());
    EXPECT_NEAR(panel->GetLastResult()->offsetMs, 80.0, 2.0);
    EXPECT_TRUE(panel->GetLastResult()->WouldStore());
    EXPECT_NEAR(timing_offsets::GetAudioOffsetMs(output), 80, 2);
    EXPECT_EQ(panel->txtResult->text, "Stored as this output's audio offset");

    const int32_t stored = timing_offsets::GetAudioOffsetMs(output);
    Run(20.0, 120.0);
    ASSERT_TRUE(panel->GetLastResult());
    EXPECT_EQ(panel->GetLastResult()->verdict, calibration::Verdict::TooUnsteady);
    EXPECT_EQ(timing_offsets::GetAudioOffsetMs(output), stored);  // another try asked, nothing stored
    EXPECT_EQ(panel->txtResult->text, "Taps too uneven to store: try again");
}

TEST_F(CalibrationPanelTest, SpaceTapsLikeThePadWhileThePopupShows) {
    Run(60.0, 0.0, true);
    ASSERT_TRUE(panel->GetLastResult());
    EXPECT_EQ(panel->GetLastResult()->tapCount, calibration::kBeatCount);
    EXPECT_NEAR(panel->GetLastResult()->offsetMs, 60.0, 2.0);
    EXPECT_EQ(panel->txtStatus->text, CalibrationUIPanel::GetResultLine(*panel->GetLastResult()));

    panel->GetGameObject().SetActive(false);  // hidden, the key is someone else's
    panel->GetGameObject().SetActive(true);
    panel->GetGameObject().SetActive(false);
    engine::KeyInput::Get().Press(engine::Key::Space);
    EXPECT_FALSE(panel->IsRunning());
    EXPECT_EQ(panel->txtStatus->text, "Tap the pad or press Space on every click");
}

}  // namespace

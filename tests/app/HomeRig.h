#pragma once
// The game as a player starts it, headless: a fresh data folder, the home scene with its interface
// drawn by the software renderer (at 1280 × 720 unless told), and a scripted finger that taps what a
// player taps.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/GameRuntime.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "testkit/TempFolder.h"

namespace testkit {

inline constexpr double kFrameSeconds = 1.0 / 60.0;

class HomeRig {
public:
    // `beforeHome` runs once the data folder is open and before the home scene loads (stored values
    // a test starts from).
    // `bucket`: the song store's address (empty: the shipped local bucket). `screen`: the picture's
    // size in pixels.
    explicit HomeRig(std::function<void()> beforeHome = nullptr, bool withVideo = true,
                     const std::string& bucket = "", std::array<int, 2> screen = {1280, 720}) {
        std::string error;
        if (withVideo) {
            video_ = platform::OffscreenVideo::Create(screen[0], screen[1], error);
            EXPECT_TRUE(video_) << error;
        }
        runtime_ = std::make_unique<app::GameRuntime>(clock_, platform::AudioBackend::Headless);
        EXPECT_TRUE(runtime_->Open({data_.Path().string(), bucket}, error)) << error;
        if (video_)
            runtime_->AttachVideo(video_->GetBackend());
        engine::TouchInput::Get().SetSource(&fingers_);
        if (beforeHome)
            beforeHome();
        runtime_->LoadFirstScene();
        Frames(3);
    }
    ~HomeRig() {
        engine::TouchInput::Get().SetSource(nullptr);
        runtime_.reset();
    }

    app::GameRuntime& Runtime() { return *runtime_; }
    engine::ManualClock& Clock() { return clock_; }
    engine::ScriptedFingers& Fingers() { return fingers_; }
    const std::filesystem::path& Data() const { return data_.Path(); }

    void Frames(int count, double seconds = kFrameSeconds) {
        runtime_->GetEngine().StepFrames(clock_, count, seconds);
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
    // Steps frames (with a little real time for worker threads) until `done` holds; false after 30 s.
    bool FramesUntil(const std::function<bool()>& done, double frameSeconds = kFrameSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1, frameSeconds);
        }
        return true;
    }

    // The first active object of that name in the interface, or null.
    static engine::GameObject* Find(const std::string& name, engine::GameObject* under = nullptr) {
        if (under == nullptr) {
            ManagerUI* screens = ManagerUI::GetInstance();
            if (screens == nullptr)
                return nullptr;
            under = &screens->GetGameObject();
            if (AlertUIPanel* dialog = AlertUIPanel::GetInstance()) {
                // The dialog lives on a canvas of its own.
                engine::Transform* top = &dialog->GetGameObject().GetTransform();
                while (top->GetParent()) top = top->GetParent();
                if (engine::GameObject* found = Find(name, &top->GetGameObject()))
                    return found;
            }
        }
        if (!under->IsActiveInHierarchy())
            return nullptr;
        if (under->GetName() == name)
            return under;
        for (engine::Transform* child : under->GetTransform().GetChildren())
            if (engine::GameObject* found = Find(name, &child->GetGameObject()))
                return found;
        return nullptr;
    }

    // The first active object of that name in any scene (the play's own canvases too), or null.
    engine::GameObject* FindAnywhere(const std::string& name) {
        for (const auto& object : runtime_->GetEngine().GetObjects())
            if (object->GetName() == name && object->IsActiveInHierarchy() && !object->IsDestroying())
                return object.get();
        return nullptr;
    }

    // A tap in the middle of the object's rectangle, as a finger would: down one frame, up the next.
    bool Tap(engine::GameObject* object) {
        auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (rect == nullptr || !object->IsActiveInHierarchy()) {
            ADD_FAILURE() << "nothing to tap" << (object ? " at " + object->GetName() : std::string());
            return false;
        }
        engine::ui::UiSystem::Get().Layout();  // where it is now, drawn or not
        const engine::QuadCorners corners = rect->GetScreenCorners();
        engine::Vector2 centre{0, 0};
        for (const engine::Vector2& corner : corners)
            centre = {centre.x + corner.x / 4, centre.y + corner.y / 4};
        fingers_.Press(77, centre);
        Frames(1);
        fingers_.Release(77);
        Frames(1);
        return true;
    }
    // A finger drawn from `from` to `to` (screen pixels, y up) over `frames` frames, then lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 20) {
        for (int i = 0; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            fingers_.Press(78, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
            Frames(1);
        }
        fingers_.Release(78);
        Frames(1);
    }
    bool Tap(const std::string& name, engine::GameObject* under = nullptr) { return Tap(Find(name, under)); }

    // Presses OK on the message dialog.
    bool AnswerAlert(bool ok = true) {
        Seconds(0.5);  // the dialog pops in
        if (engine::GameObject* button = Find(ok ? "OnlyOK" : "Cancel"))
            return Tap(button);
        return Tap(ok ? "OK" : "Cancel");
    }
    bool IsAlertShown() const {
        const AlertUIPanel* dialog = AlertUIPanel::GetInstance();
        return dialog != nullptr && dialog->IsShown();
    }
    std::string AlertText() const {
        const AlertUIPanel* dialog = AlertUIPanel::GetInstance();
        return dialog && dialog->IsShown() ? dialog->GetContentMarkup() : std::string();
    }

    // The frame last drawn.
    engine::RgbaImage Picture() { return video_->GetBackend().ReadPixels(); }
    // Writes the frame last drawn to /tmp for looking at.
    void SavePicture(const std::string& name) {
        std::string error;
        platform::WritePng(std::filesystem::temp_directory_path() / (name + ".png"), Picture(), error);
    }

private:
    TempFolder data_;
    engine::ManualClock clock_;
    engine::ScriptedFingers fingers_;
    std::unique_ptr<platform::OffscreenVideo> video_;
    std::unique_ptr<app::GameRuntime> runtime_;
};

// The pixel at (x, y) with the origin top-left, as image viewers count.
inline std::array<int, 3> PixelAt(const engine::RgbaImage& image, int x, int y) {
    const uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2]};
}

}  // namespace testkit

#include "app/lives/LivesPanelsRig.h"

#include "engine/localization/Localization.h"
#include "play/lives/LifeDisplay.h"
#include "play/lives/LifeUIPanel.h"
#include "testkit/HeadlessPicture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testkit::Rgba;

// The lives panels drawn headless; every render is kept for looking at.
class LivesPictureTest : public ::testing::Test, public testkit::LivesPanelsRig {
protected:
    ~LivesPictureTest() override { engine::Localization::GetInstance().SetCurrentLanguage("English"); }

    // Lets the panel settle, draws a frame and keeps it as `name`.png.
    engine::RgbaImage Capture(const std::string& name) {
        Frames(40);
        return picture.Keep(name);
    }
    static Rgba At(const engine::RgbaImage& image, int x, int y) {
        return testkit::HeadlessPicture::At(image, x, y);
    }

    testkit::HeadlessPicture picture{engine};
};

// Screen points of the more-lives card (centred): hearts 74 apart at y 482, the offers' buttons
// near y 184 at x 477 (cash) and 803 (video).
constexpr int kHeartY = 482;
int HeartX(int i) {
    return 640 - 148 + 74 * i;
}

TEST_F(LivesPictureTest, MoreLifePanelShowsHeldLivesPriceAndAnIdleVideoButton) {
    SetLives(3);
    health->SetStartTimeCounter(kNoon);
    wall.Set(15, 12, 4, 28);
    fakeAds.ready = false;
    moreLife->Show();
    const engine::RgbaImage image = Capture("more-life-panel");

    const Rgba backdrop = At(image, 40, 40);  // dimmed night around the card
    EXPECT_LT(backdrop[0] + backdrop[1] + backdrop[2], 60);
    for (int i = 0; i < 3; ++i) {  // held lives: hot pink
        const Rgba heart = At(image, HeartX(i), kHeartY);
        EXPECT_GT(heart[0], 200) << i;
        EXPECT_LT(heart[1], 120) << i;
    }
    for (int i = 3; i < 5; ++i) {  // missing lives: a faint outline of a heart on the card
        const Rgba heart = At(image, HeartX(i), kHeartY);
        EXPECT_LT(heart[0], 120) << i;
    }
    const Rgba cash = At(image, 477, 210);  // gold pill, above its label
    EXPECT_GT(cash[0], 200);
    EXPECT_GT(cash[1], 150);
    EXPECT_LT(cash[2], 120);
    const Rgba videoButton = At(image, 803, 210);  // no video ready: the accent pill is faded
    EXPECT_LT(videoButton[1], 150);
    EXPECT_GT(videoButton[2], videoButton[0]);
}

// Rows of the medal card: the first row's centre at y 488, then 78 lower each; the current-rank
// arrow left of the rows at x 363.
int MedalRowY(int row) {
    return 488 - 78 * row;
}

TEST_F(LivesPictureTest, MedalPanelMarksTheCurrentRank) {
    SetStars(45);  // Veteran, the third row
    medals->Show();
    const engine::RgbaImage image = Capture("medal-panel");
    const Rgba arrow = At(image, 363, MedalRowY(2));
    EXPECT_GT(arrow[2], 200);
    EXPECT_GT(arrow[1], 180);
    EXPECT_LT(At(image, 363, MedalRowY(1))[2], 100);         // no arrow on the other rows
    const Rgba current = At(image, 760, MedalRowY(2) + 24);  // the row's card, above its text
    EXPECT_LT(current[0], 60);
    EXPECT_GT(current[2], 150);
    const Rgba locked = At(image, 760, MedalRowY(3) + 24);
    EXPECT_LT(locked[2], 120);
}

// Two lives displays on a bar: one counting down (the lives move up over the time), one full.
TEST_F(LivesPictureTest, LifeDisplayOnABar) {
    SetLives(3);
    health->SetStartTimeCounter(kNoon);
    wall.Set(15, 12, 4, 28);
    art::MakeImage(canvas, "Bar", art::Box::TopBand(96), art::palette::kPanel);
    MakeLifeDisplay(canvas, art::Box::Anchored({0, 1}, {140, 54}, {40, -21}));
    engine::GameObject* full = MakeLifeDisplay(canvas, art::Box::Anchored({0, 1}, {140, 54}, {220, -21}));
    Frames(1);
    GameEventManager::CounterTimeEvent.Invoke("05 : 32");
    full->GetComponent<LifeUIPanel>()->OnCounterLife("5/5");
    full->GetComponent<LifeUIPanel>()->OnActiveCounterTimer(false);
    const engine::RgbaImage image = Capture("life-display");
    const Rgba heart = At(image, 40 + 12 + 17, 720 - 48);
    EXPECT_GT(heart[0], 200);
    EXPECT_LT(heart[1], 120);
}

// The captions and messages in scripts other than Latin: something is drawn where the title goes.
TEST_F(LivesPictureTest, PanelsInArabicAndJapanese) {
    const auto countBright = [](const engine::RgbaImage& image, int y0, int y1) {
        int bright = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 400; x < 840; ++x) bright += At(image, x, y)[0] > 200 ? 1 : 0;
        return bright;
    };
    for (const char* language : {"ara", "Japanese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::GetInstance().SetCurrentLanguage(language));
        SetLives(2);
        health->SetStartTimeCounter(kNoon);
        fakeAds.ready = true;
        moreLife->Show();
        EXPECT_GT(countBright(Capture(std::string("more-life-panel-") + language), 530, 580), 300);
        SetGold(900);
        moreLife->OnClickCash();  // the dialog's answer, in that language too
        EXPECT_GT(countBright(Capture(std::string("more-life-bought-") + language), 300, 420), 300);
        alert->OnClickOK();
        SetStars(45);
        medals->Show();
        EXPECT_GT(countBright(Capture(std::string("medal-panel-") + language), 600, 650), 300);
        medals->Hide();
    }
}

}  // namespace

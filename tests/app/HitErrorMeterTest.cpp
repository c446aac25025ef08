// The play screen's live timing strip: hidden unless turned on; a tick per judged cut at its offset,
// early left and late right of the centre, over the Perfect band; ticks fade out in a few seconds.
#include "app/scenes/GameUiBuilder.h"
#include "art/Palette.h"
#include "chart/playfield/AnalysisClock.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/Health.h"
#include "play/hud/HitErrorMeter.h"
#include "play/hud/HitErrorMeterRules.h"

#include <gtest/gtest.h>

namespace {

// The heard position a test sets, to the fraction of a frame.
class ExactClock final : public engine::Object, public AnalysisClock {
public:
    double exact = 0.0;
    int32_t GetCurrentFrame() const override { return static_cast<int32_t>(exact); }
    double GetExactFrame() const override { return exact; }
    engine::Event<int32_t, float>& GetTimingUpdate() override { return timing; }
    engine::ObjectHandle GetLifetime() const override { return GetHandle(); }
    engine::Event<int32_t, float> timing;
};

class HitErrorMeterTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::PlayerPrefs::SetStore(store.get());
        engine::GameObject* sessionObject = engine::GameObject::Create("GameManager");
        sessionObject->AddComponent<Health>();
        sessionObject->AddComponent<GameManager>();
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        engine::PlayerPrefs::SetStore(previous);
    }
    HitErrorMeter* Build() {
        ui = app::BuildGameUi();
        ui.hitErrorMeter->clock = &heard;
        engine.StepFrames(clock, 1);
        return ui.hitErrorMeter;
    }
    // A cut of the node at `index` judged with the sound at `exact`.
    void Cut(int32_t index, double exact, bool perfect) {
        heard.exact = exact;
        (perfect ? GameEventManager::PlayerSlicePerfectEvent : GameEventManager::PlayerSliceGreatEvent).Invoke(index);
    }

    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    engine::Engine engine{clock};
    ExactClock heard;
    app::GameUiObjects ui;
};

TEST_F(HitErrorMeterTest, OffByDefaultItShowsNothingAndHearsNoCut) {
    EXPECT_FALSE(hit_error_meter::IsOn());
    HitErrorMeter* meter = Build();
    EXPECT_FALSE(meter->IsShown());
    ASSERT_NE(meter->strip, nullptr);
    EXPECT_FALSE(meter->strip->IsActiveInHierarchy());
    Cut(300, 301.0, true);
    EXPECT_TRUE(meter->GetLiveTicks().empty());
}

TEST_F(HitErrorMeterTest, TicksSitAtTheirOffsetsOverThePerfectBandAndFadeOut) {
    hit_error_meter::SetOn(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(StoredKey::HIT_ERROR_METER, 0), 1);
    HitErrorMeter* meter = Build();
    ASSERT_TRUE(meter->IsShown());
    EXPECT_TRUE(meter->strip->IsActiveInHierarchy());
    // The band spans the frames judged Perfect: from 2 early to the end of the frame 2 late.
    const float frameWidth = meter->halfWidth / static_cast<float>(hit_error_meter::kRangeFrames);
    EXPECT_FLOAT_EQ(meter->band->layout.sizeDelta.x, 5 * frameWidth);
    EXPECT_FLOAT_EQ(meter->band->layout.anchoredPosition.x, 0.5f * frameWidth);

    Cut(300, 301.5, true);    // late by a frame and a half
    Cut(400, 397.75, false);  // early by more than two frames
    Cut(500, 540.0, false);   // far later than the strip: at its late end
    std::vector<HitErrorMeter::TickState> ticks = meter->GetLiveTicks();
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FLOAT_EQ(ticks[0].position, 1.5f / 9.0f);
    EXPECT_FLOAT_EQ(ticks[1].position, -2.25f / 9.0f);
    EXPECT_FLOAT_EQ(ticks[2].position, 1.0f);
    engine::ui::Image* first = meter->ticks[0];
    EXPECT_TRUE(first->GetGameObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(first->GetGameObject().GetComponent<engine::ui::RectTransform>()->layout.anchoredPosition.x,
                    1.5f * frameWidth);
    EXPECT_EQ(first->color.g, art::palette::kGood.g);  // Perfect and Great in their colours
    EXPECT_EQ(meter->ticks[1]->color.g, art::palette::kAccent.g);

    engine.StepFrames(clock, 90, 1.0 / 60);  // half the fade: still clearly there
    ticks = meter->GetLiveTicks();
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[0].alpha, 0.75f, 0.02f);
    EXPECT_NEAR(first->color.a, 0.75f, 0.02f);
    engine.StepFrames(clock, 100, 1.0 / 60);  // past the fade
    EXPECT_TRUE(meter->GetLiveTicks().empty());
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
}

TEST(HitErrorMeterRules, PositionsClampAtTheEndsAndTheFadeEndsOnTime) {
    struct Case {
        double offsetFrames;
        float position;
    };
    for (const Case& c : {Case{0.0, 0.0f}, Case{-9.0, -1.0f}, Case{4.5, 0.5f}, Case{-30.0, -1.0f},
                          Case{100.0, 1.0f}, Case{std::nan(""), 0.0f}})
        EXPECT_FLOAT_EQ(hit_error_meter::GetTickPosition(c.offsetFrames), c.position) << c.offsetFrames;
    EXPECT_FLOAT_EQ(hit_error_meter::GetTickAlpha(0.0), 1.0f);
    EXPECT_GT(hit_error_meter::GetTickAlpha(2.9), 0.0f);
    EXPECT_FLOAT_EQ(hit_error_meter::GetTickAlpha(hit_error_meter::kFadeSeconds), 0.0f);
    EXPECT_FLOAT_EQ(hit_error_meter::GetTickAlpha(std::nan("")), 0.0f);
}

}  // namespace

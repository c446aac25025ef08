/*
 * Checks that audio and visual offsets are kept per output name, that reads are clamped and
 * tolerate bad values, and that calibration is offered once per output. Each test runs on its own
 * in-memory store, installed behind PlayerPrefs, so nothing carries over between tests.
 */
#include "core/TimingOffsets.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

class TimingOffsetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = engine::PrefsStore::OpenInMemory();
        previous = engine::PlayerPrefs::SetStore(store.get());
    }
    // PlayerPrefs holds a raw pointer to the store, so the earlier one goes back before the
    // fixture frees its own.
    void TearDown() override { engine::PlayerPrefs::SetStore(previous); }
    std::unique_ptr<engine::PrefsStore> store;
    engine::PrefsStore* previous = nullptr;
};

TEST_F(TimingOffsetsTest, EachOutputKeepsItsOwnOffsetsAndANewOneStartsAtZero) {
    using namespace timing_offsets;
    SetAudioOffsetMs("Headset X", 180);
    SetVisualOffsetMs("Headset X", -12);
    SetAudioOffsetMs("Built-in speaker", 25);
    EXPECT_EQ(GetAudioOffsetMs("Headset X"), 180);
    EXPECT_EQ(GetVisualOffsetMs("Headset X"), -12);
    EXPECT_EQ(GetAudioOffsetMs("Built-in speaker"), 25);
    EXPECT_EQ(GetVisualOffsetMs("Built-in speaker"), 0);
    EXPECT_EQ(GetAudioOffsetMs("HDMI monitor"), 0);
    // Reads the raw key to pin the stored form: prefix, then output name.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("audiooffsetms:Headset X"), 180);

    // Out of range, written or stored by hand, reads clamped.
    SetAudioOffsetMs("Headset X", 5000);
    EXPECT_EQ(GetAudioOffsetMs("Headset X"), kLimitMs);
    // Bypasses the setter, so the clamp must also happen on reading.
    engine::PlayerPrefs::SetInt(VisualOffsetKey("Headset X"), -99999);
    EXPECT_EQ(GetVisualOffsetMs("Headset X"), -kLimitMs);
    // A malformed stored value (a string under the int key) reads as no offset.
    engine::PlayerPrefs::SetString(AudioOffsetKey("Odd"), "fast");
    EXPECT_EQ(GetAudioOffsetMs("Odd"), 0);
}

TEST_F(TimingOffsetsTest, CalibrationIsOfferedOncePerOutputAndOffsetsFormatSigned) {
    using namespace timing_offsets;
    EXPECT_TRUE(TakeCalibrationOffer("Headset X"));
    // Asking uses the offer up.
    EXPECT_FALSE(TakeCalibrationOffer("Headset X"));
    EXPECT_TRUE(TakeCalibrationOffer("Built-in speaker"));
    EXPECT_EQ(FormatOffsetMs(12), "+12 ms");
    EXPECT_EQ(FormatOffsetMs(0), "0 ms");
    EXPECT_EQ(FormatOffsetMs(-7), "-7 ms");
}

}  // namespace

/*
 * Checks, on a manual clock, when a node's slash sound starts and how fades change a source's
 * volume. The fixture installs in-memory preferences, creates the settings, session and slash
 * sound objects, registers the clip under the name the sound manager holds, and runs one frame.
 * Tests then raise hub events or start coroutines, move time on with Seconds and read the mixer's
 * effect count or the source itself. The mixer, the sound library and the preference store are
 * reached statically, so teardown resets them for the next test.
 */
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/GameSetting.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/routine/Coroutines.h"
#include "engine/scene/GameObject.h"
#include "play/fx/AudioFade.h"
#include "play/fx/SliceManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

engine::AudioClipPtr QuietClip(int frames) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.assign(static_cast<size_t>(frames) * 2, 0.1f);
    return clip;
}

// The session, the settings and the slash sound manager, on a mixer no device pulls (effects
// started stay counted).
class SoundFxTest : public ::testing::Test {
public:
    void SetUp() override {
        // The store is swapped before any component exists, so that preferences they touch while
        // being created are already the in-memory ones.
        previous = engine::PlayerPrefs::SetStore(store.get());
        settings = engine::GameObject::Create("GameSetting")->AddComponent<GameSetting>();
        session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        slices = engine::GameObject::Create("SliceManager")->AddComponent<SliceManager>();
        slices->nameClipCurrent = "originalcut";
        engine::SoundLibrary::Register("originalcut", QuietClip(44100));
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        engine::Audio::GetMixer().StopAllEffects();
        engine::SoundLibrary::Clear();
        engine::PlayerPrefs::SetStore(previous);
    }
    // Time moves in steps of 0.1 s: 1.5 gives 15 frames and 0.3 gives 3. Adding 0.5 before the
    // cast rounds to the nearest count, so a product just under a whole number does not lose a
    // frame.
    void Seconds(double seconds) { engine.StepFrames(clock, static_cast<int>(seconds * 10 + 0.5), 0.1); }
    int Playing() const { return engine::Audio::GetMixer().GetPlayingEffectCount(); }

    // TearDown puts the previous store back before this one is freed with the fixture.
    std::unique_ptr<engine::PrefsStore> store = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previous = nullptr;
    engine::ManualClock clock;
    // Built from the clock, so it has to be declared after it; it is then also destroyed first.
    engine::Engine engine{clock};
    GameSetting* settings = nullptr;
    GameManager* session = nullptr;
    SliceManager* slices = nullptr;
};

}  // namespace

// The cases show when each condition is read. The switch must be on both when the node is created
// and when the delay ends, while the combo matters at the end: it is 0 at creation in each case,
// and the first one still plays.
TEST_F(SoundFxTest, TheSlashSoundPlaysTheDelayAfterANodeOnlyOnAComboWithTheSwitchStillOn) {
    struct Case {
        const char* name;
        bool onAtCreate;
        std::function<void(SoundFxTest&)> duringDelay;
        int32_t comboAtEnd;
        int expected;
    };
    const Case cases[] = {
        {"on, on a combo", true, nullptr, 3, 1},
        {"off when made, on before the end", false,
         [](SoundFxTest& t) { t.settings->SetActiveSoundSlash(true); }, 3, 0},
        {"switched off during the delay", true,
         [](SoundFxTest& t) { t.settings->SetActiveSoundSlash(false); }, 3, 0},
        {"no combo at the end", true, nullptr, 0, 0},
        {"back home during the delay", true, [](SoundFxTest&) { GameEventManager::BackToHomeEvent.Invoke(); },
         3, 0},
    };
    for (const Case& c : cases) {
        engine::Audio::GetMixer().StopAllEffects();
        settings->SetActiveSoundSlash(c.onAtCreate);
        session->comboStreak = 0;  // the cut of this very node does not matter
        GameEventManager::NodeCreateEvent.Invoke(4, 1000);
        Seconds(1.5);
        if (c.duringDelay)
            c.duringDelay(*this);
        session->comboStreak = c.comboAtEnd;
        Seconds(1.5);  // 3.0 s: not yet
        EXPECT_EQ(Playing(), 0) << c.name;
        // 95/30 s is about 3.17 s, which lies between the 3.0 s already run and the 3.3 s reached
        // here.
        Seconds(0.3);  // past 95/30 s
        EXPECT_EQ(Playing(), c.expected) << c.name;
    }
}

TEST_F(SoundFxTest, FadingOutASilentSourceStopsItAtOnceAndAFadeRestoresTheVolume) {
    engine::AudioSource source(engine::Audio::GetMixer());
    source.SetClip(QuietClip(44100 * 10));
    for (float start : {0.0f, 0.8f}) {
        source.SetVolume(start);
        source.Play();
        ASSERT_TRUE(source.IsPlaying());
        engine::StartCoroutine(*slices, AudioFade::FadeOut(&source, 1.0f));
        if (start == 0.0f) {
            EXPECT_FALSE(source.IsPlaying()) << "silent: stopped at once";
        } else {
            Seconds(0.5);
            EXPECT_TRUE(source.IsPlaying());
            // Halfway through a 1 s fade from 0.8 the volume is about 0.4. One 0.1 s step changes
            // it by 0.08, so the tolerance allows the fade to be one frame ahead or behind.
            EXPECT_NEAR(source.GetVolume(), 0.4f, 0.09f);
            Seconds(0.7);
            EXPECT_FALSE(source.IsPlaying());
        }
        EXPECT_FLOAT_EQ(source.GetVolume(), start) << "the volume is put back";
    }

    // The loop left the volume at 0.8, so a value below 0.3 right after the start shows that the
    // fade lowered it first. It ends at 1, not at the earlier 0.8.
    engine::StartCoroutine(*slices, AudioFade::FadeIn(&source, 0.5f));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.GetVolume(), 0.3f) << "from silence";
    Seconds(0.7);
    EXPECT_FLOAT_EQ(source.GetVolume(), 1.0f);
}

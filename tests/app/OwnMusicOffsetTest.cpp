// An imported song's own offset: nudged from its entry in ±10 ms steps, stored under its own key
// (the imported-song list keeps its stored text), and heard on top of the output's offset when that
// song plays, never in another song's play.
#include "HomeRig.h"
#include "chart/NoteController.h"
#include "chart/analyser/AudioAnalyser.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "core/TimingOffsets.h"
#include "core/screens/ManagerUI.h"
#include "engine/audio/Audio.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "library/import/ImportOutcome.h"
#include "library/import/LocalItemUI.h"
#include "library/import/LocalSongOffset.h"
#include "library/import/MusicImporter.h"
#include "library/songlist/MusicListUI.h"
#include "library/DownloadTestRig.h"
#include "testkit/TempFolder.h"

#include <gtest/gtest.h>

namespace {

using engine::PlayerPrefs;

// Handed to HomeRig as a function, so the rig decides when the preference is written.
void SkipTutorial() {
    PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    PlayerPrefs::Save();
}

// Polled by FramesUntil across scene changes, when the conductor or its analyser may not exist
// yet, so each pointer is checked before the next is followed.
bool Playing() {
    const NoteController* conductor = NoteController::GetInstance();
    return conductor && conductor->analyser && conductor->analyser->IsPlaying();
}

TEST(OwnMusicOffset, NudgedFromItsEntryStoredApartAndHeardWhenThatSongPlays) {
    testkit::TempFolder music;
    const std::filesystem::path file = music.Path() / "mine.wav";
    testkit::WriteWav(file, 22050 * 8);
    testkit::HomeRig rig(SkipTutorial, /*withVideo=*/false);
    MusicImporter::SaveLocalSong(file.string());
    const std::string url = MakeLocalSongUrl(file.string());
    // Taken before any nudge, to be compared with the text after the taps. The check below it
    // keeps that comparison from passing on two empty strings.
    const std::string listBefore = PlayerPrefs::GetString(StoredKey::LOCAL_SONG_SAVE, "");
    ASSERT_NE(listBefore.find("mine.wav"), std::string::npos);

    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(1.5);
    auto* list = dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
    ASSERT_NE(list, nullptr);
    list->OnSelectUpload();
    rig.Frames(2);
    engine::GameObject* entry = rig.Find("LocalItem");
    ASSERT_NE(entry, nullptr);
    auto* item = entry->GetComponent<LocalItemUI>();
    EXPECT_EQ(item->offset->text, "0 ms");
    // The taps are limited to this entry. From 0, three steps up and one down give 10, 20, 30,
    // then 20, so both buttons are exercised and the total is not zero.
    ASSERT_TRUE(rig.Tap("Offset 10", entry));
    ASSERT_TRUE(rig.Tap("Offset 10", entry));
    ASSERT_TRUE(rig.Tap("Offset 10", entry));
    ASSERT_TRUE(rig.Tap("Offset -10", entry));
    EXPECT_EQ(item->offset->text, "+20 ms");
    // The fallback is 0, so a nudge that was shown but not stored would fail here.
    EXPECT_EQ(PlayerPrefs::GetInt(local_song_offset::Key(url), 0), 20);
    EXPECT_EQ(PlayerPrefs::GetString(StoredKey::LOCAL_SONG_SAVE, ""), listBefore) << "the list's stored form";

    // 7 is no multiple of the 10 ms step, so the sum below shows both parts: 7 + 20 = 27.
    timing_offsets::SetAudioOffsetMs(engine::Audio::GetOutputName(), 7);
    GameEventManager::PlayMyMusicEvent.Invoke(url);
    GameEventManager::PlayMyMusicEvent2.Invoke("Mine");
    ASSERT_TRUE(rig.FramesUntil(Playing));
    const AudioAnalyser* analyser = NoteController::GetInstance()->analyser;
    EXPECT_EQ(analyser->GetSongOffsetMs(), 20);
    EXPECT_EQ(analyser->GetAudioOffsetMs(), 27) << "the output's and the song's";

    GameManager::GetInstance()->LoadAsyncScene("Home");
    // The old conductor must be gone first, or the next wait for Playing could end at once on the
    // first song's analyser.
    ASSERT_TRUE(rig.FramesUntil([] { return NoteController::GetInstance() == nullptr; }));
    rig.Seconds(3);
    ASSERT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(1.5);
    ASSERT_TRUE(rig.Tap("Endless"));  // a catalogue song: the nudge is the imported song's alone
    ASSERT_TRUE(rig.FramesUntil(Playing));
    EXPECT_EQ(NoteController::GetInstance()->analyser->GetSongOffsetMs(), 0);
    // The output's 7 ms remains without the song's 20; a nudge carried over would give 27.
    EXPECT_EQ(NoteController::GetInstance()->analyser->GetAudioOffsetMs(), 7);
}

}  // namespace

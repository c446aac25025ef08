// Starting plays from the song list as a player does, headless: endless play on a fresh device and
// after other plays, a song file that downloads but does not play, and a preview download after a
// download. What the session plays and what the player pays must follow each start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "HomeRig.h"
#include "chart/NoteController.h"
#include "chart/analyser/AudioAnalyser.h"
#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/audio/ClipLoading.h"
#include "engine/ui/Text.h"
#include "library/DownloadTestRig.h"
#include "library/catalogue/DataManager.h"
#include "library/catalogue/SongItemInfo.h"
#include "library/download/SongDownloadManager.h"
#include "library/import/ImportOutcome.h"
#include "library/songlist/ItemSongUI.h"
#include "library/songlist/MusicListUI.h"
#include "platform/audio/ClipWriter.h"
#include "platform/net/CurlCloudStorage.h"
#include "play/Health.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"

namespace {

using engine::PlayerPrefs;
using testkit::HomeRig;

constexpr int32_t kFreeSong = 11;  // "The Hobo": free, Easy, "Music/the_hobo.mp3"

void SkipTutorial() {
    PlayerPrefs::SetInt(PrefsKey::ENABLE_TUTORIAL, 0);
    PlayerPrefs::Save();
}

MusicListUI* OpenSongList(HomeRig& rig) {
    EXPECT_TRUE(rig.Tap("HomePlay"));
    rig.Seconds(1.5);
    return dynamic_cast<MusicListUI*>(ManagerUI::GetInstance()->GetPanelByName(MusicListUI::kPanelName));
}

ItemSongUI* EntryOf(MusicListUI& list, int32_t id) {
    for (ItemSongUI* entry : list.list)
        if (entry->info && entry->info->id == id)
            return entry;
    return nullptr;
}

bool InPlay() {
    const NoteController* conductor = NoteController::GetInstance();
    return conductor && conductor->analyser && conductor->analyser->GetAudioClip();
}

void GoHome(HomeRig& rig) {
    GameManager::GetInstance()->LoadAsyncScene("Home");
    ASSERT_TRUE(rig.FramesUntil([] { return NoteController::GetInstance() == nullptr; }));
    rig.Seconds(3);
}

std::string Stem(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

TEST(PlayStartFlow, EndlessPlaysADownloadedNormalSongsOwnAudioAndFetchesOneWhenNoneIsThere) {
    HomeRig rig(SkipTutorial, /*withVideo=*/false);
    GameManager* session = GameManager::GetInstance();
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    MusicListUI* list = OpenSongList(rig);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(DataManager::GetInstance()->GetRandomPlayableSongByMode(SongLevel::Normal), nullptr);

    // A fresh device holds no song: the button fetches one, with its progress on it, then plays it.
    const std::string label = list->txtEndless->text;
    ASSERT_TRUE(rig.Tap("Endless"));
    std::vector<std::string> texts;
    ASSERT_TRUE(rig.FramesUntil([&] {
        if (texts.empty() || texts.back() != list->txtEndless->text)
            texts.push_back(list->txtEndless->text);
        return InPlay();
    }));
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts.front().back(), '%') << texts.front();
    EXPECT_EQ(texts.back(), label);

    // Twice: once from the download, once from a song already on the device.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const SongItemInfo* song = session->songInfo;
        ASSERT_NE(song, nullptr);
        EXPECT_EQ(song->songInfo.ModeDifficult, SongLevel::Normal);
        EXPECT_TRUE(downloads->CheckSongDownload(song->songInfo.fileName));
        EXPECT_EQ(DataManager::GetInstance()->GetPlayingSong(), song);
        EXPECT_TRUE(session->IsEndless);
        EXPECT_EQ(session->gameType, ModePlay::Normal);
        // The song's own audio under the song's own chart.
        EXPECT_EQ(NoteController::GetInstance()->analyser->GetAudioClip()->name,
                  Stem(song->songInfo.fileName));
        ASSERT_TRUE(session->endlessInfo);
        EXPECT_EQ(session->endlessInfo->totalMiss, 3);
        EXPECT_EQ(session->PlayerLive->GetLive(), 5);  // endless play takes no life
        if (round == 1)
            break;
        GoHome(rig);
        list = OpenSongList(rig);
        ASSERT_TRUE(rig.Tap("Endless"));
        EXPECT_FALSE(downloads->CheckDownloadingStatus());
        EXPECT_EQ(list->txtEndless->text, label);
        ASSERT_TRUE(rig.FramesUntil(InPlay));
    }
}

TEST(PlayStartFlow, OwnMusicAndEndlessEachSetTheirWholeModeAfterTheOther) {
    testkit::TempFolder music;
    const std::filesystem::path file = music.Path() / "mine.wav";
    // Own music is checked for beats to cut before it plays.
    ASSERT_EQ(platform::WriteClip(testkit::Clicks(8.0, 0.5, 1), file, platform::ClipFormat::Wav16), "");
    HomeRig rig(SkipTutorial, /*withVideo=*/false);
    GameManager* session = GameManager::GetInstance();
    const std::string url = MakeLocalSongUrl(file.string());
    auto playOwn = [&] {
        // As an own-music entry plays it after the difficulty was chosen (Hard).
        session->SetCustomLevel(CustomLevel::Hard);
        GameEventManager::PlayMyMusicEvent.Invoke(url);
        GameEventManager::PlayMyMusicEvent2.Invoke("Mine");
        ASSERT_TRUE(rig.FramesUntil(InPlay));
        EXPECT_EQ(session->gameType, ModePlay::LocalFile);
        EXPECT_FALSE(session->IsEndless);
        EXPECT_FALSE(session->endlessInfo);
        EXPECT_FLOAT_EQ(session->ScaleGameSpeed, 1.3f);
        EXPECT_EQ(session->PathCurrMyMusicSong, url);
        EXPECT_EQ(NoteController::GetInstance()->analyser->GetAudioClip()->name, "mine");
    };
    playOwn();
    GoHome(rig);
    OpenSongList(rig);
    ASSERT_TRUE(rig.Tap("Endless"));
    ASSERT_TRUE(rig.FramesUntil([&] { return InPlay() && session->songInfo; }));
    EXPECT_EQ(session->gameType, ModePlay::Normal);
    EXPECT_TRUE(session->IsEndless);
    EXPECT_FLOAT_EQ(session->ScaleGameSpeed, 1.1f);
    EXPECT_TRUE(session->PathCurrMyMusicSong.empty());
    GoHome(rig);
    playOwn();
}

// A store that holds other bytes under the song's name: the download is refused (its size and
// SHA-256 are not the catalogue's), nothing counts as downloaded, no life is spent, and the button
// offers the download again.
TEST(PlayStartFlow, ASongFileThatIsNotTheCataloguesIsRefusedCostsNoLifeAndIsOfferedAgain) {
    testkit::TempFolder bucket;
    std::filesystem::create_directories(bucket.Path() / "Music");
    {
        std::ofstream out(bucket.Path() / "Music" / "the_hobo.mp3", std::ios::binary);
        std::mt19937 random(7);
        for (int i = 0; i < 64 * 1024; ++i) out.put(static_cast<char>(random()));
    }
    HomeRig rig(SkipTutorial, /*withVideo=*/false, platform::MakeFileUrl(bucket.Path()));
    GameManager* session = GameManager::GetInstance();
    MusicListUI* list = OpenSongList(rig);
    ItemSongUI* entry = EntryOf(*list, kFreeSong);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->btnDownload->IsActiveSelf());
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        entry->OnClickDownload();
        ASSERT_TRUE(entry->IsDownloading());
        ASSERT_TRUE(rig.FramesUntil([&] { return !entry->IsDownloading(); }));
        rig.Seconds(1.5);
        EXPECT_EQ(NoteController::GetInstance(), nullptr);
        EXPECT_EQ(session->PlayerLive->GetLive(), 5);
        EXPECT_FALSE(entry->info->IsDownloaded());
        EXPECT_TRUE(entry->btnDownload->IsActiveSelf());
        EXPECT_FALSE(entry->btnPlay->IsActiveSelf());
        EXPECT_FALSE(std::filesystem::exists(rig.Data() / "GameMusic" / "the_hobo.mp3"));
    }
}

// The catalogue's file that still does not play here (the decoder fails on it, as on a device whose
// decoder cannot read it): the play is reported, costs no life, and the file is set aside so the
// next tap downloads it again.
TEST(PlayStartFlow, ASongFileThatDoesNotPlayIsReportedCostsNoLifeAndDownloadsAgain) {
    HomeRig rig(SkipTutorial, /*withVideo=*/false);
    engine::ClipLoading::SetDecoder([](const std::filesystem::path& file, std::string& error) {
        error = "cannot read '" + file.filename().string() + "': decoding failed (unknown frame)";
        return engine::AudioClipPtr();
    });
    GameManager* session = GameManager::GetInstance();
    MusicListUI* list = OpenSongList(rig);
    ItemSongUI* entry = EntryOf(*list, kFreeSong);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->info->GetUnlock());
    ASSERT_TRUE(entry->btnDownload->IsActiveSelf());

    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        entry->OnClickDownload();
        ASSERT_TRUE(entry->IsDownloading());
        // The download ends, the play is asked for a second later, and the file does not decode.
        ASSERT_TRUE(rig.FramesUntil([&] { return rig.IsAlertShown(); }));
        EXPECT_EQ(rig.AlertText().find(SongDownloadManager::kUnplayableMessage) != std::string::npos, true)
            << rig.AlertText();
        rig.Seconds(2.5);
        EXPECT_EQ(NoteController::GetInstance(), nullptr);
        EXPECT_EQ(session->PlayerLive->GetLive(), 5);
        // Set aside: the entry offers the download again, and the next tap fetches it again.
        EXPECT_FALSE(entry->info->IsDownloaded());
        EXPECT_TRUE(entry->btnDownload->IsActiveSelf());
        EXPECT_FALSE(entry->btnPlay->IsActiveSelf());
        ASSERT_TRUE(rig.AnswerAlert(true));
    }
}

TEST(PlayStartFlow, ADownloadStartedByListenOnlyPreviewsTheSong) {
    HomeRig rig(SkipTutorial, /*withVideo=*/false);
    GameManager* session = GameManager::GetInstance();
    SongDownloadManager* downloads = SongDownloadManager::GetInstance();
    MusicListUI* list = OpenSongList(rig);
    ItemSongUI* entry = EntryOf(*list, kFreeSong);
    ASSERT_NE(entry, nullptr);

    // Download: its end starts the song, as it should.
    entry->OnClickDownload();
    ASSERT_TRUE(rig.FramesUntil(InPlay));
    EXPECT_EQ(session->PlayerLive->GetLive(), 4);
    GoHome(rig);

    // The file is gone (set aside by hand); Listen fetches it again and only previews it.
    list = OpenSongList(rig);
    entry = EntryOf(*list, kFreeSong);
    std::filesystem::remove(std::filesystem::path(downloads->GetLocalFolder()) /
                            entry->info->songInfo.fileName);
    int previews = 0;
    engine::GameObject* watcher = engine::GameObject::Create("watcher");
    GameEventManager::OnLoadTestMusicFinish.AddListener(watcher, [&] { ++previews; });
    entry->OnClickListen();
    ASSERT_TRUE(rig.FramesUntil([&] { return previews > 0; }));
    rig.Seconds(3);
    EXPECT_EQ(NoteController::GetInstance(), nullptr);
    EXPECT_EQ(session->PlayerLive->GetLive(), 4);
}

}  // namespace

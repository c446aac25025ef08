// The importer as the game runs it: a picked file is decoded before it is recorded, so files that do
// not play get a message and leave the list as it was; an imported song whose file went away is
// dropped from the list when the player tries to play it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/audio/ClipLoading.h"
#include "engine/scene/GameObject.h"
#include "library/import/ImportFixture.h"
#include "library/import/MusicImporter.h"
#include "platform/audio/ClipLoader.h"
#include "platform/audio/ClipWriter.h"
#include "platform/audio/DecoderNoise.h"

namespace {

// Makes a mono sine wave that can be encoded as a real song. The phase grows by 0.05 radians a
// sample, about 351 Hz at this rate, and 3 seconds make 132300 samples.
engine::AudioClip Tone(double seconds) {
    engine::AudioClip clip;
    clip.sampleRate = 44100;
    clip.channels = 1;
    clip.samples.resize(size_t(seconds * 44100));
    for (size_t i = 0; i < clip.samples.size(); ++i)
        clip.samples[i] = 0.3f * float(std::sin(double(i) * 0.05));
    return clip;
}

// Binary mode keeps every byte as it is on disk, and the empty second iterator marks the end of
// the stream. A file that cannot be opened yields an empty string.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the importer with the platform's real decoder and checker, so the files in these tests pass
// or fail on their actual bytes.
class MusicImporterTest : public testkit::ImportFixture {
protected:
    void SetUp() override {
        ImportFixture::SetUp();
        engine::ClipLoading::SetDecoder([](const std::filesystem::path& file, std::string& error) {
            platform::ClipLoadResult loaded = platform::LoadClip(file);
            // The hook returns only the clip, so the loader's message has to leave through the
            // reference parameter.
            error = loaded.error;
            return loaded.clip;
        });
        engine::ClipLoading::SetChecker([](const std::filesystem::path& file) { return platform::CheckClip(file).error; });
        importer = engine::GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
        importer->showAlert = [this](const MusicImporter::Alert& alert) { alerts.push_back(alert); };
        GameEventManager::OnChangeLocalSongList.AddListener(importer, [this] { ++listChanges; });
        engine.StepFrames(clock, 1);
    }
    void TearDown() override {
        // The listener captures this fixture while the event outlives it, so it must go before the
        // fixture is destroyed. Removal works by owner, the importer it was registered with.
        GameEventManager::OnChangeLocalSongList.RemoveListenersOf(importer);
        engine::ClipLoading::SetDecoder(nullptr);
        engine::ClipLoading::SetChecker(nullptr);
        ImportFixture::TearDown();
    }
    // Picks the file and runs frames until the importer has decided.
    void Pick(const std::filesystem::path& file) {
        // The real sleeps give the check time to finish, and the frames let the importer take up
        // its result. The bound of 5000 rounds turns a check that never ends into a failure
        // instead of a hang.
        GameEventManager::FileSelectedEvent.Invoke(file.string());
        for (int i = 0; i < 5000 && importer->IsChecking(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.StepFrames(clock, 1);
        }
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_FALSE(importer->IsChecking());
    }

    const platform::DecoderNoiseMuffler quiet;
    engine::ManualClock clock;
    // Members are built in the order declared, so the clock has to stand above the engine that is
    // constructed from it.
    engine::Engine engine{clock};
    MusicImporter* importer = nullptr;
    std::vector<MusicImporter::Alert> alerts;
    int listChanges = 0;
};

TEST_F(MusicImporterTest, FilesThatDoNotPlayGetAMessageAndRecordNothing) {
    // WriteClip returns an error text, empty on success. The test stops here on failure, because
    // cut.mp3 is made from this file's first 300 bytes.
    ASSERT_EQ(platform::WriteClip(Tone(3.0), folder_ / "song.mp3", platform::ClipFormat::Mp3), "");
    const std::string mp3 = ReadBytes(folder_ / "song.mp3");
    // Five ways to fail: an image, text named .mp3, a song cut short, an empty file and one that
    // was never written. The PNG header needs its explicit length of 16, since it contains zero
    // bytes that would otherwise end the string early.
    const std::vector<std::filesystem::path> files = {
        Write("cover.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(300, '\x7f')),
        Write("notes.mp3", "These are the lyrics, not the song.\n" + std::string(400, 'l')),
        Write("cut.mp3", mp3.substr(0, 300)),
        Write("empty.wav", ""),
        folder_ / "gone.mp3",
    };
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        alerts.clear();
        Pick(file);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_NE(alerts[0].message.find(file.filename().string()), std::string::npos) << alerts[0].message;
        const bool exists = std::filesystem::exists(file);
        // Comparing with exists checks both directions: a file that is there must be called not
        // playable, and gone.mp3 must get some other message.
        EXPECT_EQ(alerts[0].message.find("not a playable audio file") != std::string::npos, exists)
            << alerts[0].message;
        EXPECT_FALSE(importer->GetLastOutcome().IsRecorded());
        // The stored text stays empty, so a refused file does not even cause an empty list to be
        // saved.
        EXPECT_EQ(Stored(), "");
        EXPECT_TRUE(HandleJson::GetListLocalSong().empty());
    }

    alerts.clear();
    // Changes are counted from here, so whatever the refused files did to the counter does not
    // matter.
    const int changesBefore = listChanges;
    Pick(folder_ / "song.mp3");
    EXPECT_TRUE(alerts.empty());
    EXPECT_TRUE(importer->GetLastOutcome().IsRecorded());
    EXPECT_EQ(listChanges, changesBefore + 1);
    ASSERT_EQ(HandleJson::GetListLocalSong().size(), 1u);
    EXPECT_EQ(HandleJson::GetListLocalSong()[0].title, "song.mp3");  // no tag: the file name
    EXPECT_EQ(HandleJson::GetListLocalSong()[0].url, "file://" + (folder_ / "song.mp3").string());

    // The same untagged file again: one record, a message, and the list is refreshed all the same.
    Pick(folder_ / "song.mp3");
    EXPECT_EQ(HandleJson::GetListLocalSong().size(), 1u);
    EXPECT_EQ(listChanges, changesBefore + 2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].message.find("already"), std::string::npos);
}

TEST_F(MusicImporterTest, PlayingASongWhoseFileWentAwayDropsItsRecord) {
    const std::string url = "file://" + (folder_ / "gone.mp3").string();
    // The kept song points to a file this test never creates either, yet its record stays: only
    // the song being played is checked.
    HandleJson::SaveNewList({{"Kept", "file:///elsewhere.mp3", 10, 0}, {"Gone", url, 700, 0}});
    // No frame runs before the assertions, so the message and the removal must both happen inside
    // this call.
    GameEventManager::PlayMyMusicEvent.Invoke(url);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].message, "The Song was deleted in storage");
    EXPECT_EQ(Stored(), "[{\"title\":\"Kept\",\"url\":\"file:///elsewhere.mp3\",\"point\":10,\"star\":0}]");
    // Read after the record is gone, so the next check shows that pressing OK is what announces
    // the change, once.
    const int changesBefore = listChanges;
    alerts[0].onOk();
    EXPECT_EQ(listChanges, changesBefore + 1);
}

}  // namespace

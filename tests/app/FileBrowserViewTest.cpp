// The file browser dialog as the home interface builds it, rendered headless: what it shows, and
// that fingers (touch or mouse) and keys pick files with it. The picture is kept for viewing in
// <build>/pictures/file-browser.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <thread>

#include "app/scenes/FileBrowserBuilder.h"
#include "art/GameSprites.h"
#include "art/Widgets.h"
#include "core/GameEventManager.h"
#include "engine/Engine.h"
#include "engine/input/KeyInput.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/Localization.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/text/TextRenderer.h"
#include "engine/ui/UiSystem.h"
#include "core/GameManager.h"
#include "engine/audio/ClipLoading.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/import/HandleJson.h"
#include "library/import/ImportHookup.h"
#include "library/import/MusicImporter.h"
#include "library/import/LocalItemUI.h"
#include "library/import/browser/FileBrowserUI.h"
#include "library/songlist/MusicListUI.h"
#include "platform/audio/ClipLoader.h"
#include "platform/audio/ClipWriter.h"
#include "platform/text/FontTextRenderer.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "testkit/TempFolder.h"
#include "testkit/TestAudio.h"
#include "text/GameExtend.h"

namespace {

using Rgba = std::array<int, 3>;

// The dialog is centred on the 1280 × 720 screen; rows are 58 units from the list's top.
constexpr float kListTop = 360.0f - 66.0f + 152.0f;
// The screen's y grows upwards, so a lower row has a smaller y. kListTop is 446: row 0 is centred
// at 446 - 26 = 420 and row 2 at 446 - 116 - 26 = 304.
engine::Vector2 RowCentre(int row, float x = 900.0f) {
    return {x, kListTop - 58.0f * float(row) - 26.0f};
}

// Each test gets its own engine, offscreen video and temporary music folder, with the dialog built
// but closed. The tests drive it by touches, key presses or direct handler calls and read back its
// labels, its model, the replies or the drawn pixels.
class FileBrowserViewTest : public ::testing::Test {
protected:
    // The order matters: the sprite library and the scene renderer take the video's backend, so
    // the video comes first, and the text renderer and the finger source are installed before the
    // interface is built and stepped.
    FileBrowserViewTest() {
        std::string error;
        video = platform::OffscreenVideo::Create(1280, 720, error);
        EXPECT_TRUE(video) << error;
        engine::TextRenderer::Install(&text);
        sprites = std::make_unique<engine::SpriteLibrary>(video->GetBackend());
        art::RegisterGameSprites(*sprites);
        renderer = std::make_unique<engine::SceneRenderer>(engine, video->GetBackend(), *sprites);
        engine::TouchInput::Get().SetSource(&fingers);

        // With the audio filter these entries give three rows: Albums, Beat.wav and song.mp3. The
        // files hold 2048 letters x, not sound, so tests that just browse rely on their names; the
        // paid-pick test adds a real clip.
        std::filesystem::create_directories(music / "Albums");
        for (const char* name : {"song.mp3", "Beat.wav", "cover.png", "notes.txt"})
            std::ofstream(music / name) << std::string(2048, 'x');
        canvas = art::MakeCanvas("Canvas", 10);
        app::HomeUiLayers layers{canvas, canvas, canvas};
        app::BuildFileBrowser(layers);
        Frame();
        browser = FileBrowserUI::GetInstance();
    }
    // The language, the touch source and the text renderer are global. The last two point at
    // members of this fixture, so they are cleared here, in the destructor's body, which runs
    // before the members are destroyed.
    ~FileBrowserViewTest() override {
        engine::Localization::GetInstance().SetCurrentLanguage("English");
        engine::TouchInput::Get().SetSource(nullptr);
        engine::TextRenderer::Install(nullptr);
    }
    void Frame() { engine.StepFrames(clock, 1); }
    // Press and release fall in different frames, so the interface sees the finger down in one
    // update and gone in the next. Both in one frame could leave no touch to see.
    void Tap(engine::Vector2 at) {
        fingers.Press(1, at);
        Frame();
        fingers.Release(1);
        Frame();
    }
    // Opens the dialog with the import's own settings on the temporary folder. Each reply becomes
    // a string, the full path or "cancelled" for an empty optional, so a test can check both the
    // answers and how many came.
    void Open() {
        browser->OpenDialog(
            MakeImportDialogSettings(),
            [this](std::optional<std::filesystem::path> picked) {
                replies.push_back(picked ? picked->string() : "cancelled");
            },
            music.Path());
        Frame();
    }
    // Interface coordinates start at the bottom, image rows at the top, so y is flipped: y 420 in
    // a picture 720 high reads row 720 - 1 - 420 = 299.
    Rgba PixelAt(const engine::RgbaImage& image, engine::Vector2 at) const {
        const uint8_t* p = image.At(int(at.x), image.height - 1 - int(at.y));
        return {p[0], p[1], p[2]};
    }

    // The video and the text renderer outlive the engine, whose interface holds their textures.
    testkit::TempFolder music;
    engine::ManualClock clock;
    std::unique_ptr<platform::OffscreenVideo> video;
    platform::FontTextRenderer text;
    engine::Engine engine{clock};
    engine::ScriptedFingers fingers;
    std::unique_ptr<engine::SpriteLibrary> sprites;
    std::unique_ptr<engine::SceneRenderer> renderer;
    engine::GameObject* canvas = nullptr;
    FileBrowserUI* browser = nullptr;
    std::vector<std::string> replies;
};

// Each opening shows the dialog's captions in the language of the moment.
TEST_F(FileBrowserViewTest, TheDialogsCaptionsAreInTheCurrentLanguage) {
    struct Case {
        const char* language;
        std::array<const char*, 7> captions;  // title, load, cancel, sort, the three filters
    };
    for (const Case& c : {Case{"German", {"Datei laden", "Laden", "Abbrechen", "Sortieren: Name", "Bilder", "Audio",
                                          "Alle Dateien"}},
                          Case{"Japanese", {"ファイルを読み込む", "読み込む", "キャンセル", "並べ替え: 名前", "画像",
                                            "オーディオ", "すべてのファイル"}},
                          Case{"English", {"Load File", "Load", "Cancel", "Sort: Name", "Images", "Audio",
                                           "All Files"}}}) {
        SCOPED_TRACE(c.language);
        engine::Localization::GetInstance().SetCurrentLanguage(c.language);
        Open();
        const std::array<std::string, 7> shown = {browser->txtTitle->text,       browser->txtLoad->text,
                                                  browser->txtCancel->text,      browser->txtSort->text,
                                                  browser->filterLabels[0]->text, browser->filterLabels[1]->text,
                                                  browser->filterLabels[2]->text};
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], c.captions[i]) << i;
        browser->OnClickCancel();
        Frame();
    }
}

TEST_F(FileBrowserViewTest, ShowsTheFolderWithTheAudioFilterAndTheSelectedRow) {
    ASSERT_TRUE(browser);
    EXPECT_FALSE(browser->IsShown());  // hidden until opened
    Open();
    ASSERT_TRUE(browser->IsShown());
    EXPECT_EQ(browser->txtTitle->text, "Load File");
    EXPECT_EQ(browser->txtLoad->text, "Load");
    EXPECT_EQ(browser->filterLabels[0]->text, "Images");
    EXPECT_EQ(browser->filterLabels[1]->text, "Audio");
    EXPECT_EQ(browser->filterLabels[2]->text, "All Files");
    engine::KeyInput::Get().Press(engine::Key::Down);
    engine::KeyInput::Get().Press(engine::Key::Down);  // the second row: Beat.wav
    // The pixels read next are those of the last drawn frame, so one must run after the key
    // presses or the highlight would be missing.
    Frame();
    const engine::RgbaImage image = video->GetBackend().ReadPixels();
    const std::filesystem::path pictures = std::filesystem::path(TARVELLE_TEST_BINARY_DIR) / "pictures";
    std::filesystem::create_directories(pictures);
    std::string error;
    EXPECT_TRUE(platform::WritePng(pictures / "file-browser.png", image, error)) << error;

    const Rgba accent = {52, 219, 241}, raised = {45, 49, 82};
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_NEAR(PixelAt(image, RowCentre(1))[channel], accent[channel], 3) << channel;  // selected
        EXPECT_NEAR(PixelAt(image, RowCentre(0))[channel], raised[channel], 3) << channel;  // Albums
        EXPECT_NEAR(PixelAt(image, RowCentre(2))[channel], raised[channel], 3) << channel;  // song.mp3
    }
    // Three rows (a folder and two audio files) and nothing below them.
    const Rgba below = PixelAt(image, RowCentre(3));
    // A drawn row would fail this: the raised colour sums to 45 + 49 + 82 = 176 and the accent to
    // 52 + 219 + 241 = 512.
    EXPECT_LT(below[0] + below[1] + below[2], 100);
}

TEST_F(FileBrowserViewTest, FingersAndKeysOpenFoldersAndPickFiles) {
    Open();
    Tap(RowCentre(2));  // selects song.mp3
    EXPECT_TRUE(replies.empty());
    Tap(RowCentre(2));  // a second tap picks it
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], (music / "song.mp3").string());
    EXPECT_FALSE(browser->IsShown());

    Open();
    // No frame runs between these presses and the checks: the dialog handles a key inside Press,
    // so the folder has already changed when it is read.
    engine::KeyInput::Get().Press(engine::Key::Down);
    engine::KeyInput::Get().Press(engine::Key::Enter);  // into Albums
    EXPECT_EQ(browser->GetModel()->GetFolder(), music / "Albums");
    engine::KeyInput::Get().Press(engine::Key::Backspace);
    EXPECT_EQ(browser->GetModel()->GetFolder(), music.Path());
    // End selects the last row, song.mp3, and Enter picks a file at once, where a finger needs two
    // taps.
    engine::KeyInput::Get().Press(engine::Key::End);
    engine::KeyInput::Get().Press(engine::Key::Enter);
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1], (music / "song.mp3").string());

    Open();
    browser->OnBackKey();  // Escape
    ASSERT_EQ(replies.size(), 3u);
    EXPECT_EQ(replies[2], "cancelled");
    engine::KeyInput::Get().Press(engine::Key::Enter);  // keys reach a closed dialog no more
    EXPECT_EQ(replies.size(), 3u);
}

TEST_F(FileBrowserViewTest, TheSongListsPickerRaisesThePickAndAPaidPickCancelledCostsNothing) {
    // The song list only lends its hooks here: its object stays inactive, so it never wakes.
    engine::GameObject* listObject = engine::GameObject::Create("MusicListUIPnl");
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<MusicListUI>();
    ConnectImport(*list, nullptr);
    std::vector<std::string> picked;
    engine::Object listener;
    // The listener object serves as the key under which the lambdas are registered. They capture
    // local vectors by reference and the events are global, so RemoveListenersOf must run before
    // the test returns.
    GameEventManager::FileSelectedEvent.AddListener(
        &listener, [&picked](const std::string& path) { picked.push_back(path); });

    browser->startFolder = music.Path();  // the builder's is the player's music folder
    list->isMoneyUpload = true;
    list->openFilePicker();
    ASSERT_TRUE(browser->IsShown());
    EXPECT_EQ(browser->GetModel()->GetFolder(), music.Path());
    browser->OnClickCancel();
    EXPECT_FALSE(list->isMoneyUpload);
    EXPECT_TRUE(picked.empty());

    list->isMoneyUpload = true;
    list->openFilePicker();
    browser->OnClickRow(0);  // Albums, selected
    browser->OnClickRow(0);  // opened
    browser->OnClickRow(0);  // empty folder: nothing to pick
    browser->OnClickUp();
    // Going up returns to the music folder, where End selects its last row, song.mp3; Load then
    // picks it. The click in the empty folder has added nothing, so the list of picks has exactly
    // one entry.
    engine::KeyInput::Get().Press(engine::Key::End);
    browser->OnClickLoad();
    EXPECT_EQ(picked, std::vector<std::string>{(music / "song.mp3").string()});
    EXPECT_FALSE(list->isMoneyUpload);
    GameEventManager::FileSelectedEvent.RemoveListenersOf(&listener);

    // An own-music entry shows the title up to its padding and the best points as money.
    engine::GameObject* rows = art::MakeRect(canvas, "Rows", art::Box::Fill());
    // The length 6 keeps the two zero bytes, which a plain literal would drop: the string holds
    // four letters and two zeros. The label shows "Tune", while the play event below still carries
    // all six bytes.
    LocalItemUI* item =
        MakeLocalItemUI(*rows, {std::string("Tune\0\0", 6), "file:///m/t.mp3", 12500, 0}, nullptr);
    EXPECT_EQ(item->title->text, "Tune");
    EXPECT_EQ(item->point->text, GameExtend::ToMoney(12500));
    for (engine::GameObject* star : item->stars) EXPECT_FALSE(star->IsActiveSelf());
    std::vector<std::string> played;
    GameEventManager::PlayMyMusicEvent.AddListener(
        &listener, [&played](const std::string& url) { played.push_back(url); });
    GameEventManager::PlayMyMusicEvent2.AddListener(
        &listener, [&played](const std::string& title) { played.push_back(title); });
    item->OnClickPlay();
    EXPECT_EQ(played, (std::vector<std::string>{"file:///m/t.mp3", std::string("Tune\0\0", 6)}));
    GameEventManager::PlayMyMusicEvent.RemoveListenersOf(&listener);
    GameEventManager::PlayMyMusicEvent2.RemoveListenersOf(&listener);
}

// A paid pick is charged once the importer records the file: one that does not play, a title that
// is already listed and a cancelled pick cost nothing.
TEST_F(FileBrowserViewTest, APaidPickIsChargedOnlyForARecordedFile) {
    // Preferences go to a store in memory for this test. The previous store is remembered and put
    // back at the end, because this one is destroyed when the test body returns.
    auto prefs = engine::PrefsStore::OpenInMemory();
    engine::PrefsStore* previousPrefs = engine::PlayerPrefs::SetStore(prefs.get());
    HandleJson::listLocal.clear();
    // The importer needs a real decoder to tell a song from other files: notes.txt is full of
    // letters and fails to load, tone.wav is a two-second clip and loads.
    engine::ClipLoading::SetDecoder([](const std::filesystem::path& file, std::string& error) {
        platform::ClipLoadResult loaded = platform::LoadClip(file);
        error = loaded.error;
        return loaded.clip;
    });
    ASSERT_EQ(platform::WriteClip(testkit::Tone(2.0), music / "tone.wav", platform::ClipFormat::Wav16), "");
    GameManager* session = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    auto* importer = engine::GameObject::Create("MusicImporter")->AddComponent<MusicImporter>();
    importer->showAlert = [](const MusicImporter::Alert&) {};
    engine::GameObject* listObject = engine::GameObject::Create("MusicListUIPnl");
    listObject->SetActive(false);
    auto* list = listObject->AddComponent<MusicListUI>();
    ConnectImport(*list, nullptr);
    browser->startFolder = music.Path();
    Frame();

    // The expected values are running totals, since gold and the song list carry over from case to
    // case. Starting from 1000, the one recorded song costs 200; the last case depends on the one
    // before it having recorded the same file.
    struct Case {
        const char* name;
        const char* file;  // nullptr: the dialog is cancelled
        int32_t goldAfter;
        size_t songsAfter;
    };
    const Case cases[] = {
        {"not audio", "notes.txt", 1000, 0},
        {"cancelled", nullptr, 1000, 0},
        {"a song that plays", "tone.wav", 800, 1},
        {"the same song again: a duplicate", "tone.wav", 800, 1},
    };
    session->AddGold(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->OnClickUploadCash();
        ASSERT_TRUE(browser->IsShown());
        if (c.file) {
            // The audio filter would hide notes.txt, so the case that must be refused needs the
            // filter for all files. The row is then found by name, as its number depends on the
            // filter and the sorting.
            browser->OnClickFilter(2);  // all files
            const std::vector<FileEntry>& rows = browser->GetModel()->GetEntries();
            const auto row = std::find_if(rows.begin(), rows.end(),
                                          [&](const FileEntry& e) { return e.name == c.file; });
            ASSERT_NE(row, rows.end());
            browser->OnClickRow(size_t(row - rows.begin()));
            browser->OnClickLoad();
        } else {
            browser->OnClickCancel();
        }
        // The check of a picked file can end in a later frame, so frames are stepped with a short
        // real sleep between them. The limit of 5000 rounds, at least five seconds, keeps a stuck
        // import from hanging the test.
        for (int i = 0; i < 5000 && importer->IsChecking(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame();
        }
        EXPECT_FALSE(list->isMoneyUpload);
        EXPECT_EQ(session->GetCurrGold(), c.goldAfter);
        EXPECT_EQ(HandleJson::GetListLocalSong().size(), c.songsAfter);
    }
    engine::ClipLoading::SetDecoder(nullptr);
    HandleJson::listLocal.clear();
    engine::PlayerPrefs::SetStore(previousPrefs);
}

}  // namespace

// tarvelle screenshot --scene InGame (--song ID | --chart FILE --audio FILE) [--frame N]
//                     [--panel EndGame] [--offset-ms N] --out FILE.png [--language NAME] [--size WxH]
// tarvelle screenshot --scene Home [--panel NAME] [--tab N] [--fingers] --out FILE.png [--language NAME] [--size WxH]
// tarvelle screenshot --scene TutorialScene --step N [--panel Pause|End] --out FILE.png [--language NAME]
//                     [--size WxH]
//
// Renders one frame of a play headless (software renderer) with autoplay's fingers cutting the
// nodes up to it, or a screen of the home interface, and writes it as a PNG. Without --data-dir the play runs in a temporary data
// folder, so taking pictures spends no lives and changes no progress, and the player there is a
// returning one (no first-run offers over the play).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <unistd.h>

#include "app/commands/Commands.h"
#include "app/screenshot/Screenshot.h"
#include "app/screenshot/TutorialScreenshot.h"
#include "core/ScreenNames.h"
#include "engine/Log.h"
#include "platform/audio/DecoderNoise.h"
#include "platform/video/PngFile.h"

namespace app {
namespace {

// Exit codes of the command: 1 when the picture can't be made or written, 2 when the options don't
// fit together. RunScreenshotCommand makes its option checks before it touches a folder or starts
// a run, so after a 2 nothing was rendered.
constexpr int kFailed = 1;
constexpr int kBadUsage = 2;

// The parser writes straight into these fields, and a default stands for an option that wasn't
// typed. Where a default could also be a typed value, such as song 0 or step 0,
// RunScreenshotCommand asks command.count() instead of looking at the value.
struct ScreenshotOptions {
    std::string scene = kInGameScene;
    int32_t song = 0;
    std::string chart;
    std::string audio;
    int64_t frame = 300;
    std::string panel;
    std::string out;
    std::string language;
    std::string size = "1280x720";
    // Copied into the Home request only when --tab was typed; otherwise the request keeps its own
    // default and this -1 goes nowhere.
    int32_t tab = -1;
    int32_t step = 0;
    int32_t offsetMs = 0;
    bool fingers = false;
};

// Hands `code` back so that a check can print its message and leave in one return statement.
int Fail(const std::string& message, int code) {
    std::cerr << "tarvelle: screenshot: " << message << "\n";
    return code;
}

// Counts what sscanf converted: "1280x720" gives 1280, 'x' and 720, so 3. "1280" gives 1, and
// "1280x720p" gives 4 because `rest` catches the extra character; both are refused. The outputs
// may already be overwritten when this returns false.
bool ParseSize(const std::string& text, int& width, int& height) {
    char x = 0;
    char rest = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X');
}

// A folder of its own under the system's temporary folder, removed when the picture is taken.
class ScratchDataFolder {
public:
    // The process id keeps two runs at the same time out of each other's folder. Ids come round
    // again, so whatever an earlier process left under the same name is cleared first. The folder
    // itself isn't created here.
    ScratchDataFolder() {
        path_ = std::filesystem::temp_directory_path() / ("tarvelle-screenshot-" + std::to_string(::getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // The error_code form reports a failed removal without throwing, which a destructor must not
    // do; a folder that can't be removed is left behind.
    ~ScratchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& GetPath() const { return path_; }

private:
    std::filesystem::path path_;
};

// Checks the options, fills the one request that fits the scene, takes the picture and writes it.
// The other two requests stay at their defaults and are not used. New option checks belong above
// the line that quiets the log, so that bad usage leaves no trace.
int RunScreenshotCommand(const GlobalOptions& global, const ScreenshotOptions& options, const CLI::App& command) {
    if (options.scene != kInGameScene && options.scene != kHomeScene && options.scene != kTutorialScene)
        return Fail("--scene must be InGame, Home or TutorialScene, not '" + options.scene + "'", kBadUsage);
    int width = 0, height = 0;
    if (!ParseSize(options.size, width, height))
        return Fail("--size takes WIDTHxHEIGHT, such as 1280x720, not '" + options.size + "'", kBadUsage);
    // After the scene check above, `home` and `tutorial` both being false means InGame; the
    // branches below rely on that.
    const bool home = options.scene == kHomeScene;
    const bool tutorial = options.scene == kTutorialScene;
    ScreenshotRequest request;
    HomeScreenshotRequest homeRequest;
    TutorialScreenshotRequest tutorialRequest;
    if (tutorial) {
        // --song is found by count, since its value is 0 both when left out and when typed as 0.
        // The file names can be judged by being empty.
        if (command.count("--song") || !options.chart.empty() || !options.audio.empty())
            return Fail("the tutorial plays no song: leave out --song, --chart and --audio", kBadUsage);
        // A missing step can't be told from step 0, the first of the script, by its value. The End
        // panel is the exception that needs no step; the request then carries step 0.
        if (!command.count("--step") && options.panel != kTutorialEndPanel)
            return Fail("the tutorial needs --step N (or --panel End)", kBadUsage);
        tutorialRequest.step = options.step;
        tutorialRequest.panel = options.panel;
        tutorialRequest.language = options.language;
        tutorialRequest.width = width;
        tutorialRequest.height = height;
    } else if (home) {
        if (command.count("--song") || !options.chart.empty() || !options.audio.empty())
            return Fail("the Home scene plays no song: leave out --song, --chart and --audio", kBadUsage);
        homeRequest.panel = options.panel;
        if (command.count("--tab"))
            homeRequest.tab = options.tab;
        homeRequest.language = options.language;
        homeRequest.width = width;
        homeRequest.height = height;
        homeRequest.fingers = options.fingers;
    } else {
        const bool bySong = command.count("--song") > 0;
        const bool byChart = !options.chart.empty() || !options.audio.empty();
        // Equal means both ways or neither: no option gives false == false, and --song 3 with
        // --chart gives true == true. A lone --chart or --audio passes here, since byChart is true
        // for either, and is caught by the pair check below.
        if (bySong == byChart)
            return Fail("give one of --song ID or --chart FILE --audio FILE", kBadUsage);
        if (bySong) {
            request.play.kind = AutoplayRequest::Kind::CatalogueSong;
            request.play.songId = options.song;
        } else {
            if (options.chart.empty() || options.audio.empty())
                return Fail("--chart and --audio go together", kBadUsage);
            request.play.kind = AutoplayRequest::Kind::ChartAndAudio;
            request.play.chart = options.chart;
            request.play.audio = options.audio;
        }
        // Frames run at 30 a second, so the default 300 is 10 seconds into the song.
        if (options.frame < 0)
            return Fail("--frame takes an analysis frame of 0 or more", kBadUsage);
        // Without --offset-ms the play style keeps its own lateMs. Both ends of the range are
        // allowed.
        if (command.count("--offset-ms") > 0) {
            if (options.offsetMs < -1000 || options.offsetMs > 1000)
                return Fail("--offset-ms takes milliseconds from -1000 to 1000", kBadUsage);
            request.play.style.lateMs = options.offsetMs;
        }
        request.frame = options.frame;
        request.panel = options.panel;
        request.language = options.language;
        request.width = width;
        request.height = height;
    }

    engine::Log::SetQuiet(true);  // the log file keeps the game's lines
    // A copy, because the global options are const here and the scratch path must hold for this
    // run only.
    GlobalOptions runOptions = global;
    // Declared outside the `if` so that the folder outlives the run and the PNG writing. Its
    // destructor removes it on every return below, failures included.
    std::unique_ptr<ScratchDataFolder> scratch;
    if (runOptions.dataDir.empty()) {
        scratch = std::make_unique<ScratchDataFolder>();
        runOptions.dataDir = scratch->GetPath().string();
        // Set only for the scratch folder, which has no saved player in it. With --data-dir the
        // flag stays at the request's default. The tutorial request isn't given one.
        request.returningPlayer = true;
        homeRequest.returningPlayer = true;
    }
    std::string error;
    std::optional<engine::RgbaImage> picture;
    {
        // Lives only to the end of this block, so it is gone before an error or the closing line
        // is printed.
        const platform::DecoderNoiseMuffler quiet;
        // Just one of the three runs. An empty result means failure, and `error` is then what the
        // user gets to read.
        picture = tutorial ? TakeTutorialScreenshot(runOptions, tutorialRequest, error)
                  : home   ? TakeHomeScreenshot(runOptions, homeRequest, error)
                           : TakeScreenshot(runOptions, request, error);
    }
    if (!picture)
        return Fail(error, kFailed);
    if (!platform::WritePng(options.out, *picture, error))
        return Fail(error, kFailed);
    // The size comes from the picture itself, not from the --size option.
    std::cout << "wrote " << options.out << " (" << picture->width << " x " << picture->height << ")\n";
    return 0;
}

}  // namespace

// The parser keeps references to the fields of `options` and fills them after this function has
// returned, so they live on the heap. The action's copy of the shared_ptr keeps them alive until
// it runs.
void AddScreenshotCommand(CLI::App& app, const GlobalOptions& global, CommandActions& actions) {
    auto options = std::make_shared<ScreenshotOptions>();
    CLI::App* command = app.add_subcommand("screenshot", "Render a frame of a play to a PNG file, headless");
    command->add_option("--scene", options->scene, "Scene to show: InGame (default), Home or TutorialScene");
    command->add_option("--step", options->step, "TutorialScene: the step of the script to show, from 0")
        ->type_name("N");
    command->add_option("--song", options->song, "Catalogue id of the song to play")->type_name("ID");
    command->add_option("--chart", options->chart, "Chart text to play (with --audio)")->type_name("FILE");
    command->add_option("--audio", options->audio, "Audio file of the chart")->type_name("FILE");
    command->add_option("--frame", options->frame, "Song position in analysis frames, 30 a second (default 300)")
        ->type_name("N");
    command->add_option("--panel", options->panel,
                        "InGame: EndGame (the result panel); Home: a panel or popup such as MusicListUIPnl, "
                        "FileBrowserUIPnl, MoreLifeUIPnl; TutorialScene: Pause or End");
    command->add_option("--offset-ms", options->offsetMs,
                        "InGame: the fingers cut every node N ms late (negative: early), as autoplay's")
        ->type_name("N");
    command->add_flag("--fingers", options->fingers,
                      "Home: the browser's minimum touch target (44 px), so layouts space controls as on a phone");
    command->add_option("--tab", options->tab, "Home with MusicListUIPnl: the song list's tab, 0-7")->type_name("N");
    // The parser itself refuses a command line without --out, which is why RunScreenshotCommand
    // doesn't check for it.
    command->add_option("--out", options->out, "PNG file to write")->type_name("FILE.png")->required();
    command->add_option("--language", options->language, "Language of the texts, such as Arabic or Japanese")
        ->type_name("NAME");
    command->add_option("--size", options->size, "Picture size (default 1280x720)")->type_name("WxH");
    // `global` is captured by reference, so the action sees values parsed after this point, and
    // the object must outlive `actions`. `command` is a plain pointer into `app`, which must still
    // exist when the action calls count().
    actions.emplace_back(
        command, [&global, options, command] { return RunScreenshotCommand(global, *options, *command); });
}

}  // namespace app

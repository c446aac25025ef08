#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chart/analysis/Onset.h"
#include "core/GameTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Singleton.h"
#include "library/import/ImportOutcome.h"
#include "library/import/LocalItemInfo.h"

// Names and records the files the player picks, and loads an imported song for play. Created with
// the home scene, it survives every scene load. It hears FileSelectedEvent and PlayMyMusicEvent
// from its start on and installs the session's sink for an imported song's new score.
//
// A picked file is decoded once before it is recorded (off the main thread, through the decoder the
// platform installs in engine::ClipLoading): an image, a text or a truncated MP3 gets a message and
// is not recorded, so the list only holds songs that played once.
class MusicImporter : public engine::Singleton<MusicImporter> {
public:
    // How the importer speaks to the player. With `withCancel` false only OK is offered; the colour
    // is a rich-text colour name ("white"). Without `showAlert` the home message dialog
    // (AlertUIPanel) shows it; tools install their own.
    struct Alert {
        std::string message;
        std::string color = "white";
        bool withCancel = false;
        std::function<void()> onOk;
    };
    std::function<void(const Alert&)> showAlert;
    // Opens a popup panel by name (the lives shop, "MoreLifeUIPnl"); without it, ManagerUI does.
    std::function<void(const std::string&)> openPopup;

    // The decode of a song for play that has not finished after this many seconds of the work clock
    // (real time, however fast the frames run) is given up.
    static constexpr double kLoadTimeLimitSeconds = 60.0;
    static constexpr const char* kDeletedMessage = "The Song was deleted in storage";

    static MusicImporter* GetInstance() { return instance; }

    // The clip of the imported song chosen for play; the note controller takes it from here.
    engine::AudioClipPtr importClip;
    // Its onset analysis, made before the play to find whether the chosen difficulty has anything to
    // cut; the play takes it instead of analysing again.
    std::shared_ptr<const analysis::OnsetAnalysis> importAnalysis;

    // FileSelectedEvent: checks that the file plays, then SaveLocalSong; a message when nothing was
    // recorded (not audio, a duplicate title, no such file).
    void OnFileSelected(const std::string& uri);
    // `then` hears the outcome of the next FileSelectedEvent for `uri` (a paid pick charges only
    // for a recorded file). Ask before the event is raised; a pending one for the same uri is
    // replaced.
    void WhenSettled(const std::string& uri, std::function<void(const ImportOutcome&)> then);
    // Names the file from its tag and records it (point 0, star 0) unless its title is taken, then
    // raises OnChangeLocalSongList (a refused duplicate too). Does not decode the file: callers
    // check it plays first.
    static ImportOutcome SaveLocalSong(const std::string& uri);
    static std::vector<std::string> GetTitleNArtist(const std::string& uri);
    static LocalItemInfo CreateLocalSongInfo(const std::string& title, const std::string& url);
    // PlayMyMusicEvent: loads the song of that url into importClip, analyses it and starts the play
    // (LocalFile, at the session's chosen difficulty, under the title PlayMyMusicEvent2 named). A
    // difficulty with no wave to cut is told before a life is spent, with the nearest difficulty
    // that has waves offered instead (OK plays at that one).
    void OnPlayLocalSong(const std::string& path);
    void OnPlayLocalSongTitle(const std::string& title);
    // Loads the song of that url and starts a watched play of it at the session's customLevel
    // (scripted fingers cut it; no life is spent and nothing is stored).
    void WatchLocalSong(const std::string& url, const std::string& title);

    // The message the player gets for an outcome.
    static std::string DescribeOutcome(const ImportOutcome& outcome);
    // The outcome of a picked file that did not decode (`error`: the decoder's one line).
    static ImportOutcome NotAudio(const std::string& uri, const std::string& error);

    // The last outcome of OnFileSelected, for tests and tools.
    const ImportOutcome& GetLastOutcome() const { return lastOutcome_; }
    bool IsChecking() const { return checking_ > 0; }
    // A song for play is being decoded (OnPlayLocalSong until its clip is ready or given up).
    bool IsLoadingSong() const { return loadingSongs_ > 0; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CheckAndSaveRoutine(std::string uri, std::function<void(const ImportOutcome&)> then);
    void StartLocalSong(const std::string& path, bool watch);
    engine::Routine LoadRoutine(std::string url, bool watch);
    // Starts the play of importClip at `level` (a watch costs nothing; else a life, or the lives
    // shop is offered); true when it started.
    bool StartLoadedSong(const std::string& url, CustomLevel level, bool watch);
    void Show(Alert alert);

    ImportOutcome lastOutcome_;
    std::string playingTitle_;  // the title of the song being loaded for play
    std::vector<std::pair<std::string, std::function<void(const ImportOutcome&)>>> awaiting_;
    int checking_ = 0;
    int loadingSongs_ = 0;
    bool subscribed_ = false;
};

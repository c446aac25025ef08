/*
 * Plays versus matches from start to end with scripted fingers: either one battle or a whole
 * league, round by round. Both runs build a rig that starts the runtime on a hand-stepped clock,
 * loads the home scene and seeds the random sources, then puts the songs on the device. From there
 * control goes in a fixed order: press the mode button, wait for the play scene, play the song,
 * read the settled result panel. The wallet is read before the button and after the result, so the
 * two readings bracket the run. A failure at a step ends the run with an empty result and its
 * reason in the error string.
 */
#include "app/autoplay/VersusRun.h"

#include "app/GameRuntime.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/PlayLoop.h"
#include "chart/combo/ComboManager.h"
#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/screens/AlertUIPanel.h"
#include "core/screens/ManagerUI.h"
#include "engine/Engine.h"
#include "engine/input/TouchInput.h"
#include "engine/localization/Localization.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SceneRenderer.h"
#include "core/PrefsKey.h"
#include "core/ScreenNames.h"
#include "platform/video/OffscreenVideo.h"
#include "platform/video/PngFile.h"
#include "versus/ChampionShowEnemy.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/WorkClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "library/catalogue/DataManager.h"
#include "library/download/SongDownloadManager.h"
#include "library/songlist/MusicListUI.h"
#include "play/Health.h"
#include "versus/ChampionLeagueData.h"
#include "versus/ChampionLeagueUIPanel.h"
#include "versus/EndPvpUI.h"
#include "versus/FindOpponentUI.h"
#include "versus/MatchRandom.h"
#include "versus/PvpUIPnl.h"
#include "versus/ShowupWinnerCL.h"

#include <chrono>
#include <map>
#include <thread>
#include <memory>

namespace app {
namespace {

// Game time the screens may take between two plays (search, reveal, board, match-up, loading).
constexpr double kBetweenPlaysLimit = 120.0;
// The analysis frame of the play's picture (30 a second).
constexpr int64_t kPlayShotFrame = 900;
// Limit of a song's decode before its match, on the work clock (real time).
constexpr double kDecodeLimitSeconds = 120.0;

// Copies the session's gold and lives as they stand now. Without a session the wallet keeps its
// defaults; with a session but no life object, lives are 0.
VersusWallet ReadWallet() {
    VersusWallet wallet;
    if (GameManager* session = GameManager::GetInstance()) {
        wallet.cash = session->GetCurrGold();
        wallet.lives = session->PlayerLive ? session->PlayerLive->GetLive() : 0;
    }
    return wallet;
}

// The run's common part: the runtime, the home scene, the seeds.
class VersusRig {
public:
    // Must succeed before the rig's other methods are used, as they rely on the scene and
    // singletons checked here. Each step that can fail writes its reason to the error string and
    // stops the opening there.
    bool Open(const GlobalOptions& options, const VersusRequest& request, std::string& error) {
        if (!runtime_.Open(options, error))
            return false;
        if (!request.language.empty()) {
            // The text table names Arabic's column "ara".
            const std::string column = request.language == "Arabic" ? "ara" : request.language;
            if (!engine::Localization::GetInstance().SetCurrentLanguage(column)) {
                error = "unknown language '" + request.language + "'";
                return false;
            }
            engine::PlayerPrefs::SetInt(PrefsKey::LANGUAGE_FIRST_SETUP, 0);
        }
        // Video exists only when pictures are asked for, so a null video_ is how the other methods
        // know to take none.
        if (!request.shotsDir.empty()) {
            video_ = platform::OffscreenVideo::Create(1280, 720, error);
            if (!video_)
                return false;
            runtime_.AttachVideo(video_->GetBackend());
            // With the renderer off, frames run the game without drawing. It is switched on just
            // around the frames that become pictures.
            runtime_.GetRenderer()->enabled = false;
            shotsDir_ = request.shotsDir;
        }
        // Set before the first scene loads, so the scene's first frames already read the scripted
        // fingers.
        engine::TouchInput::Get().SetSource(&fingers_);
        runtime_.LoadFirstScene();
        // Two frames let the scene's objects come up before their singletons are checked below.
        Step(2);
        if (!GameManager::GetInstance() || !DataManager::GetInstance() || !ManagerUI::GetInstance()) {
            error = "the game session did not start";
            return false;
        }
        if (ComboManager* combos = ComboManager::GetInstance())
            combos->SetSeed(request.seed);
        // The same request seed gives the same catalogue draws, so a run can be repeated.
        DataManager::GetInstance()->SetRandomSource(std::make_unique<SeededRandom>(request.seed));
        // A stream of its own: the catalogue's draws (the song) and the match's must not move together.
        versus::SetRandom(std::make_unique<SeededRandom>(request.seed ^ 0x5eedULL));
        style_ = request.style;
        DismissStartupDialogs();
        return true;
    }

    // The match's random source is global and would outlive the rig, so it is cleared here. This
    // body runs before the members are destroyed, while the runtime still exists.
    ~VersusRig() { versus::SetRandom(nullptr); }

    engine::Engine& GetEngine() { return runtime_.GetEngine(); }

    // Draws the next frame and writes it as `name`.png, when pictures were asked for.
    void Shoot(const std::string& name) {
        if (!video_)
            return;
        // The picture costs one frame of game time, so a run with pictures is a frame longer per
        // call. A failed write is only logged and does not end the run.
        runtime_.GetRenderer()->enabled = true;
        Step(1);
        runtime_.GetRenderer()->enabled = false;
        std::string error;
        if (!platform::WritePng(std::filesystem::path(shotsDir_) / (name + ".png"), video_->GetBackend().ReadPixels(),
                                error))
            engine::Log::Error("Cannot write the picture " + name + ": " + error);
    }
    // Frames pass for `seconds` of game time.
    void Wait(double seconds) {
        // The wait is rounded up to whole frames: at 60 a second, 0.5 s takes about 30. A zero or
        // negative length runs no frame, which callers may use to skip a wait.
        const double until = Now() + seconds;
        while (Now() < until)
            Step(1);
    }
    void Step(int frames) { GetEngine().StepFrames(clock_, frames, kFrameSeconds); }
    double Now() const { return clock_.NowSeconds(); }

    // The songs a match may draw are on the device, as a player who plays battles has them.
    bool FetchSongs(const std::optional<int32_t>& songId, std::string& error) {
        // With an id, just that song is wanted and it must be in the catalogue; without one, the
        // list by rank is. The first fetch that fails ends the whole call.
        DataManager* data = DataManager::GetInstance();
        std::vector<const SongItemInfo*> wanted;
        if (songId) {
            for (const SongItemInfo& song : data->GetGameData().ListSong)
                if (song.id == *songId)
                    wanted.push_back(&song);
            if (wanted.empty()) {
                error = "the catalogue has no song with the id " + std::to_string(*songId);
                return false;
            }
        } else {
            wanted = data->GetListDownloadByRank();
        }
        // A song that already has its clip is not fetched again.
        for (const SongItemInfo* song : wanted)
            if (!song->songInfo.audioClip && !FetchSongFile(*song, GetEngine(), clock_, error))
                return false;
        // Checked after the fetching, and also reached when the wanted list was empty and the loop
        // did nothing. A chosen song skips it, since the match is then not drawn from the battle
        // list.
        if (!songId && data->GetListSongPvp().empty()) {
            error = "no song of the battle list could be fetched";
            return false;
        }
        return true;
    }

    // Closes what the home screen's start-up prompts showed, with OK, as a player would.
    void DismissStartupDialogs() {
        // One prompt may follow another, so each OK is given two frames before the next look. The
        // bound of ten ends the loop even if an alert keeps coming back.
        for (int i = 0; i < 10; ++i) {
            AlertUIPanel* alert = AlertUIPanel::GetInstance();
            if (!alert || !alert->IsShown())
                return;
            alert->OnClickOK();
            Step(2);
        }
    }

    // Presses a mode button of the song list as a player does; an alert it raises is the error.
    bool PressModeButton(bool league, std::string& error) {
        // The list is opened through the panel manager first, because the button handlers belong
        // to the list object, which is looked up after two frames.
        ManagerUI::GetInstance()->PushPanel(MusicListUI::kPanelName);
        Step(2);
        auto* list = engine::Engine::Current().FindObjectOfType<MusicListUI>();
        if (!list) {
            error = "the song list is missing";
            return false;
        }
        if (league)
            list->OnClickChampionsLeague();
        else
            list->OnClickPvP();
        Step(1);
        // The alert is looked at before the popup, since its text tells why the button refused,
        // while a missing popup gives just a general reason.
        if (AlertUIPanel* alert = AlertUIPanel::GetInstance(); alert && alert->IsShown()) {
            error = "the " + std::string(league ? "league" : "battle") +
                    " button says: " + alert->GetContentMarkup();
            return false;
        }
        const char* popup = league ? MusicListUI::kLeaguePopup : MusicListUI::kPvpPopup;
        PanelCore* panel = ManagerUI::GetInstance()->GetPanelByName(popup);
        if (!panel || !panel->IsShown()) {
            error = "the " + std::string(league ? "league" : "battle") +
                    " button did not open its panel (a name must be set first: tarvelle prefs set p_name NAME, "
                    "and changename 1)";
            return false;
        }
        return true;
    }

    // Frames pass until the play scene starts loading the song; false after the limit.
    bool WaitForPlay(std::string& error) {
        // Two limits work together here. The first counts game time, which stands still during a
        // decode and so could not end a stuck one; the second counts real time from the start of
        // this call and is checked only while a song is loading.
        const double until = Now() + kBetweenPlaysLimit;
        const engine::WorkDeadline decodeDeadline(kDecodeLimitSeconds);
        while (Now() < until) {
            if (engine::Engine::Current().GetSceneManager().GetActiveScene().GetName() == kInGameScene)
                return true;
            // The song's decode runs on its own thread; the game's time waits for it, as for the analysis.
            SongDownloadManager* downloads = SongDownloadManager::GetInstance();
            if (downloads && downloads->IsLoadingSong()) {
                if (decodeDeadline.HasPassed()) {
                    error = "the match's song did not load";
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                // Frames of zero length keep the game's objects updating, so the end of the decode
                // can be noticed without the game's time moving on.
                GetEngine().StepFrames(clock_, 1, 0.0);
                continue;
            }
            Step(1);
        }
        // The limit has passed without a play scene. The last load error, if there is one, is
        // appended because it is often the more precise reason.
        error = "no match started";
        if (SongDownloadManager* downloads = SongDownloadManager::GetInstance();
            downloads && !downloads->GetLastLoadError().empty())
            error += ": " + downloads->GetLastLoadError();
        return false;
    }

    // Hands the rig's engine, clock and fingers to the play loop and blocks until the result panel
    // has shown. The loop's outcome is dropped; callers read the result from the panel itself.
    bool Play(const std::string& resultPanel, const std::string& shotName, std::string& error) {
        PlayLoopSetup setup;
        // The hook runs after each frame of the play. At 30 analysis frames a second, frame 900 is
        // 30 s into the song, so a shorter song leaves no picture. The shot flag lives inside the
        // lambda, so each play starts with a fresh one.
        if (video_) {
            // One picture of the play with the opponent beside the HUD, some way into the song.
            setup.hooks.stopAfterFrame = [this, shotName, shot = false](int64_t frame) mutable {
                // The renderer goes on two analysis frames early, at 898, because the hook comes
                // after the frame is done: what is switched on here is first drawn by the next
                // frame, in time for the pixels read at 900.
                if (!shot && frame >= kPlayShotFrame - 2)
                    runtime_.GetRenderer()->enabled = true;
                if (!shot && frame >= kPlayShotFrame) {
                    shot = true;
                    runtime_.GetRenderer()->enabled = false;
                    std::string failure;
                    if (!platform::WritePng(std::filesystem::path(shotsDir_) / (shotName + ".png"),
                                            video_->GetBackend().ReadPixels(), failure))
                        engine::Log::Error("Cannot write the picture " + shotName + ": " + failure);
                }
                // False tells the loop to go on, so taking a picture does not cut the song short.
                return false;
            };
        }
        setup.engine = &GetEngine();
        setup.clock = &clock_;
        setup.fingers = &fingers_;
        setup.style = style_;
        setup.resultPanel = resultPanel;
        // The loop asks for this once the analysis is done and adds its slack to get the latest
        // end. Without a clip the length is 0 and the slack alone is the limit.
        setup.songSeconds = [] {
            SongDownloadManager* downloads = SongDownloadManager::GetInstance();
            engine::AudioClipPtr clip = downloads ? downloads->GetCurrSong() : nullptr;
            return clip ? clip->lengthSeconds() : 0.0;
        };
        PlayLoopOutcome outcome;
        return PlayLoadingSong(setup, outcome, error);
    }

    // Null when the object is not found or lacks the component. League and battle panels are
    // different objects that both carry this component type, so one lookup serves both.
    EndPvpUI* ResultPanel(const char* name) {
        engine::GameObject* object = engine::FindGameObject(name);
        return object ? object->GetComponent<EndPvpUI>() : nullptr;
    }

private:
    engine::ManualClock clock_;
    engine::ScriptedFingers fingers_;
    std::unique_ptr<platform::OffscreenVideo> video_;  // outlives the runtime, whose renderer draws on it
    // Declared after the clock it is built with. Members are destroyed in reverse order, so the
    // runtime goes before the clock, fingers and video.
    GameRuntime runtime_{clock_, platform::AudioBackend::Headless};
    std::string shotsDir_;
    AutoplayStyle style_;
};

// Gives 0 when there is no session or it holds no song.
int32_t PlayedSongId() {
    GameManager* session = GameManager::GetInstance();
    return session && session->songInfo ? session->songInfo->id : 0;
}

}  // namespace

// Plays a single battle. An empty return means the error string holds the reason.
std::optional<PvpRunResult> RunPvpMatch(const GlobalOptions& options, const VersusRequest& request,
                                        std::string& error) {
    VersusRig rig;
    if (!rig.Open(options, request, error) || !rig.FetchSongs(request.songId, error))
        return std::nullopt;
    PvpRunResult result;
    result.before = ReadWallet();
    // Set before the button is pressed, so the choice is in place when the match picks its song.
    // Without a request the override is set empty.
    if (auto* panel = dynamic_cast<PvpUIPnl*>(ManagerUI::GetInstance()->GetPanelByName(PvpUIPnl::kPanelName)))
        panel->songOverride = request.songId;
    if (!rig.PressModeButton(false, error))
        return std::nullopt;
    rig.Step(1);
    if (auto* search = engine::Engine::Current().FindObjectOfType<FindOpponentUI>())
        result.searchSeconds = search->GetSearchSeconds();
    // The pictures are timed by the search: with a search of 6 s, 2.5 s pass before the first and
    // 4 s before the second, which puts the second about half a second after the search ends.
    if (!request.shotsDir.empty()) {
        rig.Wait(2.5);
        rig.Shoot("pvp-search");
        rig.Wait(result.searchSeconds - 2.5 + 0.5);
        rig.Shoot("pvp-reveal");
    }
    if (!rig.WaitForPlay(error) || !rig.Play("EndPvpUI", "pvp-play", error))
        return std::nullopt;
    EndPvpUI* panel = rig.ResultPanel("EndPvpUI");
    // An unsettled panel counts as missing, since its players and the wallet are read right below.
    if (!panel || !panel->IsSettled()) {
        error = "the match's result panel did not show";
        return std::nullopt;
    }
    result.songId = PlayedSongId();
    result.player = panel->mainPlayer;
    result.opponent = panel->enemy;
    result.after = ReadWallet();
    if (!request.shotsDir.empty()) {
        rig.Wait(1.0);
        rig.Shoot(result.player.isWin ? "pvp-result-win" : "pvp-result-loss");
    }
    return result;
}

// Plays a league until it is over, the player is out or the player has won the last round. The
// hook, if set, is called after each finished round.
std::optional<LeagueRunResult> RunLeague(const GlobalOptions& options, const VersusRequest& request,
                                         std::string& error, const LeagueHooks& hooks) {
    VersusRig rig;
    if (!rig.Open(options, request, error) || !rig.FetchSongs(std::nullopt, error))
        return std::nullopt;
    ChampionLeagueData* league = ChampionLeagueData::GetInstance();
    if (!league) {
        error = "the league is missing";
        return std::nullopt;
    }
    LeagueRunResult result;
    result.before = ReadWallet();
    // A league already under way is continued from its current round: the button is not pressed
    // again and the joining picture is left out.
    result.resumed = league->IsProcessing();
    if (!result.resumed && !rig.PressModeButton(true, error))
        return std::nullopt;
    result.playerSlot = league->GetLeague().idSlotPlayer;
    for (const ChampionInfo& champ : league->GetChampions())
        result.entrants.push_back(champ.Name);
    const bool shots = !request.shotsDir.empty();
    if (shots && !result.resumed) {
        rig.Wait(3.0);
        rig.Shoot("league-board-joining");
    }

    while (league->IsProcessing()) {
        const ChampionInfo* player = league->GetMainChamp();
        // A player who lost is no longer playing, and one whose streak has reached the number of
        // rounds has won; either way there is no further match to wait for.
        if (!player || !player->isPlaying || player->winStreak >= ChampionLeague::kRounds)
            break;
        // Counted from 1 for the picture names and read before the match: a roundCount of 0 gives
        // round 1.
        const int32_t roundNumber = league->GetLeague().roundCount + 1;
        if (shots) {
            // The board before the match-up, then the match-up popup.
            const double until = rig.Now() + kBetweenPlaysLimit;
            auto* popup = league ? engine::Engine::Current().FindObjectOfType<ChampionShowEnemy>() : nullptr;
            // If the popup does not come within the limit, the loop ends and the picture is taken
            // anyway; starting the match is left to the wait below.
            while (!popup && rig.Now() < until) {
                rig.Step(1);
                popup = engine::Engine::Current().FindObjectOfType<ChampionShowEnemy>();
            }
            rig.Wait(1.0);
            rig.Shoot("league-matchup-round" + std::to_string(roundNumber));
        }
        if (!rig.WaitForPlay(error))
            return std::nullopt;
        // The round's pairs as the match starts.
        std::map<int32_t, std::vector<const ChampionInfo*>> pairs;
        // A copy, because the play changes who is still in the league. The pairs point into this
        // vector, so it must stay alive and unchanged until the matches have been worked out.
        std::vector<ChampionInfo> before = league->GetChampions();
        for (const ChampionInfo& champ : before)
            if (champ.isPlaying)
                pairs[champ.idPairMatch].push_back(&champ);
        if (!rig.Play("EndChampionUI", "league-play-round" + std::to_string(roundNumber), error))
            return std::nullopt;
        EndPvpUI* panel = rig.ResultPanel("EndChampionUI");
        if (!panel || !panel->IsSettled()) {
            error = "the league match's result panel did not show";
            return std::nullopt;
        }
        LeagueRoundResult round;
        round.name = league->RoundName();
        round.songId = PlayedSongId();
        round.player = panel->mainPlayer;
        round.opponent = panel->enemy;
        for (const auto& [id, entrants] : pairs) {
            // Only a group of exactly two is a match; an entrant left alone under its pair id is
            // skipped.
            if (entrants.size() != 2)
                continue;
            LeagueMatchResult match;
            match.first = entrants[0]->Name;
            match.second = entrants[1]->Name;
            match.isPlayers = entrants[0]->isMainPlayer || entrants[1]->isMainPlayer;
            // The winner is the one still playing in the league's present list, found by slot. If
            // slots 2 and 5 met and slot 5 is now out, the name at slot 2 is taken.
            for (const ChampionInfo* entrant : entrants)
                if (const ChampionInfo* now = league->GetChampBySlot(entrant->idSlot); now && now->isPlaying)
                    match.winner = now->Name;
            // When neither of the player's pair is marked as playing any more, the player counts
            // as beaten and the other entrant as the winner.
            if (match.winner.empty() && match.isPlayers)
                match.winner = entrants[0]->isMainPlayer ? entrants[1]->Name : entrants[0]->Name;
            round.matches.push_back(match);
        }
        if (shots) {
            rig.Wait(1.0);
            rig.Shoot("league-result-round" + std::to_string(roundNumber));
        }
        // Back home: the result panel counts down, the board reopens.
        const double until = rig.Now() + kBetweenPlaysLimit;
        // Running out of time here is not an error; the loop goes on and the next wait for a play
        // reports it if no match starts.
        while (engine::Engine::Current().GetSceneManager().GetActiveScene().GetName() != kHomeScene && rig.Now() < until)
            rig.Step(1);
        rig.Step(2);
        if (shots && league->IsProcessing()) {
            rig.Wait(2.0);
            rig.Shoot("league-board-after-round" + std::to_string(roundNumber));
        }
        // Called before the round is moved into the result, as the move leaves it empty.
        if (hooks.afterRound)
            hooks.afterRound(round);
        result.rounds.push_back(std::move(round));
    }

    // A won league ends with the winner popup, which the player closes.
    const ChampionInfo* player = league->GetMainChamp();
    // Looked up again after the last round. For a player who was knocked out, this block is
    // skipped and the result names no league winner.
    if (player && player->isPlaying && player->winStreak >= ChampionLeague::kRounds) {
        result.playerWon = true;
        result.winner = player->Name;
        ShowupWinnerCL* popup = nullptr;
        const double until = rig.Now() + kBetweenPlaysLimit;
        while (rig.Now() < until) {
            popup = engine::Engine::Current().FindObjectOfType<ShowupWinnerCL>();
            if (popup)
                break;
            rig.Step(1);
        }
        if (!popup) {
            error = "the winner popup did not show";
            return std::nullopt;
        }
        if (shots) {
            rig.Wait(0.5);
            rig.Shoot("league-winner");
        }
        popup->Close();
        // The league is finished after its popup is closed, and two frames pass before the wallet
        // is read, so that changes made on closing are in the second reading.
        if (auto* panel = engine::Engine::Current().FindObjectOfType<ChampionLeagueUIPanel>())
            panel->FinishCL();
        rig.Step(2);
    }
    result.after = ReadWallet();
    return result;
}

}  // namespace app

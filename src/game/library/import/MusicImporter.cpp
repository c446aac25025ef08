/*
 * Adds audio files the player picks to the local song list, and plays songs from that list. A
 * picked file runs through a checking coroutine that ends in an ImportOutcome, which goes to
 * whoever registered for that path and, on failure, to the player. A song to play runs through
 * LoadRoutine, which loads the clip, analyses its onsets and makes sure the difficulty has
 * something to play, before StartLoadedSong passes it to the session. importClip and playingTitle_
 * carry the song between these steps, so both must be set before StartLoadedSong runs.
 */
#include "library/import/MusicImporter.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "core/GameEventManager.h"
#include "core/GameManager.h"
#include "core/ScreenNames.h"
#include "core/screens/MessageDialog.h"
#include "core/screens/ManagerUI.h"
#include "core/screens/ScreenTexts.h"
#include "chart/analyser/ClipAnalysis.h"
#include "chart/generated/PlayableLevels.h"
#include "engine/Log.h"
#include "engine/audio/ClipLoading.h"
#include "engine/routine/Coroutines.h"
#include "engine/routine/BusyScope.h"
#include "engine/routine/RoutineWaits.h"
#include "engine/time/WorkClock.h"
#include "library/import/HandleJson.h"
#include "library/import/ImportCaptions.h"
#include "library/import/TagReader.h"
#include "library/import/TagText.h"
#include "text/CaptionTable.h"
#include "text/StringDictionary.h"

namespace {

// The pause after handing over to the session, while the play scene loads.
constexpr double kHandOverSeconds = 1.1;

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The difficulty's name as the chooser shows it.
std::string GetLevelName(CustomLevel level) {
    // There is no default case, so a compiler can warn about a level left out here. A value
    // outside the enumeration gives an empty name.
    switch (level) {
        case CustomLevel::Easy:
            return GetScreenText(ScreenText::LevelEasy);
        case CustomLevel::Normal:
            return GetScreenText(ScreenText::LevelNormal);
        case CustomLevel::Hard:
            return GetScreenText(ScreenText::LevelHard);
        case CustomLevel::Legend:
            return GetScreenText(ScreenText::LevelLegend);
    }
    return {};
}

}  // namespace

void MusicImporter::Awake() {
    if (!ClaimInstance(true))
        return;
}

void MusicImporter::Start() {
    GameEventManager::FileSelectedEvent.AddListener(this, &MusicImporter::OnFileSelected);
    GameEventManager::PlayMyMusicEvent.AddListener(this, &MusicImporter::OnPlayLocalSong);
    GameEventManager::PlayMyMusicEvent2.AddListener(this, &MusicImporter::OnPlayLocalSongTitle);
    subscribed_ = true;
    // Set only when a session already exists at this point. The function is tied to no importer,
    // so OnDestroy can leave it in place.
    if (GameManager* session = GameManager::GetInstance())
        session->localScoreSink = &HandleJson::UpdateNewScoreMyMusicSong;
}

void MusicImporter::OnDestroy() {
    if (!subscribed_)
        return;
    GameEventManager::FileSelectedEvent.RemoveListener(this, &MusicImporter::OnFileSelected);
    GameEventManager::PlayMyMusicEvent.RemoveListener(this, &MusicImporter::OnPlayLocalSong);
    GameEventManager::PlayMyMusicEvent2.RemoveListener(this, &MusicImporter::OnPlayLocalSongTitle);
}

void MusicImporter::Show(Alert alert) {
    engine::Log::Info("Import: " + alert.message);
    // An installed showAlert takes the place of the dialog. With neither available, the log line
    // above is the only trace of the message, and onOk does not run.
    if (showAlert) {
        showAlert(alert);
    } else if (MessageDialog* dialog = MessageDialog::GetCurrent()) {
        dialog->ShowMessage(
            alert.message,
            [onOk = std::move(alert.onOk)](bool ok) {
                if (ok && onOk)
                    onOk();
            },
            alert.withCancel, alert.color);
    }
}

// Picking.

void MusicImporter::OnFileSelected(const std::string& uri) {
    // A count and not a flag, because a second file can be picked while the first is still being
    // checked. The routine takes it down again.
    ++checking_;
    std::function<void(const ImportOutcome&)> then;
    if (const auto it =
            std::find_if(awaiting_.begin(), awaiting_.end(), [&](const auto& a) { return a.first == uri; });
        it != awaiting_.end()) {
        // Moved out before the erase destroys the entry. The callback thus serves a single pick;
        // picking the same file again needs a new WhenSettled.
        then = std::move(it->second);
        awaiting_.erase(it);
    }
    engine::StartCoroutine(*this, CheckAndSaveRoutine(uri, std::move(then)));
}

void MusicImporter::WhenSettled(const std::string& uri, std::function<void(const ImportOutcome&)> then) {
    // At most one callback waits per path, and a later registration replaces the earlier one. The
    // path must match the picked one exactly, and the registration has to come before the pick.
    std::erase_if(awaiting_, [&](const auto& a) { return a.first == uri; });
    awaiting_.emplace_back(uri, std::move(then));
}

engine::Routine MusicImporter::CheckAndSaveRoutine(std::string uri,
                                                   std::function<void(const ImportOutcome&)> then) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::path(uri), error)) {
        lastOutcome_ = SaveLocalSong(uri);  // records nothing; the list is refreshed all the same
    } else {
        // Its first seconds and stated length only: a long or many-channelled file costs no more to
        // check than a short one. A file cut short further on is told when it is played.
        const std::shared_ptr<const engine::PendingCheck> pending = engine::ClipLoading::CheckAsync(uri);
        while (!pending->IsReady()) co_await engine::NextFrame();
        lastOutcome_ = pending->GetError().empty() ? SaveLocalSong(uri) : NotAudio(uri, pending->GetError());
    }
    // Lowered before the callback runs, so the callback already sees this file as settled.
    --checking_;
    if (then)
        then(lastOutcome_);
    // Success is not announced here. A failure is shown to the player even when a callback has
    // received the same outcome.
    if (!lastOutcome_.IsRecorded())
        Show({.message = DescribeOutcome(lastOutcome_)});
}

ImportOutcome MusicImporter::NotAudio(const std::string& uri, const std::string& error) {
    ImportOutcome outcome;
    outcome.kind = ImportOutcome::Kind::NotAudio;
    outcome.reason = "'" + NameOf(uri) + "' is not a playable audio file (" + error + ")";
    return outcome;
}

ImportOutcome MusicImporter::SaveLocalSong(const std::string& uri) {
    ImportOutcome outcome;
    const std::string url = MakeLocalSongUrl(uri);
    const std::vector<std::string> tag = GetTitleNArtist(uri);
    // The tests run in a fixed order: a missing file, then a path that is not UTF-8, and only then
    // the attempt to save. An empty tag list is taken to mean that there is no file.
    if (tag.empty()) {
        outcome.kind = ImportOutcome::Kind::Missing;
        outcome.reason = "there is no file at " + uri;
    } else if (!IsValidUtf8(uri)) {
        outcome.kind = ImportOutcome::Kind::BadPath;
        // The raw bytes of the name would not be valid text in a message, so the name is decoded
        // for display first.
        outcome.reason =
            "the path of '" + DecodeTagText(NameOf(uri)) + "' is not UTF-8 text; rename the file";
    } else {
        outcome.record = CreateLocalSongInfo(tag.front(), url);
        // The record is filled in before the save is tried, so a Duplicate outcome carries one as
        // well. Callers have to go by the kind, not by the presence of a record.
        if (HandleJson::SaveNewMyMusicSong(outcome.record)) {
            outcome.kind = ImportOutcome::Kind::Recorded;
        } else {
            outcome.kind = ImportOutcome::Kind::Duplicate;
            outcome.reason = "a song titled '" + std::string(GetDisplayText(outcome.record.title)) +
                             "' is already in the list";
        }
    }
    // Raised for refused files too, as long as they came this way; a file judged NotAudio never
    // gets here and leaves the list alone.
    GameEventManager::OnChangeLocalSongList.Invoke();
    return outcome;
}

std::vector<std::string> MusicImporter::GetTitleNArtist(const std::string& uri) {
    return ReadTitleNArtist(uri);
}

LocalItemInfo MusicImporter::CreateLocalSongInfo(const std::string& title, const std::string& url) {
    return {.title = title, .url = url, .point = 0, .star = 0};
}

std::string MusicImporter::DescribeOutcome(const ImportOutcome& outcome) {
    if (outcome.IsRecorded())
        return "Added '" + std::string(GetDisplayText(outcome.record.title)) + "' to your music";
    return "Not added: " + outcome.reason;
}

// Playing.

void MusicImporter::OnPlayLocalSong(const std::string& path) { StartLocalSong(path, false); }

void MusicImporter::WatchLocalSong(const std::string& url, const std::string& title) {
    StartLocalSong(url, true);
    // Must follow StartLocalSong, which clears playingTitle_ and fills it from the list; set
    // earlier, the given title would be lost.
    playingTitle_ = title;
}

void MusicImporter::StartLocalSong(const std::string& path, bool watch) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(GetLocalSongPath(path)), error)) {
        // The entry is dropped at once, but the list is told to refresh only when the player
        // confirms the message.
        HandleJson::DeleteLocalSong(path);
        Show({.message = kDeletedMessage, .onOk = [] { GameEventManager::OnChangeLocalSongList.Invoke(); }});
        return;
    }
    // The record's title, unless PlayMyMusicEvent2 names another before the song is ready.
    playingTitle_.clear();
    // The first record with this url gives the title. If none matches, the title stays empty
    // unless the caller or an event sets one.
    for (const LocalItemInfo& item : HandleJson::GetListLocalSong())
        if (item.url == path) {
            playingTitle_ = item.title;
            break;
        }
    engine::StartCoroutine(*this, LoadRoutine(path, watch));
}

void MusicImporter::OnPlayLocalSongTitle(const std::string& title) {
    playingTitle_ = title;
}

// Waits twice, for the clip and then for its analysis. Each wait has its own deadline, so a pick
// may take up to twice kLoadTimeLimitSeconds before it is given up.
engine::Routine MusicImporter::LoadRoutine(std::string url, bool watch) {
    const std::shared_ptr<const engine::PendingClip> pending =
        engine::ClipLoading::LoadAsync(GetLocalSongPath(url));
    {
        // The inner block ends the busy state as soon as the wait is over, so it is not held while
        // the result is dealt with.
        engine::BusyScope loading(loadingSongs_);
        const engine::WorkDeadline deadline(kLoadTimeLimitSeconds);
        while (!pending->IsReady()) {
            if (deadline.HasPassed()) {
                Show({.message = "The song took too long to load"});
                co_return;
            }
            co_await engine::NextFrame();
        }
    }
    if (!pending->GetClip()) {
        engine::Log::Error("Cannot load the imported song: " + pending->GetError());
        Show({.message = "The song could not be played: " + pending->GetError()});
        co_return;
    }
    GameManager::LogAnalyticsEvent("FileImportSuccess");
    // Kept in a member because the player may accept another difficulty after this routine has
    // ended, and StartLoadedSong then still needs the clip.
    importClip = pending->GetClip();
    // Cleared before the new analysis starts, so the previous song's onsets are never paired with
    // the new clip.
    importAnalysis.reset();
    // Own music is charted from its onsets: a pick with nothing to cut at the chosen difficulty is
    // told so here, before a life is spent, not by an empty play.
    const std::shared_ptr<const PendingAnalysis> analysing = AnalyseClipAsync(importClip);
    {
        engine::BusyScope loading(loadingSongs_);
        const engine::WorkDeadline deadline(kLoadTimeLimitSeconds);
        while (!analysing->IsReady()) {
            if (deadline.HasPassed()) {
                Show({.message = "The song took too long to load"});
                co_return;
            }
            co_await engine::NextFrame();
        }
    }
    importAnalysis = analysing->GetAnalysis();
    GameManager* session = GameManager::GetInstance();
    if (!session)
        co_return;
    // Counts for the levels are made together from one analysis, so looking for another difficulty
    // needs no second pass over the clip.
    const PlayableLevels levels =
        PlayableLevels::Count(std::span<const analysis::Onset>(importAnalysis->onsets));
    const CustomLevel chosen = session->customLevel;
    // If Normal is chosen and has no waves but Hard is the nearest level that has, the offer names
    // both and OK starts Hard. The session's customLevel is not changed here.
    if (!levels.HasWaves(chosen)) {
        const std::optional<CustomLevel> other = levels.FindNearestWithWaves(chosen);
        if (!other) {
            Show({.message = GetImportCaption(ImportCaption::NoBeatsAnywhere)});
            co_return;
        }
        const std::string offer =
            FillCaption(GetImportCaption(ImportCaption::NoBeatsAtLevel), {GetLevelName(chosen), GetLevelName(*other)});
        // The importer is looked up when OK is pressed, because this routine has ended by then and
        // the component may have gone.
        Show({.message = offer, .withCancel = true, .onOk = [url, watch, level = *other] {
                  if (MusicImporter* importer = GetInstance())
                      importer->StartLoadedSong(url, level, watch);
              }});
        co_return;
    }
    if (StartLoadedSong(url, chosen, watch))
        co_await engine::WaitForSeconds(kHandOverSeconds);
}

// Returns true only when the session reports Started. LoadRoutine relies on this to pause for the
// hand-over only after a real start.
bool MusicImporter::StartLoadedSong(const std::string& url, CustomLevel level, bool watch) {
    GameManager* session = GameManager::GetInstance();
    if (!session || !importClip)
        return false;
    if (watch) {  // watching costs no life
        // The watching path returns from here, so it skips the life check and never raises
        // ImportSuccess.
        GameEventManager::OnClickPlay.Invoke();
        return session->StartPlay(WatchOf(PlayRequest::OwnMusic(url, playingTitle_, level, importClip))) ==
               PlayStart::Started;
    }
    // Tested before OnClickPlay, so a play refused for want of a life raises no click event. The
    // dialog's OK opens the panel for more lives, through openPopup if one is installed and
    // through ManagerUI otherwise.
    if (!session->CheckLive(1)) {
        Show({.message = StringDictionary::STRING_110(), .withCancel = true, .onOk = [] {
                  if (MusicImporter* importer = GetInstance(); importer && importer->openPopup)
                      importer->openPopup(panel::kMoreLife);
                  else if (ManagerUI* manager = ManagerUI::GetInstance())
                      manager->PushPopupPanel(panel::kMoreLife);
              }});
        return false;
    }
    GameEventManager::OnClickPlay.Invoke();
    const PlayStart start = session->StartPlay(PlayRequest::OwnMusic(url, playingTitle_, level, importClip));
    if (start != PlayStart::Started)
        return false;
    // Raised only after the session has accepted the play, so a refused start does not count as a
    // successful import.
    GameEventManager::ImportSuccess.Invoke();
    return true;
}

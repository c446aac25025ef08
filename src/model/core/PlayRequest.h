#pragma once
#include "core/GameTypes.h"
#include "core/ScreenNames.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <string>

// Everything a play starts from. Every way of starting a play (the song list, endless, replay, own
// music, matches, the league, the tutorial, autoplay) fills one and hands it to
// GameManager::StartPlay, which sets the whole play state from it, so nothing of an earlier play
// (its mode, endless flag, miss budget, speed or clip) carries over.
struct PlayRequest {
    // The id own music is played under; no catalogue entry has it (GameManager::kLocalSongId).
    static constexpr int32_t kLocalSongId = 9999;
    // Misses an endless run allows: it ends on the third.
    static constexpr int32_t kEndlessMissBudget = 3;
    static constexpr const char* kPlayScene = kInGameScene;

    ModePlay mode = ModePlay::Normal;
    int32_t songId = 0;         // the catalogue song; kLocalSongId for own music
    engine::AudioClipPtr clip;  // the song's audio, ready to play

    bool endless = false;
    int32_t missBudget = kEndlessMissBudget;  // read only for an endless play

    CustomLevel level = CustomLevel::Easy;  // own music: the chosen difficulty (speed and chart)
    std::string localUrl;    // own music: the record's url ("file://..."), where its score goes
    std::string localTitle;  // own music: the title shown during the play

    // What starting costs; nothing is taken when the start is refused.
    int32_t lives = 1;  // a league match costs none (entering the league took two)
    int32_t bet = 0;    // gold staked on a match, taken at the start and kept as the session's Bet

    uint64_t opponentSeed = 0;       // what a simulated opponent is shaped from (matches and league)
    std::string scene = kPlayScene;  // the scene the play loads
    // The scene loads through the loading popup; a replay loads it at once behind its own cover.
    bool throughLoadingPopup = true;

    // A Normal play of a catalogue song.
    static PlayRequest Catalogue(int32_t songId, engine::AudioClipPtr clip) {
        PlayRequest request;
        request.songId = songId;
        request.clip = std::move(clip);
        return request;
    }
    // An endless run over a catalogue song; the song list starts it without a life.
    static PlayRequest Endless(int32_t songId, engine::AudioClipPtr clip) {
        PlayRequest request = Catalogue(songId, std::move(clip));
        request.endless = true;
        request.lives = 0;
        return request;
    }
    // A play of an imported song at the chosen difficulty.
    static PlayRequest OwnMusic(std::string url, std::string title, CustomLevel level,
                                engine::AudioClipPtr clip) {
        PlayRequest request;
        request.mode = ModePlay::LocalFile;
        request.songId = kLocalSongId;
        request.clip = std::move(clip);
        request.level = level;
        request.localUrl = std::move(url);
        request.localTitle = std::move(title);
        return request;
    }
};

// The request of `played` started again: the same song, mode, audio and settings for one life (a
// match's bet is not staked again: replay is offered outside matches only).
inline PlayRequest ReplayOf(PlayRequest played) {
    played.lives = 1;
    played.bet = 0;
    played.throughLoadingPopup = false;
    return played;
}

// Why StartPlay refused a request; the caller tells the player.
enum class PlayStart { Started, NeedLife, NeedGold, NoAudio };

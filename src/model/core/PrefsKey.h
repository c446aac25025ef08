#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/GameTypes.h"

// The keys of the stored settings. Each key is read and written with one type throughout; the type
// and the default at the reads are given beside each constant. PrefsKeyTable.h lists them for tools.

struct PrefsKey {
    static constexpr std::string_view PLAYER_GOLD = "p_gold";       // int, 0: currency (shown as cash)
    static constexpr std::string_view PLAYER_NAME = "p_name";       // string, "NoName"
    static constexpr std::string_view COUNT_SPIN = "p_spin_count";  // int, 0: lucky spins available
    static constexpr std::string_view LANGUAGE_FIRST_SETUP = "languagefirstsetup";  // int, 1 until chosen
    static constexpr std::string_view LAST_LOGIN = "p_last_login";                  // int, 0: day of month
    static constexpr std::string_view LAST_DAY_LOGIN = "p_day_login";               // int, 0: day of month
    static constexpr std::string_view ENABLE_TUTORIAL = "enabletutorial";           // int, 1 while offered
    static constexpr std::string_view SPIN_VIDEO_REWARD_COUNT_PER_DAY = "spinvideorewardcount";  // int, 0
    static constexpr std::string_view COMBO_MAX = "combomax";                     // int, 0: best combo ever
    static constexpr std::string_view POINT_MAX = "pointmax";                     // int, 0: best points ever
    static constexpr std::string_view FINISH_SONG_COUNT = "finishsong";           // int, 0
    static constexpr std::string_view COLLECT_SONG_COUNT = "collectsong2";        // int, 0: songs unlocked
    static constexpr std::string_view MISS_COUNT = "misscount";                   // int, 0
    static constexpr std::string_view SLIDE_SUCCESS_COUNT = "slidesuccesscount";  // int, 0
    static constexpr std::string_view WIN_CHAMPIONS_LEAGUE = "winchampionsleague";  // int, 0
    static constexpr std::string_view SOUND_FX_ON_OFF = "soundfxonoff";             // int, 0: 1 = on
    static constexpr std::string_view HIGH_EFFECT_ON_OFF = "hifxonoff";             // int, 1: 1 = on
    static constexpr std::string_view LIFE = "currlifenumber";                      // int, the pool's maximum
    static constexpr std::string_view LIFE_START_TIME_COUNTER = "lifetimecounterstring";  // string, now
    static constexpr std::string_view PLAYER_RATE_GAME = "boolplayerrategame";            // int, 0
    static constexpr std::string_view ID_NEW_UNLOCK_SONG = "lastsongunlock";              // int, 0: a song id
    static constexpr std::string_view MY_VERSION = "myversion";           // string: written on first run
    static constexpr std::string_view CHANGE_NAME = "changename";         // int, 0
    static constexpr std::string_view PVP_WIN_COUNT = "pvpwincount";      // int, 0
    static constexpr std::string_view PVP_TOTAL_MATCH = "pvptotalmatch";  // int, 0
    static constexpr std::string_view UNLOCK_PVP = "unlockpvpfunction";   // int, 0
    static constexpr std::string_view UNLOCK_CHAMPIONS_LEAGUE = "unlockchampionsleaguefunction";  // int, 0
    static constexpr std::string_view BONUS_LIFE_6_STAR = "bonuslife6star";    // int, 1 while to be given
    static constexpr std::string_view BONUS_LIFE_20_STAR = "bonuslife20star";  // int, 1 while to be given
    static constexpr std::string_view FIRST_PLAY_ITEM = "firstplayitem";       // int, 0 (0, 1, 2)
    static constexpr std::string_view ASK_PERMISSION_COUNT = "askpermissioncount";  // int, 0
    // int, 0: 1 = the local advertising service never has a rewarded video (tries the no-video paths)
    static constexpr std::string_view ADS_VIDEO_OFF = "adsvideooff";

    // Declared, but no behaviour reads or writes them.
    static constexpr std::string_view WIN_PVP_COUNT = "winpvpcount";
    static constexpr std::string_view ENABLE_EFFECT = "enableeffect";
    static constexpr std::string_view FIRST_LOGIN_PVP = "firstloginpvp";
    static constexpr std::string_view UNLOCK_UPLOAD_MUSIC = "unlockuploadmusic";
    static constexpr std::string_view FIRST_UPLOAD_MUSIC = "firstuploadmusic";
    static constexpr std::string_view MY_VERSION_GAME = "myversiongame";
};

// Keys outside PrefsKey. Where a component owns the key's constant, the name here is that
// component's name for it, and the component refers to this one.
struct StoredKey {
    // Followed by a song id in decimal (SongAchievementPointKey, SongAchievementStarKey).
    static constexpr std::string_view SONG_ACHIEVEMENT_POINT = "SongAchievementPoint2";  // int, 0
    static constexpr std::string_view SONG_ACHIEVEMENT_STAR = "SongAchievementStar2";    // int, 0 (0..3)

    // The title of the equipped item of each kind (string, empty). Followed by an item id, the key
    // holds 1 once that item is unlocked (int, 0; EquipItemUnlockKey).
    static constexpr std::string_view EQUIP_NODE_SKIN = "equipnodeskin";
    static constexpr std::string_view EQUIP_AVATAR_ITEM = "equipavataritem";
    static constexpr std::string_view EQUIP_SLASH_SOUND = "equipslashsound";
    static constexpr std::string_view EQUIP_THEME = "equiptheme";
    static constexpr std::string_view EQUIP_FINGER_TRAIL = "equipfingertrail";

    static constexpr std::string_view QUEST_TAKED = "questtaked";          // + quest id: int, 0
    static constexpr std::string_view KEY_TAKED = "keyDailyRewardTaked";   // + reward item id: int, 0
    static constexpr std::string_view CURR_POINT = "currpointgift";        // int, 0
    static constexpr std::string_view MAX_POINT = "maxpointgift";          // int, 10
    static constexpr std::string_view LOCAL_SONG_SAVE = "localsongsdata";  // string (JSON), empty
    static constexpr std::string_view PLAYER_EXPERIENCE_DATA =
        "playerexperiencedata3";                                           // string (JSON), empty
    static constexpr std::string_view RESULT_PVP_DATA = "resultpvpdata3";  // string, empty
    static constexpr std::string_view SONG_EXPERIENCE_TIMELINE = "songexperiencetimeline3";  // int, 0
    static constexpr std::string_view REWARD_COUNT = "rewardcount";          // int, 0 (0, 1, 2)
    static constexpr std::string_view KEY_COUNT_REWARD = "rewardratecount";  // int, 0
    // Volumes of the settings panel, percent (int, 100; read clamped to 0..100).
    static constexpr std::string_view MUSIC_VOLUME = "musicvolume";
    static constexpr std::string_view EFFECTS_VOLUME = "effectsvolume";
    // Timing offsets of an audio output, followed by the output's name (int milliseconds, 0; see
    // core/TimingOffsets.h), and whether the output was offered calibration (int, 0; 1 once offered).
    static constexpr std::string_view AUDIO_OFFSET_MS = "audiooffsetms:";
    static constexpr std::string_view VISUAL_OFFSET_MS = "visualoffsetms:";
    static constexpr std::string_view CALIBRATION_OFFERED = "calibrationoffered:";
    // The play screen's live timing strip (int, 0; 1 = shown; see play/hud/HitErrorMeterRules.h).
    static constexpr std::string_view HIT_ERROR_METER = "hiterrormeter";
    // An imported song's own audio offset, followed by its url (int milliseconds, 0; see
    // library/import/LocalSongOffset.h): kept apart so the imported-song list keeps its stored form.
    static constexpr std::string_view LOCAL_SONG_OFFSET_MS = "localsongoffsetms:";
    // The Champion League in progress (ChampionLeagueData), so that a restart resumes it.
    static constexpr std::string_view CHAMPION_LEAGUE = "championleague";  // string (JSON), empty
};

// Keys built from an id, always in plain decimal.
inline std::string SongAchievementPointKey(int32_t songId) {
    return std::string(StoredKey::SONG_ACHIEVEMENT_POINT) + std::to_string(songId);
}
inline std::string SongAchievementStarKey(int32_t songId) {
    return std::string(StoredKey::SONG_ACHIEVEMENT_STAR) + std::to_string(songId);
}
// 1 when the song is unlocked (int, 0): the song id alone.
inline std::string SongUnlockKey(int32_t songId) {
    return std::to_string(songId);
}
// `equipKey` is one of StoredKey's five EQUIP_ keys.
inline std::string EquipItemUnlockKey(std::string_view equipKey, int32_t itemId) {
    return std::string(equipKey) + std::to_string(itemId);
}
inline std::string QuestTakedKey(int32_t questId) {
    return std::string(StoredKey::QUEST_TAKED) + std::to_string(questId);
}
inline std::string DailyRewardTakedKey(int32_t itemId) {
    return std::string(StoredKey::KEY_TAKED) + std::to_string(itemId);
}

// The PrefsKey counter a quest of `type` measures its progress by; empty for Delete, which has none.
constexpr std::string_view QuestCounterKey(QuestType type) {
    switch (type) {
        case QuestType::Combo:
            return PrefsKey::COMBO_MAX;
        case QuestType::Point:
            return PrefsKey::POINT_MAX;
        case QuestType::PlayFinishSong:
            return PrefsKey::FINISH_SONG_COUNT;
        case QuestType::CollectSong:
            return PrefsKey::COLLECT_SONG_COUNT;
        case QuestType::SlideNode:
            return PrefsKey::SLIDE_SUCCESS_COUNT;
        case QuestType::MissNode:
            return PrefsKey::MISS_COUNT;
        case QuestType::PVP:
            return PrefsKey::PVP_WIN_COUNT;
        case QuestType::ChampionLeague:
            return PrefsKey::WIN_CHAMPIONS_LEAGUE;
        case QuestType::Delete:
            break;
    }
    return {};
}

/*
 * Holds the two tables of stored-setting keys and answers which type a given key has. One row
 * macro builds each table from the constants in PrefsKey.h, so the key texts are not typed a
 * second time here. The type lookup tries the tables first, then recognises keys assembled at run
 * time: a bare decimal id, a known prefix plus a name, or a known prefix plus a decimal id. The
 * tables and prefix lists are constants fixed at compile time, so the functions share no changing
 * state and need no order of calls.
 */
#include "core/PrefsKeyTable.h"

#include <algorithm>

#include "core/PrefsKey.h"

namespace {

using engine::PrefsType;
// Already optionals, so that typed rows and kNoType rows have the same form in the tables.
constexpr std::optional<PrefsType> kInt = PrefsType::Int;
constexpr std::optional<PrefsType> kString = PrefsType::String;
// Keys declared but never used, and prefixes that are stored only followed by an id.
constexpr std::optional<PrefsType> kNoType = std::nullopt;

// Turns one constant into a row: PREFS_KEY_ROW(PrefsKey, PLAYER_GOLD, kInt) gives the name
// "PLAYER_GOLD", the key "p_gold" and the type Int. Because the name is taken from the identifier
// itself, renaming a constant without renaming its row fails to compile.
#define PREFS_KEY_ROW(owner, name, type) \
    PrefsKeyInfo {                       \
#name, owner::name, type         \
    }

// Nothing here ties the rows to PrefsKey's members: a constant added there without a row compiles,
// but is absent from the listing and the lookup gives it no type. The type in a row must match the
// one the key is read and written with.
constexpr PrefsKeyInfo kPrefsKeys[] = {
    PREFS_KEY_ROW(PrefsKey, PLAYER_GOLD, kInt),
    PREFS_KEY_ROW(PrefsKey, PLAYER_NAME, kString),
    PREFS_KEY_ROW(PrefsKey, COUNT_SPIN, kInt),
    PREFS_KEY_ROW(PrefsKey, LANGUAGE_FIRST_SETUP, kInt),
    PREFS_KEY_ROW(PrefsKey, LAST_LOGIN, kInt),
    PREFS_KEY_ROW(PrefsKey, LAST_DAY_LOGIN, kInt),
    PREFS_KEY_ROW(PrefsKey, ENABLE_TUTORIAL, kInt),
    PREFS_KEY_ROW(PrefsKey, SPIN_VIDEO_REWARD_COUNT_PER_DAY, kInt),
    PREFS_KEY_ROW(PrefsKey, COMBO_MAX, kInt),
    PREFS_KEY_ROW(PrefsKey, POINT_MAX, kInt),
    PREFS_KEY_ROW(PrefsKey, FINISH_SONG_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, COLLECT_SONG_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, MISS_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, SLIDE_SUCCESS_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, WIN_CHAMPIONS_LEAGUE, kInt),
    PREFS_KEY_ROW(PrefsKey, SOUND_FX_ON_OFF, kInt),
    PREFS_KEY_ROW(PrefsKey, HIGH_EFFECT_ON_OFF, kInt),
    PREFS_KEY_ROW(PrefsKey, LIFE, kInt),
    PREFS_KEY_ROW(PrefsKey, LIFE_START_TIME_COUNTER, kString),
    PREFS_KEY_ROW(PrefsKey, PLAYER_RATE_GAME, kInt),
    PREFS_KEY_ROW(PrefsKey, ID_NEW_UNLOCK_SONG, kInt),
    PREFS_KEY_ROW(PrefsKey, MY_VERSION, kString),
    PREFS_KEY_ROW(PrefsKey, CHANGE_NAME, kInt),
    PREFS_KEY_ROW(PrefsKey, PVP_WIN_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, PVP_TOTAL_MATCH, kInt),
    PREFS_KEY_ROW(PrefsKey, UNLOCK_PVP, kInt),
    PREFS_KEY_ROW(PrefsKey, UNLOCK_CHAMPIONS_LEAGUE, kInt),
    PREFS_KEY_ROW(PrefsKey, BONUS_LIFE_6_STAR, kInt),
    PREFS_KEY_ROW(PrefsKey, BONUS_LIFE_20_STAR, kInt),
    PREFS_KEY_ROW(PrefsKey, FIRST_PLAY_ITEM, kInt),
    PREFS_KEY_ROW(PrefsKey, ASK_PERMISSION_COUNT, kInt),
    PREFS_KEY_ROW(PrefsKey, ADS_VIDEO_OFF, kInt),
    PREFS_KEY_ROW(PrefsKey, WIN_PVP_COUNT, kNoType),
    PREFS_KEY_ROW(PrefsKey, ENABLE_EFFECT, kNoType),
    PREFS_KEY_ROW(PrefsKey, FIRST_LOGIN_PVP, kNoType),
    PREFS_KEY_ROW(PrefsKey, UNLOCK_UPLOAD_MUSIC, kNoType),
    PREFS_KEY_ROW(PrefsKey, FIRST_UPLOAD_MUSIC, kNoType),
    PREFS_KEY_ROW(PrefsKey, MY_VERSION_GAME, kNoType),
};

// The five EQUIP_ rows are strings because the bare key holds the equipped item's title; the same
// text followed by an id is an int and is matched by kIdKeyPrefixes instead. The kNoType rows are
// prefixes, so a bare prefix has no type.
constexpr PrefsKeyInfo kStoredKeys[] = {
    PREFS_KEY_ROW(StoredKey, SONG_ACHIEVEMENT_POINT, kNoType),
    PREFS_KEY_ROW(StoredKey, SONG_ACHIEVEMENT_STAR, kNoType),
    PREFS_KEY_ROW(StoredKey, EQUIP_NODE_SKIN, kString),
    PREFS_KEY_ROW(StoredKey, EQUIP_AVATAR_ITEM, kString),
    PREFS_KEY_ROW(StoredKey, EQUIP_SLASH_SOUND, kString),
    PREFS_KEY_ROW(StoredKey, EQUIP_THEME, kString),
    PREFS_KEY_ROW(StoredKey, EQUIP_FINGER_TRAIL, kString),
    PREFS_KEY_ROW(StoredKey, QUEST_TAKED, kNoType),
    PREFS_KEY_ROW(StoredKey, KEY_TAKED, kNoType),
    PREFS_KEY_ROW(StoredKey, CURR_POINT, kInt),
    PREFS_KEY_ROW(StoredKey, MAX_POINT, kInt),
    PREFS_KEY_ROW(StoredKey, LOCAL_SONG_SAVE, kString),
    PREFS_KEY_ROW(StoredKey, PLAYER_EXPERIENCE_DATA, kString),
    PREFS_KEY_ROW(StoredKey, RESULT_PVP_DATA, kString),
    PREFS_KEY_ROW(StoredKey, SONG_EXPERIENCE_TIMELINE, kInt),
    PREFS_KEY_ROW(StoredKey, REWARD_COUNT, kInt),
    PREFS_KEY_ROW(StoredKey, KEY_COUNT_REWARD, kInt),
    PREFS_KEY_ROW(StoredKey, MUSIC_VOLUME, kInt),
    PREFS_KEY_ROW(StoredKey, EFFECTS_VOLUME, kInt),
    PREFS_KEY_ROW(StoredKey, AUDIO_OFFSET_MS, kNoType),
    PREFS_KEY_ROW(StoredKey, VISUAL_OFFSET_MS, kNoType),
    PREFS_KEY_ROW(StoredKey, CALIBRATION_OFFERED, kNoType),
    PREFS_KEY_ROW(StoredKey, HIT_ERROR_METER, kInt),
    PREFS_KEY_ROW(StoredKey, LOCAL_SONG_OFFSET_MS, kNoType),
    PREFS_KEY_ROW(StoredKey, CHAMPION_LEAGUE, kString),
};

#undef PREFS_KEY_ROW

// Prefixes that are followed by an id; every key so built holds an int.
constexpr std::string_view kIdKeyPrefixes[] = {
    StoredKey::SONG_ACHIEVEMENT_POINT, StoredKey::SONG_ACHIEVEMENT_STAR, StoredKey::EQUIP_NODE_SKIN,
    StoredKey::EQUIP_AVATAR_ITEM,      StoredKey::EQUIP_SLASH_SOUND,     StoredKey::EQUIP_THEME,
    StoredKey::EQUIP_FINGER_TRAIL,     StoredKey::QUEST_TAKED,           StoredKey::KEY_TAKED,
};

// Prefixes followed by a name (an audio output's, an imported song's url); every key so built holds
// an int.
constexpr std::string_view kNamedIntKeyPrefixes[] = {
    StoredKey::AUDIO_OFFSET_MS,
    StoredKey::VISUAL_OFFSET_MS,
    StoredKey::CALIBRATION_OFFERED,
    StoredKey::LOCAL_SONG_OFFSET_MS,
};

// An id as std::to_string writes one: decimal digits, perhaps after a minus sign.
bool IsDecimalId(std::string_view text) {
    // At most one minus sign is dropped, so "-12" passes while "--12" does not.
    if (text.starts_with('-')) {
        text.remove_prefix(1);
    }
    // The emptiness test is needed because all_of is true for an empty range; without it "" and
    // "-" would count as ids.
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The span views a static array whose texts are string literals, so callers may keep it for the
// whole run.
std::span<const PrefsKeyInfo> GetPrefsKeyTable() {
    return kPrefsKeys;
}

std::span<const PrefsKeyInfo> GetStoredKeyTable() {
    return kStoredKeys;
}

std::optional<engine::PrefsType> GetDeclaredPrefsType(std::string_view key) {
    // Exact matches come first, and a match ends the search even when its type is nullopt. So
    // "equiptheme" gives String here, and "questtaked" gives nullopt without reaching the prefix
    // loops.
    for (std::span<const PrefsKeyInfo> table : {GetPrefsKeyTable(), GetStoredKeyTable()}) {
        for (const PrefsKeyInfo& info : table) {
            if (info.key == key) {
                return info.type;
            }
        }
    }
    // SongUnlockKey uses the song id alone, so a key such as "42" is an int.
    if (IsDecimalId(key)) {
        return PrefsType::Int;
    }
    // A name or url has no fixed form, so one or more characters of whatever kind are accepted
    // after the prefix.
    for (std::string_view prefix : kNamedIntKeyPrefixes) {
        if (key.size() > prefix.size() && key.starts_with(prefix)) {
            return PrefsType::Int;
        }
    }
    // Here the rest must be a decimal id: "equiptheme12" splits into "equiptheme" and "12" and
    // gives Int, while "equipthemeX" falls through to nullopt. The song prefixes end in a digit
    // themselves, so "SongAchievementPoint27" is the key of song 7.
    for (std::string_view prefix : kIdKeyPrefixes) {
        if (key.starts_with(prefix) && IsDecimalId(key.substr(prefix.size()))) {
            return PrefsType::Int;
        }
    }
    return std::nullopt;
}

/*
 * Checks the preference key constants, the two key tables, keys built from ids and the counter key
 * of each listed quest type against expectations written out as literals. The first test pairs
 * hand-written rows with the tables by position, so the order of the rows matters as much as their
 * content. The later tests call the key builders and GetDeclaredPrefsType directly and need no
 * preferences store, because only key text and declared types are compared.
 */
#include "core/PrefsKey.h"

#include <gtest/gtest.h>

#include "core/PrefsKeyTable.h"

namespace {

using engine::PrefsType;

// One expected table entry. The text members are views and own nothing, so whatever they refer to
// must outlive the row arrays; the names and keys here are string literals.
struct Row {
    std::string_view name;
    std::string_view constant;  // the value of the C++ constant of that name
    std::string_view key;       // the stored key, as the key vocabulary gives it
    // Empty when the exact key has no declared type. The same text may still be the prefix of a
    // typed key: "questtaked" has none, while "questtaked5" is an Int.
    std::optional<PrefsType> type;
};

// These are optionals rather than plain enum values, so a row compares directly with the optional
// type held by the table or returned by the lookup.
constexpr std::optional<PrefsType> I = PrefsType::Int;
constexpr std::optional<PrefsType> S = PrefsType::String;
// An empty optional equals only another empty one, so a None row fails as soon as its key is given
// a type.
constexpr std::optional<PrefsType> None = std::nullopt;

// The name text and the constant's value come from the same token, so they cannot drift apart and
// a misspelt name does not compile. ROW(PrefsKey, PLAYER_GOLD, "p_gold", I) becomes
// Row{"PLAYER_GOLD", PrefsKey::PLAYER_GOLD, "p_gold", I}.
#define ROW(owner, name, key, type)   \
    Row {                             \
#name, owner::name, key, type \
    }

// Transcribed by hand from the key vocabulary, in its order.
const Row kPrefsKeyRows[] = {
    ROW(PrefsKey, PLAYER_GOLD, "p_gold", I),
    ROW(PrefsKey, PLAYER_NAME, "p_name", S),
    ROW(PrefsKey, COUNT_SPIN, "p_spin_count", I),
    ROW(PrefsKey, LANGUAGE_FIRST_SETUP, "languagefirstsetup", I),
    ROW(PrefsKey, LAST_LOGIN, "p_last_login", I),
    ROW(PrefsKey, LAST_DAY_LOGIN, "p_day_login", I),
    ROW(PrefsKey, ENABLE_TUTORIAL, "enabletutorial", I),
    ROW(PrefsKey, SPIN_VIDEO_REWARD_COUNT_PER_DAY, "spinvideorewardcount", I),
    ROW(PrefsKey, COMBO_MAX, "combomax", I),
    ROW(PrefsKey, POINT_MAX, "pointmax", I),
    ROW(PrefsKey, FINISH_SONG_COUNT, "finishsong", I),
    ROW(PrefsKey, COLLECT_SONG_COUNT, "collectsong2", I),
    ROW(PrefsKey, MISS_COUNT, "misscount", I),
    ROW(PrefsKey, SLIDE_SUCCESS_COUNT, "slidesuccesscount", I),
    ROW(PrefsKey, WIN_CHAMPIONS_LEAGUE, "winchampionsleague", I),
    ROW(PrefsKey, SOUND_FX_ON_OFF, "soundfxonoff", I),
    ROW(PrefsKey, HIGH_EFFECT_ON_OFF, "hifxonoff", I),
    ROW(PrefsKey, LIFE, "currlifenumber", I),
    ROW(PrefsKey, LIFE_START_TIME_COUNTER, "lifetimecounterstring", S),
    ROW(PrefsKey, PLAYER_RATE_GAME, "boolplayerrategame", I),
    ROW(PrefsKey, ID_NEW_UNLOCK_SONG, "lastsongunlock", I),
    ROW(PrefsKey, MY_VERSION, "myversion", S),
    ROW(PrefsKey, CHANGE_NAME, "changename", I),
    ROW(PrefsKey, PVP_WIN_COUNT, "pvpwincount", I),
    ROW(PrefsKey, PVP_TOTAL_MATCH, "pvptotalmatch", I),
    ROW(PrefsKey, UNLOCK_PVP, "unlockpvpfunction", I),
    ROW(PrefsKey, UNLOCK_CHAMPIONS_LEAGUE, "unlockchampionsleaguefunction", I),
    ROW(PrefsKey, BONUS_LIFE_6_STAR, "bonuslife6star", I),
    ROW(PrefsKey, BONUS_LIFE_20_STAR, "bonuslife20star", I),
    ROW(PrefsKey, FIRST_PLAY_ITEM, "firstplayitem", I),
    ROW(PrefsKey, ASK_PERMISSION_COUNT, "askpermissioncount", I),
    ROW(PrefsKey, ADS_VIDEO_OFF, "adsvideooff", I),
    ROW(PrefsKey, WIN_PVP_COUNT, "winpvpcount", None),
    ROW(PrefsKey, ENABLE_EFFECT, "enableeffect", None),
    ROW(PrefsKey, FIRST_LOGIN_PVP, "firstloginpvp", None),
    ROW(PrefsKey, UNLOCK_UPLOAD_MUSIC, "unlockuploadmusic", None),
    ROW(PrefsKey, FIRST_UPLOAD_MUSIC, "firstuploadmusic", None),
    ROW(PrefsKey, MY_VERSION_GAME, "myversiongame", None),
};

// The equip keys are typed twice over: "equiptheme" itself is a String, and with an item id
// appended, as in "equiptheme3", it is an Int.
const Row kStoredKeyRows[] = {
    ROW(StoredKey, SONG_ACHIEVEMENT_POINT, "SongAchievementPoint2", None),
    ROW(StoredKey, SONG_ACHIEVEMENT_STAR, "SongAchievementStar2", None),
    ROW(StoredKey, EQUIP_NODE_SKIN, "equipnodeskin", S),
    ROW(StoredKey, EQUIP_AVATAR_ITEM, "equipavataritem", S),
    ROW(StoredKey, EQUIP_SLASH_SOUND, "equipslashsound", S),
    ROW(StoredKey, EQUIP_THEME, "equiptheme", S),
    ROW(StoredKey, EQUIP_FINGER_TRAIL, "equipfingertrail", S),
    ROW(StoredKey, QUEST_TAKED, "questtaked", None),
    ROW(StoredKey, KEY_TAKED, "keyDailyRewardTaked", None),
    ROW(StoredKey, CURR_POINT, "currpointgift", I),
    ROW(StoredKey, MAX_POINT, "maxpointgift", I),
    ROW(StoredKey, LOCAL_SONG_SAVE, "localsongsdata", S),
    ROW(StoredKey, PLAYER_EXPERIENCE_DATA, "playerexperiencedata3", S),
    ROW(StoredKey, RESULT_PVP_DATA, "resultpvpdata3", S),
    ROW(StoredKey, SONG_EXPERIENCE_TIMELINE, "songexperiencetimeline3", I),
    ROW(StoredKey, REWARD_COUNT, "rewardcount", I),
    ROW(StoredKey, KEY_COUNT_REWARD, "rewardratecount", I),
    ROW(StoredKey, MUSIC_VOLUME, "musicvolume", I),
    ROW(StoredKey, EFFECTS_VOLUME, "effectsvolume", I),
    ROW(StoredKey, AUDIO_OFFSET_MS, "audiooffsetms:", None),
    ROW(StoredKey, VISUAL_OFFSET_MS, "visualoffsetms:", None),
    ROW(StoredKey, CALIBRATION_OFFERED, "calibrationoffered:", None),
    ROW(StoredKey, HIT_ERROR_METER, "hiterrormeter", I),
    ROW(StoredKey, LOCAL_SONG_OFFSET_MS, "localsongoffsetms:", None),
    ROW(StoredKey, CHAMPION_LEAGUE, "championleague", S),
};

#undef ROW

void ExpectTableMatches(std::span<const Row> rows, std::span<const PrefsKeyInfo> table) {
    // A size mismatch leaves this helper at once, which keeps table[i] within bounds below. The
    // calling test still goes on to its next table.
    ASSERT_EQ(table.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        // The constant and the table's copy of the key are each compared with the literal, so a
        // failure shows which of the two has changed.
        EXPECT_EQ(rows[i].constant, rows[i].key) << rows[i].name;
        EXPECT_EQ(table[i].name, rows[i].name);
        EXPECT_EQ(table[i].key, rows[i].key) << rows[i].name;
        EXPECT_EQ(table[i].type, rows[i].type) << rows[i].name;
        // Looks the type up by key text instead of by index, so the lookup has to agree with the
        // table it is checked beside.
        EXPECT_EQ(GetDeclaredPrefsType(rows[i].key), rows[i].type) << rows[i].name;
    }
}

// A key added to either table needs a row at the same position here, or the size check fails.
TEST(PrefsKey, EveryConstantHasItsNameAndStoredKey) {
    ExpectTableMatches(kPrefsKeyRows, GetPrefsKeyTable());
    ExpectTableMatches(kStoredKeyRows, GetStoredKeyTable());
}

TEST(PrefsKey, KeysBuiltFromIdsAndTheirTypes) {
    // The id follows the prefix with no separator. The prefix already ends in 2, so id 12 gives
    // "SongAchievementPoint2" + "12", and id 0 below gives a key ending in "20".
    EXPECT_EQ(SongAchievementPointKey(12), "SongAchievementPoint212");
    EXPECT_EQ(SongAchievementStarKey(0), "SongAchievementStar20");
    // This key is the bare id with no prefix, which is why a key made of digits alone has a
    // declared type below.
    EXPECT_EQ(SongUnlockKey(7), "7");
    EXPECT_EQ(EquipItemUnlockKey(StoredKey::EQUIP_THEME, 3), "equiptheme3");
    EXPECT_EQ(QuestTakedKey(5), "questtaked5");
    EXPECT_EQ(DailyRewardTakedKey(21), "keyDailyRewardTaked21");

    // A numeric prefix needs a whole number after it: -1 passes, "equipthemeX" does not. The
    // offset prefixes take free text, colons included, but not an empty rest. A plain key such as
    // "p_gold" accepts no suffix, and a lone "-" is not a number.
    const std::pair<std::string, std::optional<PrefsType>> types[] = {
        {SongAchievementPointKey(12), I},
        {SongAchievementStarKey(-1), I},
        {SongUnlockKey(7), I},
        {EquipItemUnlockKey(StoredKey::EQUIP_FINGER_TRAIL, 2), I},
        {QuestTakedKey(5), I},
        {DailyRewardTakedKey(21), I},
        {"equipthemeX", None},
        {"audiooffsetms:Headset", I},
        {"localsongoffsetms:file:///music/a.mp3", I},
        {"audiooffsetms:", None},
        {"p_gold7", None},
        {"-", None},
        {"no such key", None},
    };
    for (const auto& [key, type] : types) {
        EXPECT_EQ(GetDeclaredPrefsType(key), type) << key;
    }
}

TEST(PrefsKey, EachQuestTypeReadsItsCounter) {
    // PVP must read "pvpwincount"; the similar "winpvpcount" is a separate key with no declared
    // type.
    const std::pair<QuestType, std::string_view> counters[] = {
        {QuestType::Combo, "combomax"},
        {QuestType::Point, "pointmax"},
        {QuestType::PlayFinishSong, "finishsong"},
        {QuestType::CollectSong, "collectsong2"},
        {QuestType::SlideNode, "slidesuccesscount"},
        {QuestType::MissNode, "misscount"},
        {QuestType::PVP, "pvpwincount"},
        {QuestType::ChampionLeague, "winchampionsleague"},
        {QuestType::Delete, ""},
    };
    for (const auto& [type, key] : counters) {
        // The cast makes a failing quest type print as its number.
        EXPECT_EQ(QuestCounterKey(type), key) << static_cast<int>(type);
    }
}

}  // namespace

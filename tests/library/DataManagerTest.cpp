// DataManager in a scene: the singleton rule, song selection from the hub, equipped items with their
// repairs, unlocking and equipping by id, random locked items and the first login.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "CatalogueFixture.h"
#include "core/GameEventManager.h"
#include "core/PrefsKey.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "library/catalogue/DataManager.h"

namespace {

using catalogue_test::MakeValidCatalogue;
using catalogue_test::ScriptedRandom;

// Counts ActionEquimentItemEvent while alive.
class ItemEventCounter : public engine::Object {
public:
    // The listener is registered under this object and adds one for each time the event is raised,
    // so a call that raised it twice would be told apart from one that raised it once.
    ItemEventCounter() {
        GameEventManager::ActionEquimentItemEvent.AddListener(this, [this] { ++count; });
    }
    // Not reset between steps; tests compare the running total.
    int count = 0;
};

// Joins the settings store of the base fixture with an engine on a manual clock and a pretend set
// of downloaded files. Tests set state through `store`, `downloaded` and `catalogue`, then ask the
// manager.
class DataManagerTest : public catalogue_test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The check is static and so shared by all songs. It looks in `downloaded` at the time of
        // the call, which lets a test add files after the manager has started.
        SongItemInfo::SetDownloadedCheck(
            [this](const Song& song) { return downloaded.count(song.fileName) > 0; });
    }
    void TearDown() override {
        // The installed lambda holds a pointer to this fixture. Left in place, it would point to a
        // destroyed object once the test is over.
        SongItemInfo::SetDownloadedCheck(nullptr);
        PrefsFixture::TearDown();
    }

    // A started manager over `data`; random picks follow `values` when given.
    DataManager& Make(GameDataScriptable data = MakeValidCatalogue(), std::vector<int32_t> values = {}) {
        // The fixture keeps a share of the catalogue handed to the manager, so tests can reach the
        // same items after `data` has been moved away.
        catalogue = std::make_shared<const GameDataScriptable>(std::move(data));
        DataManager* manager =
            engine::GameObject::Create("DataManager")->AddComponent<DataManager>(catalogue, "1.2.3");
        // The scripted source goes in before the first frame. Without `values` the manager keeps
        // its own source and `random` stays null, so a test that reads random->ranges must pass
        // values.
        if (!values.empty()) {
            auto scripted = std::make_unique<ScriptedRandom>(std::move(values));
            random = scripted.get();
            // Ownership passes to the manager here; `random` remains as a plain pointer for
            // looking at the requested ranges, and is valid only while the manager keeps this
            // source.
            manager->SetRandomSource(std::move(scripted));
        }
        // One frame lets the manager start. Before that, lookups find nothing, as
        // LookupsByIdWalkTheEquipmentSequence shows.
        engine.StepFrames(clock, 1);
        return *manager;
    }
    void Download(std::initializer_list<int32_t> ids) {
        // The names must match the fileName of the songs in the test catalogue: id 3 becomes
        // song_3.mp3.
        for (int32_t id : ids) downloaded.insert("song_" + std::to_string(id) + ".mp3");
    }
    // Takes any of the item lists, whatever their element type. SetUnlock can be called on const
    // items, so the shared catalogue need not be copied.
    void UnlockAll(const auto& items) {
        for (const auto& item : items) item.SetUnlock(true);
    }

    // Declared before the engine because the engine is built on it, and members are destroyed in
    // reverse order, so the clock also outlives the engine.
    engine::ManualClock clock;
    engine::Engine engine{clock};
    std::shared_ptr<const GameDataScriptable> catalogue;
    std::set<std::string> downloaded;
    ScriptedRandom* random = nullptr;
};

TEST_F(DataManagerTest, OneInstanceThatSurvivesSceneLoads) {
    DataManager& manager = Make();
    EXPECT_EQ(DataManager::GetInstance(), &manager);
    EXPECT_EQ(&manager.GetGameObject().GetScene(), &engine.GetSceneManager().GetPersistentScene());

    engine::GameObject* second = engine::GameObject::Create("DataManager");
    second->AddComponent<DataManager>();
    // Taken before the frame that destroys the second object. The handle can still be asked
    // afterwards, while the pointer `second` must not be followed.
    const engine::ObjectHandle secondHandle = second->GetHandle();
    engine.StepFrames(clock, 1);
    EXPECT_EQ(DataManager::GetInstance(), &manager);
    EXPECT_FALSE(secondHandle.IsAlive());
}

TEST_F(DataManagerTest, RemembersTheSongChosenOnTheHub) {
    DataManager& manager = Make();
    // The hub events carry only an id. The manager stores it and looks the song up when asked, so
    // no call on the manager itself is needed to select a song.
    GameEventManager::PlaySongEvent.Invoke(5);
    EXPECT_EQ(manager.GetIdSongSelected(), 5);
    EXPECT_EQ(manager.GetPlayingSong()->id, 5);
    GameEventManager::NextSongEvent.Invoke(7);
    EXPECT_EQ(manager.GetPlayingSong()->id, 7);

    GameEventManager::PlaySongEvent.Invoke(404);  // stored unchecked; the lookup falls back
    EXPECT_EQ(manager.GetIdSongSelected(), 404);
    EXPECT_EQ(manager.GetPlayingSong(), manager.GetFirstSong());
    EXPECT_EQ(manager.GetFirstSong()->id, 1);

    // Both events are sent to the disabled manager, and the 404 stored earlier must remain.
    manager.SetEnabled(false);
    GameEventManager::PlaySongEvent.Invoke(3);
    GameEventManager::NextSongEvent.Invoke(3);
    EXPECT_EQ(manager.GetIdSongSelected(), 404);
}

TEST_F(DataManagerTest, SongListsFollowDisplayOrderAndTheStoredRank) {
    GameDataScriptable data = MakeValidCatalogue();
    // Ids 1 and 8 trade places. GetListSong must return them sorted, while GetGameData still shows
    // the authored order with 8 in front.
    std::swap(data.ListSong[0], data.ListSong[7]);  // authored out of display order
    DataManager& manager = Make(std::move(data));
    std::vector<int32_t> ids;
    for (const SongItemInfo* song : manager.GetListSong()) ids.push_back(song->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(manager.GetGameData().ListSong.front().id, 8);

    // One song from each of three levels, so the stored rank alone decides which is offered: song
    // 1 for Noob, song 3 for Advance.
    Download({1, 3, 5});
    EXPECT_EQ(manager.GetPlayerRank(), PlayerRank::Noob);
    ASSERT_EQ(manager.GetListSongPvp().size(), 1u);
    EXPECT_EQ(manager.GetListSongPvp()[0]->id, 1);
    // Eight songs with 3 stars each make 24. The next line adds 18 more under ids 101 to 106,
    // which the catalogue lacks, and the last write replaces song 1's 3 by 16. Only the
    // catalogue's songs count towards the 37; with the others it would be 55.
    for (int32_t id = 1; id <= 8; ++id) store->SetInt(SongAchievementStarKey(id), 3);
    for (int32_t id = 1; id <= 6; ++id) store->SetInt(SongAchievementStarKey(100 + id), 3);  // not ours
    store->SetInt(SongAchievementStarKey(1), 16);  // 7 x 3 + 16 = 37: Advance
    EXPECT_EQ(manager.GetPlayerRank(), PlayerRank::Advance);
    EXPECT_EQ(manager.GetListSongPvp()[0]->id, 3);
    // Reads the authored list by index, where entries 2 and 1 are still songs 3 and 2 because the
    // swap touched only the two ends.
    EXPECT_TRUE(manager.CheckValidSong(manager.GetGameData().ListSong[2]));   // Normal song 3
    EXPECT_FALSE(manager.CheckValidSong(manager.GetGameData().ListSong[1]));  // Easy song 2
}

TEST_F(DataManagerTest, RandomSongsComeFromTheirListsWithFallbacks) {
    GameDataScriptable data = MakeValidCatalogue();
    data.ListSong[2].isRemoveSong = true;  // Normal song 3 is out of random picks
    DataManager& manager = Make(std::move(data), {0});
    EXPECT_EQ(manager.GetRandomSongByMode(SongLevel::Normal)->id, 4);
    // Both ends of a range are included, so {0, 0} means a single candidate: song 4 is the one
    // Normal song left once song 3 is withdrawn.
    EXPECT_EQ(random->ranges.back(), (std::pair<int32_t, int32_t>{0, 0}));  // one song to pick from
    // No song of the mode: any song not withdrawn.
    EXPECT_NE(manager.GetRandomSongByMode(SongLevel::All), nullptr);
    // Eight songs less the withdrawn one leave seven, so the indices run from 0 to 6.
    EXPECT_EQ(random->ranges.back(), (std::pair<int32_t, int32_t>{0, 6}));

    engine::Log::ResetCounts();
    EXPECT_EQ(manager.GetRandomSongPvp(), nullptr);  // nothing downloaded
    // Having no song to offer is logged once as an error as well as returned as null.
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    Download({8});  // a Legend song only: not a battle song at any rank, but better than none
    EXPECT_EQ(manager.GetRandomSongPvp()->id, 8);
    Download({2});
    // No stars are stored, so the rank is the lowest and Easy songs fit it. As soon as one fitting
    // song is downloaded, the fallback to song 8 no longer applies.
    EXPECT_EQ(manager.GetRandomSongPvp()->id, 2);
    // Songs 2 and 8 are both downloaded, yet only song 2 fits the rank.
    EXPECT_EQ(manager.GetListDownloadByRank().size(), 1u);  // Easy song 1 is still missing
}

TEST_F(DataManagerTest, EquippedItemsAreRepairedWithTheirErrorTexts) {
    DataManager& manager = Make();
    struct Case {
        // The getters return different item types; wrapping them as pointers to the common base
        // lets one loop check all five kinds.
        std::function<const EquipItemInfo*()> get;
        const char* key;
        const char* fallback;  // title equipped and returned from empty settings
        const char* error;
    };
    const Case cases[] = {
        {[&] { return manager.GetFingerTrail(); }, "equipfingertrail", "Trail A",
         "Don't find Equip FingerTrail . Set Equip first FingerTrail"},
        {[&] { return manager.GetTheme(); }, "equiptheme", "Theme A",
         "Don't find Equip Theme . Set Equip first Theme"},
        {[&] { return manager.GetSlashFx(); }, "equipslashsound", "Slash A",
         "Don't find Equip Fx Slash . Set Equip first Fx Slash"},
        {[&] { return manager.GetNodeSkin(); }, "equipnodeskin", "Skin A",
         "Don't find Equip Node Skin . Set Equip first Node Skin"},
        {[&] { return manager.GetAvatar(); }, "equipavataritem",
         "Avatar B",  // entry 1, whatever the text says
         "Don't find Equip Avatar . Set random Equip Avatar"},
    };
    // The settings start empty, so the first read of each kind finds nothing equipped. It must log
    // one error, store the fallback's title under the kind's key and return that item.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Log::ResetCounts();
        const EquipItemInfo* item = c.get();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->title, c.fallback);
        EXPECT_EQ(engine::Log::LastLine(), std::string("error: ") + c.error);
        EXPECT_EQ(store->GetString(c.key), c.fallback);
        // Repaired: the next read finds it without a word.
        EXPECT_EQ(c.get(), item);
        // Still one error after two reads, which shows that the second read used the stored title
        // and did not repair again.
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
    }

    // A stored title that names no item counts as nothing equipped.
    store->SetString("equiptheme", "Theme Z");
    // A stale title takes the same repair path as an empty setting, so the first theme comes back.
    EXPECT_EQ(manager.GetTheme()->title, "Theme A");
    // An equipped item is returned as it is; with two of one title the first in list order.
    store->SetString("equiptheme", "Theme C");
    EXPECT_EQ(manager.GetTheme()->title, "Theme C");
}

TEST_F(DataManagerTest, TwoItemsOfOneTitleReturnTheFirst) {
    GameDataScriptable data = MakeValidCatalogue();
    // Entry 3 is avatar 44; it now shares its title with avatar 43. The equipped item is stored by
    // title, not by id, so the two cannot be told apart and list order decides.
    data.avatars[3].title = "Avatar C";
    DataManager& manager = Make(std::move(data));
    store->SetString("equipavataritem", "Avatar C");
    EXPECT_EQ(manager.GetAvatar()->id, 43);
}

TEST_F(DataManagerTest, UnlockAndEquipByIdRaiseOneEventEach) {
    DataManager& manager = Make();
    ItemEventCounter events;

    // An unknown id must leave no trace: no event and not a single key in the store.
    EXPECT_EQ(manager.GetItemById(4040), nullptr);
    manager.UnlockItemById(4040);
    manager.EquipItemById(4040);
    manager.UnlockAndEquip(4040);
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(store->List().empty());

    manager.UnlockItemById(43);
    EXPECT_EQ(events.count, 1);
    // Two keys are in play for each kind. The kind's key followed by the id marks an item as
    // owned, and the kind's key alone holds the title of the equipped one. Unlocking writes just
    // the first.
    EXPECT_EQ(store->GetInt("equipavataritem43"), 1);
    EXPECT_FALSE(store->HasKey("equipavataritem"));

    manager.EquipItemById(23);  // a locked theme: equipping checks nothing
    EXPECT_EQ(engine::Log::LastLine(), "info: item :23");
    EXPECT_EQ(events.count, 2);
    EXPECT_EQ(store->GetString("equiptheme"), "Theme C");
    // Equipping wrote the title but did not mark theme 23 as owned.
    EXPECT_FALSE(store->HasKey("equiptheme23"));

    // Writes both keys but raises a single event, so the total goes from 2 to 3 and not to 4.
    manager.UnlockAndEquip(52);
    EXPECT_EQ(events.count, 3);
    EXPECT_EQ(store->GetInt("equipnodeskin52"), 1);
    EXPECT_EQ(store->GetString("equipnodeskin"), "Skin B");
}

TEST_F(DataManagerTest, LookupsByIdWalkTheEquipmentSequence) {
    // Built by hand instead of through Make, because Make runs a frame and this test needs a look
    // at the manager before it.
    catalogue = std::make_shared<const GameDataScriptable>(MakeValidCatalogue());
    DataManager* manager =
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>(catalogue, "");
    EXPECT_EQ(manager->GetItemById(11), nullptr);  // before Start
    engine.StepFrames(clock, 1);

    std::vector<int32_t> ids;
    for (const EquipItemInfo* item : manager->GetEquipments()) ids.push_back(item->id);
    // The sequence is trails, themes, slash sounds, avatars, then node skins, each in catalogue
    // order. In the test data the tens digit of an id tells its kind.
    EXPECT_EQ(ids, (std::vector<int32_t>{11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43, 44, 51, 52, 53}));
    EXPECT_EQ(manager->GetItemById(42)->title, "Avatar B");
    const EquipmentList themes = manager->GetEquipmentsByKeyType("equiptheme");
    ASSERT_EQ(themes.size(), 3u);
    EXPECT_EQ(themes[2]->id, 23);
    EXPECT_TRUE(manager->GetEquipmentsByKeyType("equiphat").empty());
}

// Needs no manager or store: the function takes the draw and the three lists of locked items, and
// returns the list to pick from.
TEST(ChooseLockedKind, DrawPicksTheKindAndEmptyKindsPassToThemes) {
    AvatarItemInfo avatar;
    FingerTrailShopInfo trail;
    ThemeInfo theme;
    // The lists point at the local items above, so the results can be compared by address.
    const EquipmentList a = {&avatar}, t = {&trail}, th = {&theme}, none = {};
    struct Case {
        int32_t r;
        EquipmentList avatars, trails, themes;
        const EquipItemInfo* expected;  // nullptr: nothing
    };
    // The draws sit on both sides of each border: 0 to 44 gives avatars, 45 to 89 trails, 90 to 99
    // themes. With the themes empty, avatars are tried before trails, so a draw of 60 with only
    // avatars left gives an avatar and a draw of 10 with only trails left gives a trail.
    const Case cases[] = {
        {0, a, t, th, &avatar},
        {44, a, t, th, &avatar},
        {45, a, t, th, &trail},
        {89, a, t, th, &trail},
        {90, a, t, th, &theme},
        {99, a, t, th, &theme},
        {10, none, t, th, &theme},  // an avatar draw with no locked avatar goes to themes
        {60, a, none, th, &theme},  // a trail draw with no locked trail too
        {5, none, none, th, &theme},
        {95, none, none, th, &theme},
        // Themes all owned: the other kinds still give something rather than nothing.
        {95, a, t, none, &avatar},
        {60, a, none, none, &avatar},
        {10, none, t, none, &trail},
        {50, none, none, none, nullptr},
    };
    for (const Case& c : cases) {
        const EquipmentList chosen = ChooseLockedKind(c.r, c.avatars, c.trails, c.themes);
        EXPECT_EQ(chosen.empty() ? nullptr : chosen.front(), c.expected) << c.r;
    }
}

TEST_F(DataManagerTest, RandomLockedItemDrawsAKindThenAnItem) {
    DataManager& manager = Make(MakeValidCatalogue(), {30, 1});
    const EquipItemInfo* item = manager.GetRandomItemLock();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, 44);  // r = 30: avatars; locked avatars 43 and 44, pick 1
    // The first draw, out of 100, picks the kind. The second covers just the locked items of that
    // kind, here two avatars, hence {0, 1}.
    EXPECT_EQ(random->ranges, (std::vector<std::pair<int32_t, int32_t>>{{0, 99}, {0, 1}}));
    EXPECT_FALSE(item->IsUnlock());  // picking does not unlock

    // Slash sounds and node skins stay as they were, yet nothing is offered below, because only
    // these three kinds are drawn from.
    UnlockAll(catalogue->avatars);
    UnlockAll(catalogue->fingerTrails);
    UnlockAll(catalogue->themes);
    engine::Log::ResetCounts();
    EXPECT_EQ(manager.GetRandomItemLock(), nullptr);
    EXPECT_EQ(engine::Log::LastLine(), "error: Player has been unlock all");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 1);
}

TEST_F(DataManagerTest, SeededRandomLockedItemsAreLockedAndCoverEveryLockedItem) {
    DataManager& manager = Make();
    // Takes the place of the manager's own source, so the 600 draws are the same on each run.
    manager.SetRandomSource(std::make_unique<SeededRandom>(20240611));
    catalogue->themes[1].SetUnlock(true);  // Theme B owned: never drawn
    std::map<int32_t, int> drawn;
    // The result is followed without a null check. That holds because picking unlocks nothing, so
    // locked items remain through the whole loop.
    for (int i = 0; i < 600; ++i) ++drawn[manager.GetRandomItemLock()->id];
    // Locked: avatars 43 44, trails 12 13, theme 23; slash sounds and skins are never rewards.
    std::set<int32_t> ids;
    for (const auto& [id, count] : drawn) ids.insert(id);
    EXPECT_EQ(ids, (std::set<int32_t>{12, 13, 23, 43, 44}));
    // Of 600 draws about 270 should go to avatars and 60 to themes, a gap wide enough to compare
    // without exact counts.
    EXPECT_GT(drawn[43] + drawn[44], drawn[23]);  // avatars hold 45 of 100 draws, themes 10
}

TEST_F(DataManagerTest, FirstRewardsOfferALockedTrailThenALockedTheme) {
    DataManager& manager = Make(MakeValidCatalogue(), {1});
    // With pick 1 the second locked entry is taken: trails 12 and 13 give 13, and themes 22 and 23
    // give 23.
    EXPECT_EQ(manager.GetSlashLock()->id, 13);  // a finger trail, whatever the name says
    EXPECT_EQ(manager.GetThemeLock()->id, 23);

    UnlockAll(catalogue->fingerTrails);
    UnlockAll(catalogue->themes);
    // The two calls differ once everything is owned: the trail offer becomes null, while the theme
    // offer falls back to an owned theme.
    EXPECT_EQ(manager.GetSlashLock(), nullptr);
    EXPECT_EQ(manager.GetThemeLock()->id, 22);  // theme entry 1 once every theme is owned
}

TEST_F(DataManagerTest, FirstLoginOwnsTheStartingItemsQuietly) {
    DataManager& manager = Make();
    ItemEventCounter events;
    manager.FirstLogin();
    // The starting items are stored without the event that UnlockAndEquip raises, so listeners
    // hear nothing of them.
    EXPECT_EQ(events.count, 0);
    EXPECT_EQ(store->GetInt("equipfingertrail11"), 1);
    EXPECT_EQ(store->GetString("equipfingertrail"), "Trail A");
    EXPECT_EQ(store->GetInt("equipslashsound31"), 1);
    EXPECT_EQ(store->GetString("equipslashsound"), "Slash A");
    EXPECT_EQ(store->GetInt("equiptheme21"), 1);
    EXPECT_EQ(store->GetString("equiptheme"), "Theme A");
    EXPECT_EQ(store->GetInt(PrefsKey::COUNT_SPIN), 1);
    // The version given to the manager by Make, stored as it is.
    EXPECT_EQ(store->GetString(PrefsKey::MY_VERSION), "1.2.3");
    // Skins and avatars get no starting item here, so their first read still goes through the
    // logged repair.
    EXPECT_FALSE(store->HasKey("equipnodeskin"));
    EXPECT_FALSE(store->HasKey("equipavataritem"));

    engine::Log::ResetCounts();  // nothing left to repair for those three kinds
    manager.GetFingerTrail();
    manager.GetSlashFx();
    manager.GetTheme();
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error), 0);
}

// The home screen runs the first-login set-up on every visit until the tutorial is done: what the
// player wears by then stays worn.
TEST_F(DataManagerTest, FirstLoginAgainKeepsWhatThePlayerWears) {
    DataManager& manager = Make();
    manager.FirstLogin();
    manager.UnlockAndEquip(13);  // Trail C
    manager.UnlockAndEquip(23);  // Theme C
    // By now the store names Trail C and Theme C. The second run must leave a kind that already
    // has something equipped alone, and not put the starting items back on.
    manager.FirstLogin();
    EXPECT_EQ(store->GetString("equipfingertrail"), "Trail C");
    EXPECT_EQ(store->GetString("equiptheme"), "Theme C");
    EXPECT_EQ(store->GetString("equipslashsound"), "Slash A");
}

TEST_F(DataManagerTest, AnEmptyCatalogueAnswersWithoutCrashing) {
    // Every list is empty, so each fallback to a first entry, to entry 1 or to a random pick has
    // nothing to reach for and must end in null.
    DataManager& manager = Make(GameDataScriptable{});
    EXPECT_EQ(manager.GetFirstSong(), nullptr);
    EXPECT_EQ(manager.GetSongInfoByID(1), nullptr);
    EXPECT_EQ(manager.GetPlayingSong(), nullptr);
    EXPECT_TRUE(manager.GetListSong().empty());
    EXPECT_EQ(manager.GetRandomSongByMode(SongLevel::Normal), nullptr);
    EXPECT_EQ(manager.GetRandomSongPvp(), nullptr);
    EXPECT_EQ(manager.CheckSongNextUnlock(), nullptr);
    EXPECT_EQ(manager.GetFingerTrail(), nullptr);
    EXPECT_EQ(manager.GetAvatar(), nullptr);
    EXPECT_EQ(manager.GetRandomAvatar(), nullptr);
    EXPECT_EQ(manager.GetRandomItemLock(), nullptr);
    EXPECT_EQ(manager.GetThemeLock(), nullptr);
    manager.FirstLogin();
    // The spin is granted even though there are no starting items to hand out.
    EXPECT_EQ(store->GetInt(PrefsKey::COUNT_SPIN), 1);
}

}  // namespace

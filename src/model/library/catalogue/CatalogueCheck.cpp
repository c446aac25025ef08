/*
 * Checks the game's data catalogue for mistakes and returns the whole list of them instead of
 * stopping at the first. CheckCatalogue makes a Checker for the data, and its Run goes through
 * list sizes, songs, equipment, quests, daily rewards and the lucky spin, each check appending a
 * rule and a message that names the entry. The equipment check also records the item ids that the
 * quest check looks up afterwards, so those two must keep their order. The catalogue itself is
 * read and never changed.
 */
#include "library/catalogue/CatalogueCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <span>
#include <type_traits>

namespace {

constexpr int32_t kReservedSongId = 9999;  // the id of an imported song's play
constexpr float kDrawMin = 0.0f;           // the lucky spin draws a real in [0, 99]
constexpr float kDrawMax = 99.0f;
constexpr size_t kTitleTail = 4;  // the song list drops this many characters of a title

// Serves one Run on one catalogue, which it refers to without owning, so the data must outlive it.
// A second Run on the same object would find itemIds_ already filled and report the equipment as
// duplicates.
class Checker {
public:
    explicit Checker(const GameDataScriptable& data) : data_(data) {}

    std::vector<CatalogueViolation> Run() {
        CheckSizes();
        CheckSongs();
        // Has to run before CheckQuests: with itemIds_ still empty, each quest that names an item
        // would be reported.
        CheckEquipment();
        CheckQuests();
        CheckDailyRewards();
        CheckSpin();
        // violations_ is a member, so a plain return would copy it; the move leaves the object
        // spent.
        return std::move(violations_);
    }

private:
    void Add(CatalogueRule rule, std::string message) { violations_.push_back({rule, std::move(message)}); }

    // Gives the position as well as the id, because the id alone could not tell two songs with the
    // same id apart.
    static std::string SongName(size_t index, const SongItemInfo& song) {
        return "ListSong[" + std::to_string(index) + "] (id " + std::to_string(song.id) + ")";
    }

    // Works for any item type that has an id and a string title.
    template <class Item>
    static std::string ItemName(std::string_view list, size_t index, const Item& item) {
        return std::string(list) + "[" + std::to_string(index) + "] (id " + std::to_string(item.id) + ", \"" +
               item.title + "\")";
    }

    void CheckSizes() {
        if (data_.ListSong.empty())
            Add(CatalogueRule::NoSongs, "ListSong is empty");
        struct Need {
            std::string_view list;
            size_t size;
            size_t least;
        };
        // Avatars need two entries because their fallback is entry 1, not entry 0.
        const Need needs[] = {
            {"avatars", data_.avatars.size(), 2},           {"themes", data_.themes.size(), 2},
            {"fingerTrails", data_.fingerTrails.size(), 1}, {"slashs", data_.slashs.size(), 1},
            {"nodesSkin", data_.nodesSkin.size(), 1},
        };
        for (const Need& need : needs) {
            if (need.size < need.least)
                Add(CatalogueRule::TooFewItems, std::string(need.list) + " has " + std::to_string(need.size) +
                                                    " entries; it needs at least " +
                                                    std::to_string(need.least));
        }

        // The starting items are worn before anything is bought, and a kind with nothing equipped
        // falls back to its entry 0 (avatars: entry 1), so those must be owned from the start.
        auto needFree = [this](std::string_view list, size_t index, const auto& items,
                               std::string_view role) {
            // An index past the end is passed over here, since the size check above has already
            // reported that list.
            if (index < items.size() && items[index].price >= 1)
                Add(CatalogueRule::FallbackNotFree, ItemName(list, index, items[index]) + " is " +
                                                        std::string(role) + " but costs " +
                                                        std::to_string(items[index].price));
        };
        needFree("fingerTrails", 0, data_.fingerTrails, "the starting finger trail");
        needFree("slashs", 0, data_.slashs, "the starting slash sound");
        needFree("themes", 0, data_.themes, "the starting theme");
        needFree("nodesSkin", 0, data_.nodesSkin, "the starting node skin");
        needFree("avatars", 1, data_.avatars, "the fallback avatar");
        // The empty test guards front(); an empty song list has been reported at the top.
        if (!data_.ListSong.empty() && data_.ListSong.front().infoUnlock.price != 0)
            Add(CatalogueRule::FallbackNotFree, SongName(0, data_.ListSong.front()) +
                                                    " is the fallback of every song lookup but is not free");
    }

    // Walks the songs once. The two maps remember which index first used an id or a file name, so
    // a later clash can point back to it.
    void CheckSongs() {
        std::map<int32_t, size_t> ids;
        std::map<std::string, size_t> files;
        for (size_t i = 0; i < data_.ListSong.size(); ++i) {
            const SongItemInfo& song = data_.ListSong[i];
            const std::string name = SongName(i, song);
            // emplace leaves an existing entry alone, so "it" is the first holder of the id. If
            // songs 0, 3 and 5 share an id, songs 3 and 5 are each reported against ListSong[0].
            if (auto [it, fresh] = ids.emplace(song.id, i); !fresh)
                Add(CatalogueRule::DuplicateSongId,
                    name + " has the id of ListSong[" + std::to_string(it->second) + "]");
            if (song.id == kReservedSongId)
                Add(CatalogueRule::ReservedSongId, name + " uses 9999, the id reserved for imported songs");

            // The chart has to be tested for presence before it is dereferenced to see whether it
            // is empty.
            if (!song.songInfo.txtAssetSignNode || song.songInfo.txtAssetSignNode->empty())
                Add(CatalogueRule::SongWithoutChart, name + " has no chart text");
            const SongLevel level = song.songInfo.ModeDifficult;
            // The level comes from data and may hold a number outside the four playable values, so
            // it is compared with each of them.
            if (level != SongLevel::Easy && level != SongLevel::Normal && level != SongLevel::Hard &&
                level != SongLevel::Legend)
                Add(CatalogueRule::UnplayableLevel,
                    name + " has the difficulty " + std::to_string(ToInt(level)) + ", which no chart plays");

            // The pairs refer to the song's own strings without copying them, and carry the field
            // name so the message can say which of the two is wrong.
            for (const auto& [field, value] :
                 {std::pair<std::string_view, const std::string&>{"folder", song.songInfo.folder},
                  {"fileName", song.songInfo.fileName}}) {
                if (!IsPlainFileName(value))
                    Add(CatalogueRule::UnsafeFileName,
                        name + ": " + std::string(field) + " \"" + value + "\" is not a plain file name");
            }
            // Only the file name is compared, not the folder: "a.ogg" in two different folders
            // still counts as shared.
            if (auto [it, fresh] = files.emplace(song.songInfo.fileName, i); !fresh)
                Add(CatalogueRule::SharedFileName, name + " shares the audio file \"" +
                                                       song.songInfo.fileName + "\" with ListSong[" +
                                                       std::to_string(it->second) + "]");
            CheckSongValues(name, song);
        }
    }

    // Checks the single values of one song, independent of the other songs. The name comes
    // ready-made from CheckSongs so that the messages match.
    void CheckSongValues(const std::string& name, const SongItemInfo& song) {
        auto bad = [&](const std::string& what) { Add(CatalogueRule::BadSongValue, name + ": " + what); };
        // size() counts bytes. "Abcd" is reported because nothing would be left, while "Abcde"
        // passes with one left.
        if (song.title.size() <= kTitleTail)
            bad("title \"" + song.title +
                "\" leaves nothing once the song list drops its last four characters");
        // The finite test is needed beside the comparison: NaN <= 0 is false, so NaN would
        // otherwise pass as a speed.
        if (!std::isfinite(song.scaleSpeed) || song.scaleSpeed <= 0.0f)
            bad("scaleSpeed " + std::to_string(song.scaleSpeed) + " is not a positive speed factor");
        if (song.infoUnlock.price < 0)
            bad("negative price " + std::to_string(song.infoUnlock.price));
        // An empty name marks a value that is none of the known unlock types.
        if (GetName(song.infoUnlock.type).empty())
            bad("unknown unlock type " + std::to_string(ToInt(song.infoUnlock.type)));
        // A locked song of type Cash offers neither a gold nor a video unlock, and the next-song
        // unlock only takes Video songs, so it could never be played.
        if (song.infoUnlock.type == UnlockType::Cash && song.infoUnlock.price != 0)
            bad("a locked Cash song can never be unlocked");
        // None and ALL are ruled out by value, whether or not they have a name.
        if (GetName(song.genal).empty() || song.genal == MusicGenal::None || song.genal == MusicGenal::ALL)
            bad("genal " + std::to_string(ToInt(song.genal)) + " is no genre of a tab");
        if (song.pointPopular < 0)
            bad("negative popularity rank " + std::to_string(song.pointPopular));
    }

    // Checks one equipment list. Ids go into the caller's map, shared by the five lists, so an id
    // must be unique across all equipment; titles are collected per call, so a finger trail and a
    // theme may have the same title.
    template <class Item>
    void CheckKind(std::string_view list, std::string_view kindKey, std::span<const Item> items,
                   std::map<int32_t, std::string>& itemIds) {
        std::map<std::string, size_t> titles;
        for (size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            const std::string name = ItemName(list, i, item);
            // The map stores the full item name, not an index, because the first holder may be in
            // another list.
            if (auto [it, fresh] = itemIds.emplace(item.id, name); !fresh)
                Add(CatalogueRule::DuplicateItemId, name + " has the id of " + it->second);
            if (auto [it, fresh] = titles.emplace(item.title, i); !fresh)
                Add(CatalogueRule::DuplicateTitle,
                    name + " has the title of " + std::string(list) + "[" + std::to_string(it->second) + "]");
            // Each item carries the settings key of its kind, and it must be the same key that
            // CheckEquipment passes for the list.
            if (item.key != kindKey)
                Add(CatalogueRule::WrongItemKey,
                    name + " has the key \"" + item.key + "\" instead of \"" + std::string(kindKey) + "\"");
            if (item.title.empty())
                Add(CatalogueRule::BadItemValue, name + " has no title");
            if (item.icon.empty())
                Add(CatalogueRule::BadItemValue, name + " has no icon");
            // Compiled just for slash sounds, so the other item types need no nameClip member.
            if constexpr (std::is_same_v<Item, SlashSoundInfo>) {
                if (!ParseName<EnumSound>(item.nameClip))
                    Add(CatalogueRule::BadItemValue, name + ": \"" + item.nameClip + "\" is no sound name");
            }
        }
    }

    // Passes each list with the stored key of its kind. CheckSpin maps the same five keys to list
    // sizes, so a new kind of equipment has to be added in both places.
    void CheckEquipment() {
        CheckKind<FingerTrailShopInfo>("fingerTrails", StoredKey::EQUIP_FINGER_TRAIL, data_.fingerTrails,
                                       itemIds_);
        CheckKind<ThemeInfo>("themes", StoredKey::EQUIP_THEME, data_.themes, itemIds_);
        CheckKind<SlashSoundInfo>("slashs", StoredKey::EQUIP_SLASH_SOUND, data_.slashs, itemIds_);
        CheckKind<AvatarItemInfo>("avatars", StoredKey::EQUIP_AVATAR_ITEM, data_.avatars, itemIds_);
        CheckKind<NodeItemInfo>("nodesSkin", StoredKey::EQUIP_NODE_SKIN, data_.nodesSkin, itemIds_);
    }

    // Relies on itemIds_ being complete, which CheckEquipment sees to.
    void CheckQuests() {
        std::set<int32_t> ids;
        for (size_t i = 0; i < data_.quests.size(); ++i) {
            const QuestInfo& quest = data_.quests[i];
            const std::string name =
                "quests[" + std::to_string(i) + "] (id " + std::to_string(quest.id) + ")";
            auto bad = [&](const std::string& what) { Add(CatalogueRule::BadQuest, name + ": " + what); };
            // insert reports false when the id is already in the set, so the first quest with an
            // id passes and the later ones are reported.
            if (!ids.insert(quest.id).second)
                bad("duplicate id");
            // Delete is refused by value, in addition to types that have no name.
            if (GetName(quest.Type).empty() || quest.Type == QuestType::Delete)
                bad("type " + std::to_string(ToInt(quest.Type)) + " has no counter");
            if (quest.ActionCount <= 0)
                bad("target " + std::to_string(quest.ActionCount) + " is not positive");
            if (quest.GoldReward < 0)
                bad("negative reward " + std::to_string(quest.GoldReward));
            // Zero or a negative idItem is taken as no item and is not looked up.
            if (quest.idItem > 0 && !itemIds_.count(quest.idItem))
                bad("idItem " + std::to_string(quest.idItem) + " names no equipment item");
        }
    }

    // Ids must be unique, but days need not be: two entries for Day1 with different ids both pass.
    void CheckDailyRewards() {
        std::set<int32_t> ids;
        for (size_t i = 0; i < data_.itemsLogin.size(); ++i) {
            const ItemLoginRewardInfo& entry = data_.itemsLogin[i];
            const std::string name =
                "itemsLogin[" + std::to_string(i) + "] (id " + std::to_string(entry.id) + ")";
            auto bad = [&](const std::string& what) {
                Add(CatalogueRule::BadDailyReward, name + ": " + what);
            };
            if (!ids.insert(entry.id).second)
                bad("duplicate id");
            if (GetName(entry.day).empty())
                bad("day " + std::to_string(ToInt(entry.day)) + " is not Day1 to Day7");
            if (entry.number < 0)
                bad("negative amount " + std::to_string(entry.number));
        }
    }

    // Works in two passes. The first checks each gift alone and collects the indexes of those with
    // a usable window; the second sorts these by start and walks along them to find gaps and
    // overlaps between 0 and 99.
    void CheckSpin() {
        if (data_.gifts.empty()) {
            Add(CatalogueRule::SpinWindows, "gifts is empty: no draw of the lucky spin wins anything");
            return;
        }
        // The kinds a gift may name, with the size of each list, so that a gift drawn from an
        // empty list is caught as well as an unknown kind.
        const std::map<std::string_view, size_t> kindSizes = {
            {StoredKey::EQUIP_FINGER_TRAIL, data_.fingerTrails.size()},
            {StoredKey::EQUIP_THEME, data_.themes.size()},
            {StoredKey::EQUIP_SLASH_SOUND, data_.slashs.size()},
            {StoredKey::EQUIP_AVATAR_ITEM, data_.avatars.size()},
            {StoredKey::EQUIP_NODE_SKIN, data_.nodesSkin.size()}};

        std::vector<size_t> order;
        for (size_t i = 0; i < data_.gifts.size(); ++i) {
            const GiftSpinInfo& gift = data_.gifts[i];
            const std::string name = GiftName(i);
            if (gift.rewardCoin < 0 || gift.rewardLife < 0)
                Add(CatalogueRule::BadSpinGift, name + " has a negative reward");
            if (!gift.nameType.empty()) {
                auto size = kindSizes.find(gift.nameType);
                if (size == kindSizes.end())
                    Add(CatalogueRule::BadSpinGift,
                        name + ": \"" + gift.nameType + "\" is no equipment kind");
                else if (size->second == 0)
                    Add(CatalogueRule::BadSpinGift,
                        name + ": the kind \"" + gift.nameType + "\" has no items");
            }
            // Infinite and NaN bounds are caught first, as NaN makes every one of these
            // comparisons false.
            if (!std::isfinite(gift.startRate) || !std::isfinite(gift.endRate) ||
                gift.startRate > gift.endRate || gift.startRate < kDrawMin || gift.endRate > kDrawMax) {
                Add(CatalogueRule::SpinWindows,
                    name + ": the window " + Window(gift) + " is not inside 0..99");
                // A bad window stays out of the second pass, where a NaN would break the sort's
                // ordering. The stretch it was meant to cover may then be reported as a gap too.
                continue;
            }
            order.push_back(i);
        }
        // Reached when every window was bad and has been reported; the code below needs a first
        // element.
        if (order.empty())
            return;

        // The draw is a real number, so windows must touch end to start: [0, 20] then [20, 34]. A gap
        // between 19 and 20 would be won by no gift (the spin then falls back to the first gift).
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return data_.gifts[a].startRate < data_.gifts[b].startRate;
        });
        if (data_.gifts[order.front()].startRate > kDrawMin)
            Add(CatalogueRule::SpinWindows,
                "no gift wins a draw below " + Number(data_.gifts[order.front()].startRate));
        // reach is the furthest end seen so far and reachBy the gift that set it.
        float reach = data_.gifts[order.front()].endRate;
        size_t reachBy = order.front();
        for (size_t k = 1; k < order.size(); ++k) {
            const GiftSpinInfo& gift = data_.gifts[order[k]];
            // The comparison is exact, so a window must start at the very value where the covered
            // stretch ends. [0, 20] followed by [21, 99] reports a gap between 20 and 21.
            if (gift.startRate > reach)
                Add(CatalogueRule::SpinWindows,
                    "no gift wins a draw between " + Number(reach) + " and " + Number(gift.startRate));
            else if (gift.startRate < reach)
                Add(CatalogueRule::SpinWindows, GiftName(order[k]) + " " + Window(gift) + " overlaps " +
                                                    GiftName(reachBy) + " " + Window(data_.gifts[reachBy]));
            // A window inside an earlier one must not pull reach back. With [0, 50], [10, 20] and
            // [50, 99], the second is reported as an overlap, reach stays 50, and the third then
            // fits without a gap.
            if (gift.endRate > reach) {
                reach = gift.endRate;
                reachBy = order[k];
            }
        }
        // reach cannot exceed 99, because windows ending beyond it were left out above.
        if (reach < kDrawMax)
            Add(CatalogueRule::SpinWindows, "no gift wins a draw above " + Number(reach));
    }

    std::string GiftName(size_t index) const {
        return "gifts[" + std::to_string(index) + "] (\"" + data_.gifts[index].nameGift + "\")";
    }
    // Shortens a float for the messages. to_string gives six decimals: "19.500000" becomes "19.5",
    // and "20.000000" becomes "20." and then "20". The decimal point stops the stripping, so the
    // zero of 20 itself survives.
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.')
            text.pop_back();
        return text;
    }
    static std::string Window(const GiftSpinInfo& gift) {
        return "[" + Number(gift.startRate) + ", " + Number(gift.endRate) + "]";
    }

    const GameDataScriptable& data_;
    std::vector<CatalogueViolation> violations_;
    std::map<int32_t, std::string> itemIds_;  // every equipment id, for the quests' item references
};

}  // namespace

// The switch has no default, so a compiler can warn when a new rule is left out; a value outside
// the enum gives an empty name.
std::string_view GetName(CatalogueRule rule) {
    switch (rule) {
        case CatalogueRule::NoSongs:
            return "NoSongs";
        case CatalogueRule::TooFewItems:
            return "TooFewItems";
        case CatalogueRule::FallbackNotFree:
            return "FallbackNotFree";
        case CatalogueRule::DuplicateSongId:
            return "DuplicateSongId";
        case CatalogueRule::ReservedSongId:
            return "ReservedSongId";
        case CatalogueRule::DuplicateItemId:
            return "DuplicateItemId";
        case CatalogueRule::DuplicateTitle:
            return "DuplicateTitle";
        case CatalogueRule::WrongItemKey:
            return "WrongItemKey";
        case CatalogueRule::SongWithoutChart:
            return "SongWithoutChart";
        case CatalogueRule::UnplayableLevel:
            return "UnplayableLevel";
        case CatalogueRule::UnsafeFileName:
            return "UnsafeFileName";
        case CatalogueRule::SharedFileName:
            return "SharedFileName";
        case CatalogueRule::BadSongValue:
            return "BadSongValue";
        case CatalogueRule::BadItemValue:
            return "BadItemValue";
        case CatalogueRule::BadQuest:
            return "BadQuest";
        case CatalogueRule::BadDailyReward:
            return "BadDailyReward";
        case CatalogueRule::SpinWindows:
            return "SpinWindows";
        case CatalogueRule::BadSpinGift:
            return "BadSpinGift";
    }
    return {};
}

std::vector<CatalogueViolation> CheckCatalogue(const GameDataScriptable& data) {
    return Checker(data).Run();
}

// Accepts a name that stays a single path component when joined to a folder. "song.ogg" passes;
// "a/b", "..", ".hidden" and "a..b" do not. The empty test comes first because front() needs a
// character, and an embedded null is refused since C file functions would end the name there.
bool IsPlainFileName(std::string_view name) {
    return !name.empty() && name.front() != '.' && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

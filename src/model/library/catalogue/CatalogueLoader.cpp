/*
 * Turns the catalogue's JSON text into typed records, one entry at a time, and collects what went
 * wrong. LoadCatalogue reads the file and passes its text to ParseCatalogue along with a function
 * that fetches charts. ParseCatalogue builds the JSON tree, lets CatalogueParser fill the lists,
 * then runs CheckCatalogue over what was kept. ReadList gives each entry its own EntryReader and a
 * default record, and keeps the record only if the kind's Read method returns true and the reader
 * is still valid. The parser and its readers append to one shared error list, so a bad entry does
 * not stop the rest.
 */
#include "library/catalogue/CatalogueLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {

using nlohmann::json;

// 16 * 1,048,576 = 16,777,216 bytes. The limit applies to each file separately, and a file of
// exactly this size is still read.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;  // far above any real catalogue or chart

// Reads the fields of one JSON object, remembering which were asked for so that unknown ones (typos)
// can be reported. Every problem is added to `errors` prefixed with the entry's name.
class EntryReader {
public:
    // Keeps references to the object and the error list, so both must outlive the reader; the name
    // is its own copy.
    EntryReader(const json& object, std::string name, std::vector<std::string>& errors)
        : object_(object), name_(std::move(name)), errors_(errors) {}

    // ReadSong extends this name for nested objects, giving for example "ListSong[2].songInfo".
    const std::string& GetName() const { return name_; }
    bool IsValid() const { return valid_; }
    // Adds a line only. The entry stays valid, so a caller that wants it dropped must also return
    // false, as ReadSong does for a bad chart path.
    void Error(const std::string& what) { errors_.push_back(name_ + ": " + what); }

    // Required fields: a problem marks the entry invalid.
    void Require(std::string_view field, int32_t& out) { Read(field, out, true); }
    void Require(std::string_view field, std::string& out) { Read(field, out, true); }
    void Require(std::string_view field, float& out) { Read(field, out, true); }
    template <class Enum>
    void RequireEnum(std::string_view field, Enum& out) {
        ReadEnum(field, out, true);
    }

    // Optional fields: absent keeps `out`; malformed is reported and keeps `out`.
    void Optional(std::string_view field, int32_t& out) { Read(field, out, false); }
    void Optional(std::string_view field, std::string& out) { Read(field, out, false); }
    void Optional(std::string_view field, float& out) { Read(field, out, false); }
    void Optional(std::string_view field, bool& out) { Read(field, out, false); }
    template <class Enum>
    void OptionalEnum(std::string_view field, Enum& out) {
        ReadEnum(field, out, false);
    }

    // A nested object; nullptr (reported if `required`) when absent or not an object.
    const json* Object(std::string_view field, bool required) {
        const json* value = Find(field, required);
        if (value && !value->is_object()) {
            // With `required` false, a value of the wrong type is reported but the caller sees the
            // same nullptr as for an absent field.
            Fail(field, "must be an object", required);
            return nullptr;
        }
        return value;
    }

    // Reports every field that no Read asked for.
    void ReportUnknownFields() {
        // Call this after the last field has been asked for, since a field not yet looked up would
        // be reported as unknown.
        for (const auto& [field, value] : object_.items()) {
            if (!known_.count(field))
                Error("unknown field \"" + field + "\"");
        }
    }

private:
    const json* Find(std::string_view field, bool required) {
        // Recorded before the lookup and whatever the outcome, so a known field with a malformed
        // value is not reported a second time as unknown.
        known_.emplace(field);
        auto it = object_.find(field);
        if (it == object_.end()) {
            if (required)
                Fail(field, "is missing", true);
            return nullptr;
        }
        // Points into the parsed tree, so it stays usable only while that tree is alive and
        // unchanged.
        return &*it;
    }

    // The one place that clears valid_. Nothing sets it back, so a single failed required field
    // drops the entry even if all later fields read well.
    void Fail(std::string_view field, const std::string& what, bool required) {
        Error("field \"" + std::string(field) + "\" " + what +
              (required ? "; entry left out" : "; default kept"));
        if (required)
            valid_ = false;
    }

    void Read(std::string_view field, int32_t& out, bool required) {
        const json* value = Find(field, required);
        if (!value)
            return;
        if (value->is_number_integer()) {
            // Unsigned values are capped at 2^62 before the cast to a signed type. Without the cap
            // 18446744073709551615 would become -1 and pass the range test below; capped, it is
            // still far above 2147483647 and is refused.
            const auto wide =
                value->is_number_unsigned()
                    ? static_cast<int64_t>(std::min<uint64_t>(value->get<uint64_t>(), uint64_t{1} << 62))
                    : value->get<int64_t>();
            if (wide >= std::numeric_limits<int32_t>::min() && wide <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(wide);
                return;
            }
            Fail(field, "is out of the 32-bit range", required);
            return;
        }
        // JSON numbers written with a fraction or exponent are not integers here, so 3.0 is
        // refused just like "3".
        Fail(field, "must be a whole number, not " + value->dump(), required);
    }

    void Read(std::string_view field, float& out, bool required) {
        const json* value = Find(field, required);
        if (!value)
            return;
        if (value->is_number()) {
            // Checked as a double before narrowing, because a value such as 1e39 does not fit a
            // float. Whole numbers are accepted too, so 2 reads as 2.0.
            const double number = value->get<double>();
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                out = static_cast<float>(number);
                return;
            }
        }
        // Reached by non-numbers and by numbers too large for a float alike; the dumped value in
        // the message tells which it was.
        Fail(field, "must be a number, not " + value->dump(), required);
    }

    void Read(std::string_view field, std::string& out, bool required) {
        const json* value = Find(field, required);
        if (!value)
            return;
        if (value->is_string()) {
            out = value->get<std::string>();
            return;
        }
        Fail(field, "must be a string, not " + value->dump(), required);
    }

    void Read(std::string_view field, bool& out, bool required) {
        const json* value = Find(field, required);
        if (!value)
            return;
        if (value->is_boolean()) {
            out = value->get<bool>();
            return;
        }
        Fail(field, "must be true or false, not " + value->dump(), required);
    }

    template <class Enum>
    void ReadEnum(std::string_view field, Enum& out, bool required) {
        const json* value = Find(field, required);
        if (!value)
            return;
        if (value->is_string()) {
            // `out` is assigned only when the name is recognised, so an optional field with a
            // misspelt name keeps the record's default.
            if (std::optional<Enum> parsed = ParseName<Enum>(value->get<std::string>())) {
                out = *parsed;
                return;
            }
        }
        Fail(field, "names no value: " + value->dump(), required);
    }

    const json& object_;
    std::string name_;
    std::vector<std::string>& errors_;
    std::set<std::string, std::less<>> known_;
    bool valid_ = true;
};

// A digest as the content build writes it.
bool IsSha256Hex(std::string_view text) {
    // Upper-case digits are refused, so a digest has a single spelling. The length test comes
    // first, and an empty text gives false.
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// A chart path must stay inside the content folder.
bool IsSafeRelativePath(std::string_view path) {
    // A leading '/' matters because joining a folder with an absolute path discards the folder.
    // Backslashes are refused on every platform, although only some treat them as separators.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Compares whole path components, so "charts/../x.txt" is refused while a file named
    // "a..b.txt" passes.
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        if (part == ".." || part == ".")
            return false;
    }
    return true;
}

// Walks the root object's lists. It stores references to the chart function and the error list, so
// it must not outlive the call that supplied them.
class CatalogueParser {
public:
    CatalogueParser(const ChartReader& readChart, std::vector<std::string>& errors)
        : readChart_(readChart), errors_(errors) {}

    void Parse(const json& root, GameDataScriptable& data) {
        if (!root.is_object()) {
            errors_.push_back("the catalogue must be a JSON object of lists");
            return;
        }
        // Each list is read independently: one that is missing or not an array leaves its own
        // vector empty and the others are still read.
        ReadList(root, "ListSong", data.ListSong, &CatalogueParser::ReadSong);
        ReadList(root, "itemsLogin", data.itemsLogin, &CatalogueParser::ReadDailyReward);
        ReadList(root, "gifts", data.gifts, &CatalogueParser::ReadGift);
        ReadList(root, "quests", data.quests, &CatalogueParser::ReadQuest);
        ReadList(root, "fingerTrails", data.fingerTrails, &CatalogueParser::ReadFingerTrail);
        ReadList(root, "themes", data.themes, &CatalogueParser::ReadTheme);
        ReadList(root, "slashs", data.slashs, &CatalogueParser::ReadSlashSound);
        ReadList(root, "avatars", data.avatars, &CatalogueParser::ReadAvatar);
        ReadList(root, "nodesSkin", data.nodesSkin, &CatalogueParser::ReadNodeSkin);
        // Runs after the ReadList calls because they fill lists_ with the expected names.
        for (const auto& [field, value] : root.items()) {
            if (!lists_.count(field))
                errors_.push_back("unknown list \"" + field + "\"");
        }
    }

private:
    // A pointer to the kind's Read method, which lets one ReadList serve every record type. The
    // method returns false to drop the entry for a reason the reader itself does not know.
    template <class Record>
    using ReadEntry = bool (CatalogueParser::*)(EntryReader&, Record&);

    template <class Record>
    void ReadList(const json& root, std::string_view list, std::vector<Record>& out, ReadEntry<Record> read) {
        lists_.emplace(list);
        auto it = root.find(list);
        if (it == root.end()) {
            errors_.push_back("the list \"" + std::string(list) + "\" is missing");
            return;
        }
        if (!it->is_array()) {
            errors_.push_back("\"" + std::string(list) + "\" must be a list");
            return;
        }
        for (size_t i = 0; i < it->size(); ++i) {
            const json& entry = (*it)[i];
            // The index is the position in the file. After an entry is left out, it no longer
            // matches the position in the resulting vector: if quests[1] is dropped, quests[2]
            // ends up at index 1.
            const std::string name = std::string(list) + "[" + std::to_string(i) + "]";
            if (!entry.is_object()) {
                errors_.push_back(name + ": must be an object; entry left out");
                continue;
            }
            EntryReader reader(entry, name, errors_);
            // A new record for each entry, so optional fields start from the type's defaults and
            // not from the previous entry's values.
            Record record;
            // The read must come before IsValid, which only has meaning once the fields were asked
            // for.
            const bool kept = (this->*read)(reader, record) && reader.IsValid();
            // Done for dropped entries too: a misspelt required field then shows up both as
            // missing and as unknown, which points to the typo.
            reader.ReportUnknownFields();
            if (kept)
                out.push_back(std::move(record));
        }
    }

    // Goes on after a bad id or title so that one run reports as many problems as it can. Nested
    // objects get their own readers, whose validity the outer reader does not see.
    bool ReadSong(EntryReader& r, SongItemInfo& song) {
        r.Require("id", song.id);
        r.Require("title", song.title);
        r.Optional("isRemoveSong", song.isRemoveSong);
        r.Optional("isNewSong", song.isNewSong);
        r.Optional("scaleSpeed", song.scaleSpeed);
        r.OptionalEnum("genal", song.genal);
        r.Optional("pointPopular", song.pointPopular);
        if (const json* unlock = r.Object("infoUnlock", false)) {
            // Asks for optional fields only, so nothing in infoUnlock can drop the song and the
            // reader's validity need not be checked.
            EntryReader u(*unlock, r.GetName() + ".infoUnlock", errors_);
            u.OptionalEnum("type", song.infoUnlock.type);
            u.Optional("price", song.infoUnlock.price);
            u.ReportUnknownFields();
        }
        const json* info = r.Object("songInfo", true);
        if (!info)
            return false;
        EntryReader s(*info, r.GetName() + ".songInfo", errors_);
        Song& chart = song.songInfo;
        std::string chartPath;
        s.Optional("folder", chart.folder);
        s.Require("fileName", chart.fileName);
        s.Optional("size", chart.fileSize);
        s.Optional("sha256", chart.fileSha256);
        s.Require("chart", chartPath);
        s.OptionalEnum("ModeDifficult", chart.ModeDifficult);
        s.Optional("spaceFastNode", chart.spaceFastNode);
        s.Optional("spaceAverageNode", chart.spaceAverageNode);
        s.ReportUnknownFields();
        // Must be passed on by hand, since a missing fileName or chart marks only the nested
        // reader invalid. Leaving here also avoids fetching a chart with no usable path.
        if (!s.IsValid())
            return false;
        // A malformed digest costs the song its digest, not its place in the list. An absent one
        // is empty and passes without a message.
        if (!chart.fileSha256.empty() && !IsSha256Hex(chart.fileSha256)) {
            s.Error("sha256 \"" + chart.fileSha256 + "\" is not 64 lower-case hex digits; left out");
            chart.fileSha256.clear();
        }
        // Must come before readChart_, whose contract says that the path was already checked.
        if (!IsSafeRelativePath(chartPath)) {
            s.Error("chart path \"" + chartPath + "\" leaves the content folder; entry left out");
            return false;
        }
        std::string error;
        std::optional<std::string> text = readChart_(chartPath, error);
        if (!text) {
            s.Error("chart \"" + chartPath + "\": " + error + "; entry left out");
            return false;
        }
        // The song holds the whole chart text, not its path, so the chart file is not needed again
        // after loading.
        chart.txtAssetSignNode = std::move(*text);
        return true;
    }

    // Returning true does not mean that the fields were good; ReadList still asks the reader. This
    // holds for the methods below as well.
    bool ReadDailyReward(EntryReader& r, ItemLoginRewardInfo& entry) {
        r.Require("id", entry.id);
        r.RequireEnum("day", entry.day);
        r.Optional("number", entry.number);
        r.Optional("icon", entry.icon);
        r.Optional("haveItem", entry.haveItem);
        return true;
    }

    bool ReadGift(EntryReader& r, GiftSpinInfo& gift) {
        r.Require("nameGift", gift.nameGift);
        r.Optional("icon", gift.icon);
        r.Optional("rewardCoin", gift.rewardCoin);
        r.Optional("rewardLife", gift.rewardLife);
        // Both bounds are required, but their values are not compared here. Whether the windows
        // tile 0..99 is a matter for the SpinWindows rule.
        r.Require("startRate", gift.startRate);
        r.Require("endRate", gift.endRate);
        r.Optional("nameType", gift.nameType);
        return true;
    }

    bool ReadQuest(EntryReader& r, QuestInfo& quest) {
        r.Require("title", quest.title);
        r.Require("id", quest.id);
        r.RequireEnum("Type", quest.Type);
        r.Require("ActionCount", quest.ActionCount);
        r.Optional("GoldReward", quest.GoldReward);
        r.Optional("icon", quest.icon);
        r.Optional("idItem", quest.idItem);
        return true;
    }

    // The fields shared by the equipment kinds. The key is not asked for, so a "key" written in
    // the file is reported as unknown and the constructor's key stands.
    static void ReadShopItem(EntryReader& r, ShopItemInfo& item) {
        r.Require("title", item.title);
        r.Require("id", item.id);
        r.Optional("price", item.price);
        r.Optional("icon", item.icon);
    }

    bool ReadFingerTrail(EntryReader& r, FingerTrailShopInfo& item) {
        ReadShopItem(r, item);
        r.Optional("prefab", item.prefab);
        r.Optional("fxTrail", item.fxTrail);
        return true;
    }

    bool ReadTheme(EntryReader& r, ThemeInfo& item) {
        ReadShopItem(r, item);
        r.Optional("prefabTheme", item.prefabTheme);
        return true;
    }

    bool ReadSlashSound(EntryReader& r, SlashSoundInfo& item) {
        ReadShopItem(r, item);
        r.Optional("clip", item.clip);
        // When absent, the name stays "originalcut", the default of SlashSoundInfo.
        r.Optional("nameClip", item.nameClip);
        return true;
    }

    bool ReadAvatar(EntryReader& r, AvatarItemInfo& item) {
        ReadShopItem(r, item);
        return true;
    }

    bool ReadNodeSkin(EntryReader& r, NodeItemInfo& item) {
        ReadShopItem(r, item);
        r.Optional("SprNodeAll", item.SprNodeAll);
        r.Optional("SprNodeRight", item.SprNodeRight);
        r.Optional("SprNodeUpRight", item.SprNodeUpRight);
        r.Optional("FxHorizontal", item.FxHorizontal);
        r.Optional("FxVertical", item.FxVertical);
        r.Optional("FxCrossUpLeft", item.FxCrossUpLeft);
        r.Optional("FxCrossUpRight", item.FxCrossUpRight);
        return true;
    }

    const ChartReader& readChart_;
    std::vector<std::string>& errors_;
    std::set<std::string, std::less<>> lists_;
};

// The whole file, or nullopt with the reason.
std::optional<std::string> ReadTextFile(const std::filesystem::path& path, std::string& error) {
    // The error_code overloads report failures through `code` instead of throwing, so a file
    // problem becomes an ordinary error line.
    std::error_code code;
    if (!std::filesystem::is_regular_file(path, code)) {
        error = "no such file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    // `code` is tested first because file_size returns the largest possible value on failure,
    // which would otherwise be reported as a file that is too large.
    if (code || size > kMaxFileBytes) {
        error = code ? code.message() : "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file gives an empty string, not nullopt. As a catalogue it then fails to parse; as
    // a chart it is accepted here and left to the SongWithoutChart rule.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CatalogueLoadResult ParseCatalogue(std::string_view jsonText, const ChartReader& readChart) {
    CatalogueLoadResult result;
    // Allocated before parsing so that the early return below also hands back a non-null, empty
    // catalogue.
    result.data = std::make_shared<GameDataScriptable>();
    json root;
    try {
        root = json::parse(jsonText);
    } catch (const json::exception& error) {
        // A syntax error, and also a number too large for a double (out_of_range), end the reading.
        result.errors.push_back(std::string("not valid JSON: ") + error.what());
        // Leaves before CheckCatalogue, so a syntax error is not followed by violations about
        // lists that were never read.
        return result;
    }
    CatalogueParser(readChart, result.errors).Parse(root, *result.data);
    // Sees only the kept entries, so one reading error can also cause a violation: if every song
    // is left out, NoSongs follows.
    result.violations = CheckCatalogue(*result.data);
    return result;
}

CatalogueLoadResult LoadCatalogue(const std::filesystem::path& contentFolder) {
    const std::filesystem::path file = contentFolder / kCatalogueFileName;
    std::string error;
    std::optional<std::string> text = ReadTextFile(file, error);
    CatalogueLoadResult result;
    if (!text) {
        result.data = std::make_shared<GameDataScriptable>();
        result.errors.push_back(error);
    } else {
        // The lambda holds contentFolder by reference, which is fine because ParseCatalogue uses
        // it only during this call. Charts go through ReadTextFile and so share the catalogue's
        // size limit.
        result =
            ParseCatalogue(*text, [&contentFolder](const std::string& relativePath, std::string& chartError) {
                return ReadTextFile(contentFolder / relativePath, chartError);
            });
    }

    for (const std::string& line : result.errors)
        engine::Log::Error("Catalogue " + file.string() + ": " + line);
    for (const CatalogueViolation& violation : result.violations)
        engine::Log::Error("Catalogue " + file.string() + ": " + std::string(GetName(violation.rule)) + ": " +
                           violation.message);
    const GameDataScriptable& data = *result.data;
    // Counts what was kept, not what the file lists; a total lower than expected is explained by
    // the error lines above.
    engine::Log::Info("Catalogue: " + std::to_string(data.ListSong.size()) + " songs, " +
                      std::to_string(data.fingerTrails.size() + data.themes.size() + data.slashs.size() +
                                     data.avatars.size() + data.nodesSkin.size()) +
                      " items, " + std::to_string(data.quests.size()) + " quests, " +
                      std::to_string(data.itemsLogin.size()) + " daily rewards, " +
                      std::to_string(data.gifts.size()) + " spin gifts; " +
                      std::to_string(result.errors.size()) + " reading errors, " +
                      std::to_string(result.violations.size()) + " rule violations");
    return result;
}

/*
 * Copies cash, lives and equipment into a snapshot, and reports the difference between two of them
 * as JSON or as plain lines. A snapshot doesn't follow later changes, so one is taken before the
 * operation and one after. Both reports get their unlocked and equipped items from Change, so they
 * can't disagree about them.
 */
#include "app/rewards/EconomySnapshot.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PrefsKey.h"
#include "engine/prefs/PlayerPrefs.h"
#include "library/catalogue/DataManager.h"
#include "play/Health.h"

namespace app {

EconomySnapshot TakeEconomySnapshot(const DataManager& data) {
    EconomySnapshot snapshot;
    snapshot.cash = engine::PlayerPrefs::GetInt(PrefsKey::PLAYER_GOLD, 0);
    // With no session, or a session without PlayerLive, lives stays 0.
    if (const GameManager* session = GameManager::GetInstance(); session && session->PlayerLive)
        snapshot.lives = session->PlayerLive->GetLive();
    for (const EquipItemInfo* item : data.GetEquipments()) {
        if (item->IsUnlock())
            snapshot.owned[item->id] = item->title;
        // emplace keeps the first entry, so if two worn items share a key, the earlier one in the
        // list is reported.
        if (item->IsEquip())
            snapshot.worn.emplace(item->key, item->title);
    }
    return snapshot;
}

namespace {

// Walks only what `after` holds: an item no longer owned, or a kind with nothing worn any more, is
// not listed.
nlohmann::ordered_json Change(const EconomySnapshot& before, const EconomySnapshot& after,
                              const std::string& operation, const ChangeDetails& details, const std::string& message) {
    nlohmann::ordered_json out;
    out["operation"] = operation;
    out["cash"] = {{"before", before.cash}, {"after", after.cash}};
    out["lives"] = {{"before", before.lives}, {"after", after.lives}};
    // Set up front so that no unlocks show as [] and not as a missing key.
    out["unlocked"] = nlohmann::ordered_json::array();
    for (const auto& [id, title] : after.owned)
        if (!before.owned.contains(id))
            out["unlocked"].push_back({{"id", id}, {"title", title}});
    out["equipped"] = nlohmann::ordered_json::object();
    for (const auto& [kind, title] : after.worn) {
        auto was = before.worn.find(kind);
        if (was == before.worn.end() || was->second != title)
            out["equipped"][kind] = title;
    }
    // Written after the fixed fields, so a detail named "cash" would replace the cash entry.
    for (const auto& [name, value] : details) out[name] = value;
    if (!message.empty())
        out["message"] = message;
    return out;
}

}  // namespace

std::string DescribeChangeJson(const EconomySnapshot& before, const EconomySnapshot& after,
                               const std::string& operation, const ChangeDetails& details,
                               const std::string& message) {
    return Change(before, after, operation, details, message).dump();
}

std::string DescribeChangeText(const EconomySnapshot& before, const EconomySnapshot& after,
                               const ChangeDetails& details, const std::string& message) {
    // The operation name is left empty because the text doesn't print it.
    const nlohmann::ordered_json change = Change(before, after, "", details, message);
    std::string text = "cash      " + std::to_string(before.cash) + " -> " + std::to_string(after.cash) + "\n";
    text += "lives     " + std::to_string(before.lives) + " -> " + std::to_string(after.lives) + "\n";
    for (const auto& item : change["unlocked"])
        text += "unlocked  " + item["title"].get<std::string>() + " (" + std::to_string(item["id"].get<int>()) + ")\n";
    for (const auto& [kind, title] : change["equipped"].items())
        text += "equipped  " + title.get<std::string>() + " (" + kind + ")\n";
    for (const auto& [name, value] : details) {
        std::string label = name;
        // Pads to 10 columns like the fixed labels, or to one space past a longer name: "prize"
        // becomes 10 wide, a 12-letter name 13.
        label.resize(std::max<size_t>(label.size() + 1, 10), ' ');
        text += label + value + "\n";
    }
    if (!message.empty())
        text += "message   " + message + "\n";
    return text;
}

}  // namespace app

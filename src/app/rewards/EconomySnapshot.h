#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class DataManager;

// What a player owns at one moment, to show what an operation changed: cash, lives, the owned and
// the worn equipment.
namespace app {

struct EconomySnapshot {
    int32_t cash = 0;
    int32_t lives = 0;
    std::map<int32_t, std::string> owned;      // item id → title
    std::map<std::string, std::string> worn;   // kind key → title of the item worn
};

EconomySnapshot TakeEconomySnapshot(const DataManager& data);

// Facts of the operation besides the change (the spin's prize), as name and text.
using ChangeDetails = std::vector<std::pair<std::string, std::string>>;

// The change from `before` to `after` as one JSON object: "cash" and "lives" as {"before", "after"},
// "unlocked" (items owned now and not before, [{"id", "title"}]), "equipped" (kinds whose worn item
// changed, {"kind": "title"}), the details, and "message" (what the dialog says, when it says
// something).
std::string DescribeChangeJson(const EconomySnapshot& before, const EconomySnapshot& after,
                               const std::string& operation, const ChangeDetails& details,
                               const std::string& message);
// The same as plain lines.
std::string DescribeChangeText(const EconomySnapshot& before, const EconomySnapshot& after,
                               const ChangeDetails& details, const std::string& message);

}  // namespace app

#pragma once
#include "app/autoplay/VersusRun.h"

#include <nlohmann/json.hpp>

// The JSON of the versus commands: one side of a match, and the cash and lives around a run.
namespace app {

inline nlohmann::ordered_json SideJson(const PlayerPvPInfo& side) {
    return {{"name", side.name},
            {"points", side.point},
            {"maxCombo", side.maxCombo},
            {"perfect", side.perfectCount},
            {"great", side.greatCount},
            {"miss", side.missCount},
            {"isWin", side.isWin},
            {"gold", side.gold}};
}

inline void AddWallets(nlohmann::ordered_json& out, const VersusWallet& before, const VersusWallet& after) {
    out["cashBefore"] = before.cash;
    out["cashAfter"] = after.cash;
    out["cashChange"] = after.cash - before.cash;
    out["livesBefore"] = before.lives;
    out["livesAfter"] = after.lives;
}

}  // namespace app

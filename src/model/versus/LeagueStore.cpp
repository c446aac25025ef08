/*
 * Converts a league to compact JSON text and rebuilds it only when every value passes its check.
 * Reading runs through small typed accessors that throw with the member's name, and one catch in
 * LeagueFromJson turns those exceptions, and the JSON library's own, into nullopt and a message.
 * The counters are read before the entrants because the player's slot is needed to check each
 * entrant. The member names in the writer and the reader must stay the same, or stored leagues
 * stop loading.
 */
#include "versus/LeagueStore.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace versus {
namespace {

using Json = nlohmann::json;

// A member of `object` that must be of the given kind; throws with its name otherwise.
const Json& Member(const Json& object, const char* name) {
    // find is used instead of operator[], which on a const object has undefined behaviour for a
    // missing key. The callers have made sure that `object` is a JSON object.
    auto found = object.find(name);
    if (found == object.end())
        throw std::runtime_error(std::string("no member \"") + name + "\"");
    return *found;
}

// Reads an integer and checks it against inclusive bounds. The test is made in 64 bits, before
// narrowing, so a number too large for int32_t is refused rather than wrapped; `high` must itself
// fit in int32_t for the final cast to keep the value.
int32_t IntIn(const Json& object, const char* name, int64_t low, int64_t high) {
    const Json& value = Member(object, name);
    // True for signed and unsigned integers, but not for 3.0, true or "3", which get<int64_t>()
    // could otherwise convert silently or reject with a less helpful message.
    if (!value.is_number_integer())
        throw std::runtime_error(std::string("\"") + name + "\" is not an integer");
    const int64_t number = value.get<int64_t>();
    if (number < low || number > high)
        throw std::runtime_error(std::string("\"") + name + "\" is out of range");
    return static_cast<int32_t>(number);
}

bool BoolOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_boolean())
        throw std::runtime_error(std::string("\"") + name + "\" is not true or false");
    return value.get<bool>();
}

std::string StringOf(const Json& object, const char* name) {
    const Json& value = Member(object, name);
    if (!value.is_string())
        throw std::runtime_error(std::string("\"") + name + "\" is not a string");
    return value.get<std::string>();
}

}  // namespace

std::string LeagueToJson(const ChampionLeague& league) {
    Json champions = Json::array();
    // Each inner pair starts with a string, so the library builds an object from the braces and
    // not an array. Entrants are written in vector order, which the reader later requires to be
    // slot order.
    for (const ChampionInfo& champ : league.champions)
        champions.push_back({{"idSlot", champ.idSlot},
                             {"idPairMatch", champ.idPairMatch},
                             {"name", champ.Name},
                             {"isPlaying", champ.isPlaying},
                             {"isMainPlayer", champ.isMainPlayer},
                             {"icon", champ.icon},
                             {"winStreak", champ.winStreak}});
    const Json out = {{"isProcessing", league.IsProcessing}, {"bet", league.bet},
                      {"idSlotPlayer", league.idSlotPlayer}, {"roundCount", league.roundCount},
                      {"champions", std::move(champions)}};
    // An indent of -1 keeps the text on one line. The replace handler puts U+FFFD in place of
    // invalid UTF-8 in a name or icon, where the default handler would throw and the league could
    // not be stored.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The league is built in a local and returned only after the last check, so a caller never
// receives half a bracket. `error` is written on failure only and keeps its former content on
// success.
std::optional<ChampionLeague> LeagueFromJson(std::string_view text, std::string& error) {
    try {
        const Json in = Json::parse(text);
        if (!in.is_object())
            throw std::runtime_error("not an object");
        constexpr int64_t kMaxInt = std::numeric_limits<int32_t>::max();
        ChampionLeague league;
        league.IsProcessing = BoolOf(in, "isProcessing");
        league.bet = IntIn(in, "bet", 0, kMaxInt);
        league.idSlotPlayer = IntIn(in, "idSlotPlayer", 0, ChampionLeague::totalChamp - 1);
        league.roundCount = IntIn(in, "roundCount", 0, ChampionLeague::kRounds);
        const Json& champions = Member(in, "champions");
        if (!champions.is_array() || champions.size() != ChampionLeague::totalChamp)
            throw std::runtime_error("\"champions\" is not a list of eight entrants");
        for (const Json& entry : champions) {
            if (!entry.is_object())
                throw std::runtime_error("an entrant is not an object");
            ChampionInfo champ;
            champ.idSlot = IntIn(entry, "idSlot", 0, ChampionLeague::totalChamp - 1);
            // Two entrants share a pair, so eight entrants give pair numbers 0 to 3.
            champ.idPairMatch = IntIn(entry, "idPairMatch", 0, ChampionLeague::totalChamp / 2 - 1);
            champ.Name = StringOf(entry, "name");
            champ.isPlaying = BoolOf(entry, "isPlaying");
            champ.isMainPlayer = BoolOf(entry, "isMainPlayer");
            champ.icon = StringOf(entry, "icon");
            champ.winStreak = IntIn(entry, "winStreak", 0, ChampionLeague::kRounds);
            // The vector's size before the push is the slot expected next, so this one test
            // catches swapped, repeated and skipped slots.
            if (champ.idSlot != static_cast<int32_t>(league.champions.size()))
                throw std::runtime_error("the entrants are not in slot order");
            // Checked both ways: with idSlotPlayer 3, entrant 3 must carry the flag and the other
            // seven must not.
            if (champ.isMainPlayer != (champ.idSlot == league.idSlotPlayer))
                throw std::runtime_error("the player's entrant is not in the player's slot");
            league.champions.push_back(std::move(champ));
        }
        return league;
    } catch (const std::exception& failure) {
        error = failure.what();
        return std::nullopt;
    }
}

}  // namespace versus

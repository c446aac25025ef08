/*
 * Converts the play history to and from JSON, keeps it short as plays are added, and picks or
 * averages records from it. One member list drives both directions of the conversion, so they
 * agree on names and fields. The functions that change the history edit the caller's vector and
 * report whether it changed; the queries return copies. Order in the list matters, since new plays
 * go to the end and later means more recent.
 */
#include "core/SongExperienceData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

using Json = nlohmann::ordered_json;  // members in insertion order, as stored

// Every member, in stored order; writing and reading both walk this list.
struct Member {
    const char* name;
    int32_t SongExperienceData::*field;
};
// The names are part of the stored form: renaming or adding one makes existing histories fail to
// load, because the reader requires each member listed here.
constexpr Member kMembers[] = {
    {"idSong", &SongExperienceData::idSong},         {"level", &SongExperienceData::level},
    {"totalNode", &SongExperienceData::totalNode},   {"countMaxCombo", &SongExperienceData::countMaxCombo},
    {"countMiss", &SongExperienceData::countMiss},   {"countPerfect", &SongExperienceData::countPerfect},
    {"countGreat", &SongExperienceData::countGreat}, {"timeLine", &SongExperienceData::timeLine},
};

bool IsInt32(const Json& value) {
    // Unsigned values are checked first because is_number_integer also accepts them, and reading a
    // huge one as int64 could wrap: 18446744073709551615 would become -1 and pass.
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= uint64_t{std::numeric_limits<int32_t>::max()};
    if (!value.is_number_integer())
        return false;
    const auto v = value.get<int64_t>();
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// `songs` must not be empty, as its size is the divisor. The sum is 64-bit so that adding many
// int32 counts does not overflow. Counts 2 and 3 average 2.5 and give 2; 3 and 4 average 3.5 and
// give 4.
int32_t Average(std::span<const SongExperienceData> songs, int32_t SongExperienceData::*field) {
    int64_t sum = 0;
    for (const SongExperienceData& song : songs) sum += song.*field;
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<int32_t>(std::nearbyint(static_cast<float>(sum) / static_cast<float>(songs.size())));
}

}  // namespace

std::string SongExperiencesToJson(std::span<const SongExperienceData> songs) {
    Json list = Json::array();
    for (const SongExperienceData& song : songs) {
        Json object = Json::object();
        for (const Member& m : kMembers) object[m.name] = song.*m.field;
        list.push_back(std::move(object));
    }
    return list.dump();
}

std::optional<std::vector<SongExperienceData>> SongExperiencesFromJson(std::string_view text,
                                                                       std::string* error) {
    // `error` may be null when the caller does not want the reason; on success it is left
    // untouched.
    auto fail = [error](std::string reason) -> std::optional<std::vector<SongExperienceData>> {
        if (error)
            *error = std::move(reason);
        return std::nullopt;
    };
    // With exceptions off, malformed text yields a discarded value, which is tested next.
    const Json list = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (list.is_discarded())
        return fail("not JSON");
    if (!list.is_array())
        return fail("not a list of records");
    std::vector<SongExperienceData> songs;
    songs.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& object = list[i];
        if (!object.is_object())
            return fail("record " + std::to_string(i) + " is not an object");
        SongExperienceData song;
        for (const Member& m : kMembers) {
            const auto it = object.find(m.name);
            // One missing or unfit member rejects the whole history, not just its record; a value
            // written as 1.0 is a float and is refused too.
            if (it == object.end() || !IsInt32(*it))
                return fail("record " + std::to_string(i) + " has no 32-bit integer '" + m.name + "'");
            song.*m.field = it->get<int32_t>();
        }
        songs.push_back(song);
    }
    return songs;
}

bool AddOrReplaceSongExperience(std::vector<SongExperienceData>& songs, const SongExperienceData& record) {
    auto best = songs.end();
    auto zero = songs.end();
    for (auto it = songs.begin(); it != songs.end(); ++it) {
        if (it->idSong != record.idSong)
            continue;
        // A zero-combo record is noted only when the new play is also zero-combo. For one song
        // with combos 50, 0, 80, a new play of 60 removes the 80 and leaves 50, 0, 60; a new play
        // of 0 removes both the 80 and the old 0.
        if (it->countMaxCombo <= 0) {
            if (record.countMaxCombo <= 0 && zero == songs.end())
                zero = it;
        } else if (best == songs.end() || it->countMaxCombo > best->countMaxCombo) {
            best = it;
        }
    }
    // The record replacing an equal one at the end, alone, leaves the list as it is.
    const auto replaced = best != songs.end() ? best : zero;
    // The first comparison holds when exactly one record would be removed. It also guards the
    // rest: with nothing found, possibly in an empty list, end() - 1 is not evaluated or
    // dereferenced.
    if ((best == songs.end()) != (zero == songs.end()) && replaced == songs.end() - 1 && *replaced == record)
        return false;
    // Erased back to front, so the other iterator stays valid.
    for (auto it : {std::max(best, zero), std::min(best, zero)})
        if (it != songs.end())
            songs.erase(it);
    songs.push_back(record);
    return true;
}

bool KeepOneZeroComboPlayPerSong(std::vector<SongExperienceData>& songs) {
    std::unordered_set<int32_t> seen;
    std::vector<SongExperienceData> kept;
    kept.reserve(songs.size());
    // Walking from the end makes the first zero-combo play met for a song its latest. The set is
    // consulted only for those plays, so records with a combo pass through freely.
    for (auto it = songs.rbegin(); it != songs.rend(); ++it)
        if (it->countMaxCombo > 0 || seen.insert(it->idSong).second)
            kept.push_back(*it);
    if (kept.size() == songs.size())
        return false;
    // `kept` was filled back to front, so it is copied in reverse to restore the stored order.
    songs.assign(kept.rbegin(), kept.rend());
    return true;
}

std::optional<SongExperienceData> GetHighestExperienceByID(std::span<const SongExperienceData> songs,
                                                           int32_t id) {
    const SongExperienceData* best = nullptr;
    // The strict comparison keeps the earlier of two equals; the null test lets a play of combo 0
    // be chosen when it is the first found.
    for (const SongExperienceData& song : songs)
        if (song.idSong == id && (best == nullptr || song.countMaxCombo > best->countMaxCombo))
            best = &song;
    if (best == nullptr)
        return std::nullopt;
    return *best;
}

std::optional<SongExperienceData> GetAvegerInList(std::span<const SongExperienceData> songs) {
    if (songs.empty())
        return std::nullopt;
    SongExperienceData average;
    average.idSong = SongExperienceData::kAverageId;
    average.level = songs.front().level;
    // Each count is rounded by itself, so the averages need not add up exactly. timeLine is not
    // averaged and stays 0.
    for (auto field :
         {&SongExperienceData::totalNode, &SongExperienceData::countMiss, &SongExperienceData::countGreat,
          &SongExperienceData::countPerfect, &SongExperienceData::countMaxCombo})
        average.*field = Average(songs, field);
    return average;
}

std::optional<SongExperienceData> GetAvegerExperienceMode(std::span<const SongExperienceData> songs,
                                                          int32_t level) {
    std::vector<SongExperienceData> ofLevel;
    for (const SongExperienceData& song : songs)
        if (song.level == level)
            ofLevel.push_back(song);
    // An empty selection becomes nullopt there, and the first record's level is the one asked for.
    return GetAvegerInList(ofLevel);
}

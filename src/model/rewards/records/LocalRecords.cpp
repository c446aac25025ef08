/*
 * Turns the best points stored for each catalogue song into a sorted table with a 64-bit total,
 * leaving out songs whose best is 0 or less, and fills the opponent names through a callback that
 * must be installed before the table is read.
 */
#include "rewards/records/LocalRecords.h"

#include <algorithm>

#include "core/SongAchievement.h"

namespace records {

namespace {
OpponentLookup& Lookup() {
    static OpponentLookup lookup;
    return lookup;
}

// The song list drops the four-character tail of a title (".mp3").
std::string ShownTitle(const std::string& title) {
    // A title of four bytes or fewer stays whole, so the cut never empties it.
    return title.size() > 4 ? title.substr(0, title.size() - 4) : title;
}
}  // namespace

void SetOpponentLookup(OpponentLookup lookup) {
    Lookup() = std::move(lookup);
}

Table ReadTable(std::span<const SongItemInfo> songs) {
    Table table;
    for (const SongItemInfo& song : songs) {
        const SongAchievement achievement(song.id);
        const int32_t best = achievement.GetBestPoint();
        if (best <= 0)
            continue;
        Row row{song.id, ShownTitle(song.title), best, achievement.GetNumStar(), {}};
        if (Lookup())
            row.opponent = Lookup()(song.id);
        table.total += best;
        table.rows.push_back(std::move(row));
    }
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [](const Row& a, const Row& b) { return a.bestPoint > b.bestPoint; });
    return table;
}

}  // namespace records

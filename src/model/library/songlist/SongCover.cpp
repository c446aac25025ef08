/*
 * Derives a small recipe from a song's genre, title and chart, and carries it in a sprite name.
 * GetCoverRecipe gathers the chart's frames for MakeCoverRecipe, which hashes the title and
 * estimates the tempo. GetCoverSpriteName writes the format that ParseCoverSpriteName reads, so a
 * change to it must be made in both.
 */
#include "library/songlist/SongCover.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "chart/song/SongNodeData.h"
#include "library/catalogue/SongItemInfo.h"

namespace {

constexpr int32_t kSlowestTempo = 60;
constexpr int32_t kFastestTempo = 200;
constexpr int32_t kTempoWithoutChart = 100;
constexpr double kFramesPerMinute = 30.0 * 60.0;  // analysis frames

// Unsigned overflow wraps, as the hash needs. Read as plain char, a non-ASCII byte could be
// negative and disturb the upper bits.
uint32_t HashTitle(std::string_view title) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : title) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

}  // namespace

SongCoverRecipe MakeCoverRecipe(MusicGenal genre, std::string_view title, std::span<const int32_t> chartFrames) {
    SongCoverRecipe recipe{.genre = genre, .seed = HashTitle(title), .tempo = kTempoWithoutChart};
    std::vector<int32_t> gaps;
    // Repeated or backward frames are skipped, so each gap is at least 1 and the division below is
    // defined.
    for (size_t i = 1; i < chartFrames.size(); ++i)
        if (chartFrames[i] > chartFrames[i - 1])
            gaps.push_back(chartFrames[i] - chartFrames[i - 1]);
    if (gaps.empty())
        return recipe;
    // The middle gap is not swayed by a few long rests. Frames 0, 8, 16, 24, 54 give gaps 8, 8, 8,
    // 30; the middle one is 8, so 1800 / 8 = 225, halved to 112.5 and rounded to 113.
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    double tempo = kFramesPerMinute / gaps[gaps.size() / 2];
    // A chart may mark every half beat or every other beat: fold into the range a tempo reads in.
    while (tempo > kFastestTempo) tempo /= 2.0;
    while (tempo < kSlowestTempo) tempo *= 2.0;
    recipe.tempo = std::clamp(static_cast<int32_t>(tempo + 0.5), kSlowestTempo, kFastestTempo);
    return recipe;
}

SongCoverRecipe GetCoverRecipe(const SongItemInfo& song) {
    std::vector<int32_t> frames;
    if (song.songInfo.txtAssetSignNode) {
        const SongNodeData chart(*song.songInfo.txtAssetSignNode);
        for (int32_t i = 0; i < chart.GetListNodeCount(); ++i) frames.push_back(chart.GetNode(i));
    }
    return MakeCoverRecipe(song.genal, song.title, frames);
}

std::string GetCoverSpriteName(const SongCoverRecipe& recipe) {
    char text[48];
    std::snprintf(text, sizeof text, "%d-%d-%08x", static_cast<int>(recipe.genre), static_cast<int>(recipe.tempo),
                  static_cast<unsigned>(recipe.seed));
    return std::string(kCoverSpritePrefix) + text;
}

std::optional<SongCoverRecipe> ParseCoverSpriteName(std::string_view name) {
    if (!name.starts_with(kCoverSpritePrefix))
        return std::nullopt;
    name.remove_prefix(kCoverSpritePrefix.size());
    const auto readNumber = [&name](auto& value, int base) {
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value, base);
        if (error != std::errc() || end == name.data())
            return false;
        name.remove_prefix(static_cast<size_t>(end - name.data()));
        return true;
    };
    int genre = 0, tempo = 0;
    uint32_t seed = 0;
    // The dash is consumed on its own, or readNumber would take "-128" as a negative tempo.
    const auto dash = [&name] {
        if (name.empty() || name.front() != '-')
            return false;
        name.remove_prefix(1);
        return true;
    };
    if (!readNumber(genre, 10) || !dash() || !readNumber(tempo, 10) || !dash() || !readNumber(seed, 16) ||
        !name.empty())
        return std::nullopt;
    // from_chars accepts a minus sign, hence the check for a negative genre. A genre numbered
    // above RnB needs this bound raised to parse back.
    if (genre < 0 || genre > static_cast<int>(MusicGenal::RnB) || tempo < kSlowestTempo || tempo > kFastestTempo)
        return std::nullopt;
    return SongCoverRecipe{.genre = static_cast<MusicGenal>(genre), .seed = seed, .tempo = tempo};
}

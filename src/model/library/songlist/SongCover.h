#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/GameTypes.h"

class SongItemInfo;

// What a song's cover picture is made from, so each song has its own and the same song always the
// same one: its genre (the palette and the motif), its title (a seed that places the motif) and its
// tempo (how tightly the rings and stripes are packed).
struct SongCoverRecipe {
    MusicGenal genre = MusicGenal::None;
    uint32_t seed = 0;   // from the title's bytes (FNV-1a)
    int32_t tempo = 0;   // beats per minute, 60 to 200

    bool operator==(const SongCoverRecipe&) const = default;
};

inline constexpr std::string_view kCoverSpritePrefix = "cover/";

// The recipe of a catalogue song: the tempo is read from its chart's frames (the typical gap between
// neighbouring frames, folded into 60 to 200 beats per minute); a song without a chart gets 100.
SongCoverRecipe GetCoverRecipe(const SongItemInfo& song);
SongCoverRecipe MakeCoverRecipe(MusicGenal genre, std::string_view title, std::span<const int32_t> chartFrames);

// The sprite name that carries a recipe ("cover/3-128-9f3a2c1d"), and the recipe back from a name; the
// sprite library paints the picture the first time a name is drawn.
std::string GetCoverSpriteName(const SongCoverRecipe& recipe);
std::optional<SongCoverRecipe> ParseCoverSpriteName(std::string_view name);

#pragma once
#include "engine/render/RenderBackend.h"
#include "library/songlist/SongCover.h"

#include <string_view>

// A song's cover, painted in code: a round record label in its genre's colours with its genre's
// motif, placed by its title's seed and packed by its tempo. The same recipe paints the same pixels.
namespace art::images {

inline constexpr int kCoverPixels = 128;

engine::RgbaImage PaintSongCover(const SongCoverRecipe& recipe, int size = kCoverPixels);
// The cover a sprite name carries (GetCoverSpriteName); an empty image for any other name.
engine::RgbaImage PaintSongCoverSprite(std::string_view name);

}  // namespace art::images

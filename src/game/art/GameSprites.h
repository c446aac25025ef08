#pragma once
#include "art/images/SpriteArt.h"

namespace engine {
class SpriteLibrary;
}

// Every sprite of the game, painted in code: the interface shapes and icons (art/SpriteNames.h),
// the particle textures, the node faces of every skin, the playfield and theme art (art/PlaySprites.h)
// and the catalogue's item icons and avatars, under the names the catalogue gives them.
namespace art {

// Paints them all (pure; about a few tens of milliseconds, see bench/art_sprites.cpp).
images::SpriteList PaintGameSprites();

// Paints them all into `library`. Returns how many the library took.
int RegisterGameSprites(engine::SpriteLibrary& library);
// Adds sprites painted before (PaintGameSprites, perhaps on another thread) to `library`.
int RegisterGameSprites(engine::SpriteLibrary& library, const images::SpriteList& painted);

}  // namespace art

/*
 * Paints the interface, icon, node and theme sprites into one list and adds them to a sprite
 * library.
 */
#include "art/GameSprites.h"

#include "art/images/Icons.h"
#include "art/images/NodeFaces.h"
#include "art/images/ThemeLooks.h"
#include "art/images/UiImages.h"
#include "engine/render/SpriteLibrary.h"

namespace art {

images::SpriteList PaintGameSprites() {
    images::SpriteList all;
    images::PaintUiSprites(all);
    images::PaintIcons(all);
    images::PaintNodeSprites(all);
    images::PaintThemeSprites(all);
    return all;
}

// Counts just the sprites that Add accepts. The pictures are painted anew on each call.
int RegisterGameSprites(engine::SpriteLibrary& library) {
    int added = 0;
    for (const images::SpriteArt& art : PaintGameSprites())
        added += library.Add(art.name, art.image, art.worldSize, art.blend) ? 1 : 0;
    return added;
}

}  // namespace art

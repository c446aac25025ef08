#pragma once
#include "art/images/SpriteArt.h"
#include "engine/math/Color.h"

#include <string>
#include <string_view>
#include <vector>

// The playfield themes: the colours the play scene is built in and the sky each one paints.
namespace art::images {

enum class SkyDecoration {
    Stars,    // a clear night: stars over a violet horizon
    Reef,     // under water: light shafts and rising bubbles
    Sun,      // a striped sunset disc over dunes
    Aurora,   // ribbons of light over mountains
    Skyline,  // a lit city in the rain
};

struct ThemeLook {
    std::string key;  // the catalogue's prefabTheme without "themes/"
    engine::Color skyTop;
    engine::Color skyHorizon;
    engine::Color floorFar;   // the floor at the horizon
    engine::Color floorNear;  // the floor under the goal
    engine::Color lane;       // floor grid and rails
    engine::Color goal;       // the goal cells
    engine::Color glow;       // the horizon glow
    SkyDecoration decoration;
};

const std::vector<ThemeLook>& GetThemeLooks();
// The look of the catalogue theme whose prefabTheme is `prefabTheme`; the first look for an unknown one.
const ThemeLook& FindThemeLook(std::string_view prefabTheme);

// Sprite names of a theme's art. The sky's lights and silhouette are wide pictures cut into
// `kBackdropTiles` columns, tile 0 on the left, so no drawn triangle is much larger than the screen.
inline constexpr int kBackdropTiles = 8;
std::string ThemeSkyName(const ThemeLook& look);                   // backdrop gradient, top to bottom
std::string ThemeDecorationName(const ThemeLook& look, int tile);  // additive lights of the sky
std::string ThemeSilhouetteName(const ThemeLook& look, int tile);  // dark shapes standing on the horizon
std::string ThemeShadowName(const ThemeLook& look);                // a node's light on the floor, additive

// Aspect of the decoration and silhouette sprites (width / height) and their pixel sizes.
inline constexpr int kDecorationWidth = 768;
inline constexpr int kDecorationHeight = 288;
inline constexpr int kSilhouetteWidth = 768;
inline constexpr int kSilhouetteHeight = 144;

engine::RgbaImage PaintSky(const ThemeLook& look);
engine::RgbaImage PaintDecoration(const ThemeLook& look);
engine::RgbaImage PaintSilhouette(const ThemeLook& look);
engine::RgbaImage PaintThemeShadow(const ThemeLook& look);
// Column `tile` of `tiles` equal columns of `image`.
engine::RgbaImage CutColumn(const engine::RgbaImage& image, int tile, int tiles);

// One theme's sprites (or every theme's). A tile's world size is its share of aspect × 1; the
// playfield scales them.
void PaintThemeSprites(const ThemeLook& look, SpriteList& out);
void PaintThemeSprites(SpriteList& out);

}  // namespace art::images

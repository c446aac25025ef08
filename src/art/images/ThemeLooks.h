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

// Sprite names of a theme's art.
std::string ThemeSkyName(const ThemeLook& look);         // backdrop gradient, top to bottom
std::string ThemeDecorationName(const ThemeLook& look);  // additive lights of the sky
std::string ThemeSilhouetteName(const ThemeLook& look);  // dark shapes standing on the horizon
std::string ThemeShadowName(const ThemeLook& look);      // a node's light on the floor, additive

// Aspect of the decoration and silhouette sprites (width / height) and their pixel sizes.
inline constexpr int kDecorationWidth = 1024;
inline constexpr int kDecorationHeight = 384;
inline constexpr int kSilhouetteWidth = 1024;
inline constexpr int kSilhouetteHeight = 192;

engine::RgbaImage PaintSky(const ThemeLook& look);
engine::RgbaImage PaintDecoration(const ThemeLook& look);
engine::RgbaImage PaintSilhouette(const ThemeLook& look);
engine::RgbaImage PaintThemeShadow(const ThemeLook& look);

// Every theme's sprites. World sizes are 1 × aspect; the playfield scales them.
void PaintThemeSprites(SpriteList& out);

}  // namespace art::images

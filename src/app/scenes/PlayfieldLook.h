#pragma once
#include "art/images/ThemeLooks.h"

namespace engine {
class Transform;
}

namespace app {

// The equipped theme's look (the first theme's without a catalogue or with nothing equipped).
const art::images::ThemeLook& GetEquippedThemeLook();

// Dresses the playfield in `look`: under `camera`, so it keeps its place on screen wherever the song's
// speed puts the camera, the backdrop (sky gradient, horizon glow, the theme's sky lights and
// silhouette), the floor grid and the nine goal cells at the goal line's depth; at the lanes' spawn
// points, a glow where their nodes appear; and the theme's marker (ThemeScript), whose shadow
// sprite nodes take.
void BuildPlayfieldLook(engine::Transform& camera, const art::images::ThemeLook& look);

}  // namespace app

#pragma once
#include "art/images/SpriteArt.h"

// The playfield's own pieces (art/PlaySprites.h): the goal cell, the floor line, the spawn glow and
// the "GO" banner, white so the theme tints them.
namespace art::images {

engine::RgbaImage PaintGoalCell();
engine::RgbaImage PaintFloorLine();
engine::RgbaImage PaintSpawnGlow();
engine::RgbaImage PaintGoText();

void PaintPlaySprites(SpriteList& out);

}  // namespace art::images

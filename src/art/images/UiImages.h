#pragma once
#include "art/images/SpriteArt.h"

// The interface's shapes and particle textures (the names of art/SpriteNames.h), white on clear so
// images and particles tint them.
namespace art::images {

// Sizes of the sliced shapes: the sprite's side and the border the slicing keeps (pixels).
inline constexpr int kPanelPixels = 96;
inline constexpr int kPanelBorderPixels = 32;  // a 28-pixel corner radius and a little room
inline constexpr int kButtonPixels = 96;
inline constexpr int kButtonBorderPixels = 47;  // the pill's half height

engine::RgbaImage PaintPanel(bool outline);
engine::RgbaImage PaintButton();
engine::RgbaImage PaintCircle(int size);
engine::RgbaImage PaintRing(int size, float width);  // width in drawing units (the disc spans -1..1)
engine::RgbaImage PaintGlow(int size);
engine::RgbaImage PaintGradientV(int height);
engine::RgbaImage PaintFxDot();
engine::RgbaImage PaintFxSpark();
engine::RgbaImage PaintFxStar();
engine::RgbaImage PaintFxRing();

// Every interface shape and particle texture, by its art::sprite name.
void PaintUiSprites(SpriteList& out);

}  // namespace art::images

#pragma once
#include "art/images/SpriteArt.h"

// The interface's shapes and particle textures (the names of art/SpriteNames.h), white on clear so
// images and particles tint them.
namespace art::images {

// Sizes of the sliced shapes (pixels): the widget builders slice both at art::sprite::
// kShapeBorderPixels, so the panel's corner radius fits inside that border and the button is a disc
// twice that across (a pill once its middle is stretched).
inline constexpr int kPanelPixels = 96;
inline constexpr int kButtonPixels = 64;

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

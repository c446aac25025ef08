#pragma once
#include "art/images/SpriteArt.h"

#include <string_view>

// The interface icons (art::sprite::kStar ... kAvatarFrame): white on clear, tinted where used.
namespace art::images {

inline constexpr int kIconPixels = 128;

// The icon of that sprite name; an empty image for a name that is not an icon.
engine::RgbaImage PaintIcon(std::string_view name, int size = kIconPixels);

void PaintIcons(SpriteList& out);

}  // namespace art::images

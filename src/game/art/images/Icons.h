#pragma once
#include "art/images/SpriteArt.h"

#include <string_view>

// The interface icons (art::sprite::kStar ... kAvatarFrame): white on clear, tinted where used.
namespace art::images {

inline constexpr int kIconPixels = 128;

// The icon of that sprite name; an empty image for a name that is not an icon.
engine::RgbaImage PaintIcon(std::string_view name, int size = kIconPixels);

// The icons whose place in the list of names is `first`, `first` + `step`, ... (painters split the
// work this way), or all of them.
void PaintIcons(SpriteList& out, int first, int step);
void PaintIcons(SpriteList& out);

}  // namespace art::images

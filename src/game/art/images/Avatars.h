#pragma once
#include "art/images/SpriteArt.h"

#include <string>
#include <vector>

// The avatars: round badges, each a simple geometric face or emblem on a coloured disc, named as
// the catalogue names them ("avatars/beat_fox").
namespace art::images {

inline constexpr int kAvatarPixels = 160;

// The avatars' keys in catalogue order ("captain_tempo", ...).
const std::vector<std::string>& GetAvatarKeys();
// The avatar of that key; the first avatar's look for an unknown key.
engine::RgbaImage PaintAvatar(const std::string& key, int size = kAvatarPixels);

void PaintAvatars(SpriteList& out);

}  // namespace art::images

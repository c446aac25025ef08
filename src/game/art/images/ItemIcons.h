#pragma once
#include "art/images/SpriteArt.h"

#include <string>
#include <vector>

// Full-colour icons of the catalogue's items and rewards, under the names the catalogue gives them:
// finger trails, themes, slash sounds and node skins ("icons/trail_moonbeam", "icons/skin_prism"),
// daily rewards, spin-wheel gifts and quests ("icons/daily_treasure", "icons/spin_jackpot").
namespace art::images {

inline constexpr int kItemIconPixels = 128;

// Every item icon name this painter knows.
const std::vector<std::string>& GetItemIconNames();
// The icon of that name; an empty image for a name it does not know.
engine::RgbaImage PaintItemIcon(const std::string& name, int size = kItemIconPixels);

void PaintItemIcons(SpriteList& out, int first, int step);

}  // namespace art::images

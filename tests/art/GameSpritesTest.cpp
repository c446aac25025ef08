// The painted sprites: every name the game asks for exists, the shapes sit where their users expect
// (clear corners for slicing, white for tinting), and contact sheets are written for looking at.
#include "app/ShippedCatalogue.h"
#include "art/GameSprites.h"
#include "art/SpriteNames.h"
#include "library/catalogue/GameDataScriptable.h"
#include "platform/video/PngFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

using art::images::SpriteArt;
using art::images::SpriteList;

// Paints the sprites once, on first use, and shares them between the tests. The map holds pointers
// into `all`, so that list must be declared first and never changed afterwards. When two sprites
// share a name the later one replaces the earlier, which leaves the map smaller than the list; the
// first test relies on that to find duplicates.
const std::map<std::string, const SpriteArt*>& Painted() {
    static const SpriteList all = art::PaintGameSprites();
    static const std::map<std::string, const SpriteArt*> byName = [] {
        std::map<std::string, const SpriteArt*> m;
        for (const SpriteArt& s : all) m[s.name] = &s;
        return m;
    }();
    return byName;
}

// Opacity at a point given as fractions of the width and height, so checks hold for any sprite
// size. The clamp keeps 1.0 inside: at a width of 64 it would give column 64, and becomes 63.
int Alpha(const engine::RgbaImage& image, float fx, float fy) {
    const int x = std::clamp(static_cast<int>(fx * image.width), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(fy * image.height), 0, image.height - 1);
    return image.At(x, y)[3];
}

// A sheet of `sprites` on a dark ground, each scaled to fit a `cell`-pixel square (box filtered).
engine::RgbaImage ContactSheet(const std::vector<const SpriteArt*>& sprites, int cell, int columns) {
    // Rounds up, so a partly filled last row is kept: 9 sprites in 8 columns give (9 + 7) / 8 = 2
    // rows. `columns` must be above zero.
    const int rows = static_cast<int>((sprites.size() + columns - 1) / columns);
    // At least one row, so an empty list still gives an image with some pixels.
    engine::RgbaImage sheet{cell * columns, cell * std::max(rows, 1), {}};
    sheet.pixels.resize(static_cast<size_t>(sheet.width) * sheet.height * 4);
    for (size_t i = 0; i < sheet.pixels.size(); i += 4) {
        const size_t pixel = i / 4;
        // Squares of 8 pixels in two dark shades, so that the see-through parts of a sprite can be
        // told from its dark paint.
        const bool checker = ((pixel % sheet.width) / 8 + (pixel / sheet.width) / 8) % 2 == 0;
        sheet.pixels[i] = checker ? 28 : 36;
        sheet.pixels[i + 1] = checker ? 30 : 38;
        sheet.pixels[i + 2] = checker ? 48 : 58;
        sheet.pixels[i + 3] = 255;
    }
    for (size_t n = 0; n < sprites.size(); ++n) {
        const engine::RgbaImage& img = sprites[n]->image;
        // Fits the longer side into the cell less a margin of 4 pixels on each side, and enlarges
        // small sprites too. With a cell of 136, a 256 by 128 sprite gets scale 0.5 and becomes
        // 128 by 64, placed 4 pixels in and 36 down.
        const float scale =
            static_cast<float>(cell - 8) / static_cast<float>(std::max(img.width, img.height));
        const int w = static_cast<int>(img.width * scale), h = static_cast<int>(img.height * scale);
        const int ox = static_cast<int>(n % columns) * cell + (cell - w) / 2;
        const int oy = static_cast<int>(n / columns) * cell + (cell - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Each sheet pixel takes the one source pixel it maps back to. The min guards
                // against float rounding in the division stepping past the last column or row.
                const uint8_t* s = img.At(std::min(img.width - 1, static_cast<int>(x / scale)),
                                          std::min(img.height - 1, static_cast<int>(y / scale)));
                uint8_t* d = &sheet.pixels[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
                const float a = s[3] / 255.0f;
                const bool additive = sprites[n]->blend == engine::BlendMode::Additive;
                for (int c = 0; c < 3; ++c) {
                    // Mirrors how the sprite is blended in the game: additive ones add their light
                    // to the ground, the others cover it. Over a ground of 28, a value of 200 at
                    // half opacity gives about 128 when added and 114 when mixed.
                    const float v = additive ? d[c] + s[c] * a : d[c] * (1 - a) + s[c] * a;
                    // Added light can pass 255, and converting such a float to a byte is
                    // undefined, so it is capped first. The sheet's own alpha is not touched and
                    // stays 255.
                    d[c] = static_cast<uint8_t>(std::min(255.0f, v));
                }
            }
    }
    return sheet;
}

// Collects the sprite names that the shipped items refer to, four for each node skin and one for
// each other item. Without a catalogue the list is empty, which the caller treats as a failure,
// since the check would otherwise pass with nothing looked up. Repeated names do no harm, as each
// is only looked up.
std::vector<std::string> CatalogueSpriteNames() {
    std::vector<std::string> names;
    auto data = app::GetShippedCatalogue();
    if (!data)
        return names;
    for (const auto& item : data->fingerTrails) names.push_back(item.icon);
    for (const auto& item : data->themes) names.push_back(item.icon);
    for (const auto& item : data->slashs) names.push_back(item.icon);
    for (const auto& item : data->avatars) names.push_back(item.icon);
    for (const auto& item : data->nodesSkin) {
        names.push_back(item.icon);
        names.push_back(item.SprNodeAll);
        names.push_back(item.SprNodeRight);
        names.push_back(item.SprNodeUpRight);
    }
    return names;
}

TEST(GameSpritesTest, EveryNameTheGameAsksForIsPaintedAndVisible) {
    std::vector<std::string> wanted = {
        art::sprite::kPanel,     art::sprite::kPanelOutline, art::sprite::kButton,
        art::sprite::kCircle,    art::sprite::kRing,         art::sprite::kGlow,
        art::sprite::kGradientV, art::sprite::kStar,         art::sprite::kStarOutline,
        art::sprite::kCoin,      art::sprite::kHeart,        art::sprite::kGift,
        art::sprite::kMedal,     art::sprite::kPause,        art::sprite::kPlay,
        art::sprite::kHome,      art::sprite::kReplay,       art::sprite::kShare,
        art::sprite::kClose,     art::sprite::kSettings,     art::sprite::kMusic,
        art::sprite::kFolder,    art::sprite::kLock,         art::sprite::kDownload,
        art::sprite::kVideo,     art::sprite::kCheck,        art::sprite::kBack,
        art::sprite::kSword,     art::sprite::kTrophy,       art::sprite::kQuest,
        art::sprite::kShop,      art::sprite::kAvatarFrame,  art::sprite::kFxDot,
        art::sprite::kFxSpark,   art::sprite::kFxStar,       art::sprite::kFxRing,
    };
    const std::vector<std::string> catalogue = CatalogueSpriteNames();
    EXPECT_FALSE(catalogue.empty());
    wanted.insert(wanted.end(), catalogue.begin(), catalogue.end());

    const auto& painted = Painted();
    for (const std::string& name : wanted) {
        auto it = painted.find(name);
        // Must stop the test here, because the iterator is dereferenced on the next line.
        ASSERT_NE(it, painted.end()) << name;
        const engine::RgbaImage& image = it->second->image;
        ASSERT_GT(image.width, 0) << name;
        EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height * 4) << name;
        size_t seen = 0;
        // Starts at byte 3, the alpha of the first pixel, and steps by whole pixels. Each one more
        // than half opaque adds 1.
        for (size_t i = 3; i < image.pixels.size(); i += 4) seen += image.pixels[i] > 128;
        // size / 4 is the number of pixels, and a fiftieth of that is 2 percent. A 64 by 64 sprite
        // has 4096 pixels, so it needs at least 82 visible ones.
        EXPECT_GT(seen, image.pixels.size() / 4 / 50) << name << " is nearly empty";
    }
    // Counted on a fresh list, because the map has already merged any sprites of the same name.
    const size_t total = art::PaintGameSprites().size();
    EXPECT_EQ(painted.size(), total) << "two sprites share a name";
}

// Slicing keeps the corners as they are and stretches the middle and the edges. The corners must
// therefore be clear for the rounding to show, while the edge band has to be solid or the
// stretched sides would look faded.
TEST(GameSpritesTest, SlicedShapesHaveClearCornersAndIconsAreWhite) {
    const auto& painted = Painted();
    for (const char* name : {art::sprite::kPanel, art::sprite::kButton}) {
        const engine::RgbaImage& image = painted.at(name)->image;
        EXPECT_EQ(Alpha(image, 0.01f, 0.01f), 0) << name;
        EXPECT_EQ(Alpha(image, 0.99f, 0.99f), 0) << name;
        EXPECT_EQ(Alpha(image, 0.5f, 0.5f), 255) << name;
        EXPECT_GE(Alpha(image, 0.5f, 0.04f), 250) << name << ": the edge band is solid";
    }
    for (const char* name :
         {art::sprite::kStar, art::sprite::kHeart, art::sprite::kCoin, art::sprite::kLock}) {
        const engine::RgbaImage& image = painted.at(name)->image;
        for (size_t i = 0; i < image.pixels.size(); i += 4) {
            // Tinting multiplies the colour, so only white takes on the tint exactly. Pixels at
            // 200 or less are passed over, which leaves out the soft edges of the shape.
            if (image.pixels[i + 3] > 200) {
                ASSERT_GE(std::min({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]}), 250) << name;
            }
        }
    }
    const engine::RgbaImage& glow = painted.at(art::sprite::kGlow)->image;
    EXPECT_GT(Alpha(glow, 0.5f, 0.5f), 200);
    // The glow has to fade out fully by the edge of its image, or its square outline would show on
    // screen.
    EXPECT_EQ(Alpha(glow, 0.0f, 0.5f), 0);
}

// Not a check: sheets of every sprite, by kind, for a person to look at.
TEST(GameSpritesTest, WritesContactSheets) {
    const auto folder = std::filesystem::temp_directory_path() / "tarvelle-art";
    std::filesystem::create_directories(folder);
    std::map<std::string, std::vector<const SpriteArt*>> kinds;
    // The kind is the part of the name before the first slash. A name without one is kept whole,
    // because find returns npos and substr then takes everything.
    for (const auto& [name, art] : Painted()) kinds[name.substr(0, name.find('/'))].push_back(art);
    for (const auto& [kind, sprites] : kinds) {
        std::string error;
        EXPECT_TRUE(
            platform::WritePng(folder / ("sheet-" + kind + ".png"), ContactSheet(sprites, 136, 8), error))
            << error;
    }
}

}  // namespace

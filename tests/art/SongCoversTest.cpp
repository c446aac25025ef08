// Song covers: every shipped song has its own picture, made from its genre, title and tempo, the
// same each time; the sprite library paints a cover the first time its name is drawn.
#include "app/ShippedCatalogue.h"
#include "art/images/SongCovers.h"
#include "engine/render/SpriteLibrary.h"
#include "library/catalogue/GameDataScriptable.h"
#include "library/songlist/SongCover.h"
#include "platform/video/OffscreenVideo.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Follows a cover from chart to sprite in three steps: a recipe is made from genre, title and
// onset frames, the recipe is painted to pixels, and the sprite library paints on demand by name.
// The recipe's genre, seed and tempo are written into the sprite name and parsed back from it, so
// the name alone is enough to paint the picture.
TEST(SongCoverRecipeTest, TheTempoComesFromTheChartFoldedIntoRangeAndTheNameCarriesTheRecipe) {
    // A frame every 15 analysis frames is 120 beats a minute; every 6 would be 300, read as 150.
    const std::vector<int32_t> even = {100, 115, 130, 145, 160, 175};
    EXPECT_EQ(MakeCoverRecipe(MusicGenal::Rock, "A", even).tempo, 120);
    // The gaps are 6, 6, 0, 6, 6 and 276: neither the zero nor the long one may sway the result,
    // though their plain mean would be 50.
    const std::vector<int32_t> halves = {100, 106, 112, 112, 118, 124, 400};  // a repeat and a pause
    EXPECT_EQ(MakeCoverRecipe(MusicGenal::Rock, "A", halves).tempo, 150);
    const std::vector<int32_t> sparse = {100, 160, 220, 280};  // 30 a minute, read as 60
    EXPECT_EQ(MakeCoverRecipe(MusicGenal::Rock, "A", sparse).tempo, 60);
    // With no frames there is no gap to measure, so a fixed tempo stands in.
    EXPECT_EQ(MakeCoverRecipe(MusicGenal::Rock, "A", {}).tempo, 100);
    // Genre and frames are equal here, so the title alone has to change the seed.
    EXPECT_NE(MakeCoverRecipe(MusicGenal::Rock, "A", even).seed, MakeCoverRecipe(MusicGenal::Rock, "B", even).seed);

    const SongCoverRecipe recipe = MakeCoverRecipe(MusicGenal::Jazz, "Night Drive", even);
    const std::string name = GetCoverSpriteName(recipe);
    EXPECT_TRUE(name.starts_with(kCoverSpritePrefix));
    EXPECT_EQ(ParseCoverSpriteName(name), recipe);
    // Each name breaks one thing: missing fields, an unreadable seed, a genre or tempo out of
    // range, trailing text, or another prefix. Parsing must refuse them all rather than return a
    // partial recipe.
    for (const char* wrong : {"cover/", "cover/5-120", "cover/5-120-zz", "cover/99-120-1", "cover/5-999-1",
                              "cover/5-120-1-", "icon/music"})
        EXPECT_EQ(ParseCoverSpriteName(wrong), std::nullopt) << wrong;
}

TEST(SongCoverTest, EveryShippedSongHasItsOwnCoverPaintedTheSameEachTime) {
    auto data = app::GetShippedCatalogue();
    ASSERT_TRUE(data);
    std::set<std::string> names;
    std::set<std::vector<uint8_t>> pictures;
    for (const SongItemInfo& song : data->ListSong) {
        const SongCoverRecipe recipe = GetCoverRecipe(song);
        names.insert(GetCoverSpriteName(recipe));
        const engine::RgbaImage cover = art::images::PaintSongCover(recipe);
        // Stops the test on a wrong width, because the pixel positions below are worked out from
        // it.
        ASSERT_EQ(cover.width, art::images::kCoverPixels);
        EXPECT_EQ(cover.At(0, 0)[3], 0) << "round: the corners are clear";
        EXPECT_EQ(cover.At(cover.width / 2 + 20, cover.height / 2)[3], 255);
        EXPECT_EQ(art::images::PaintSongCover(recipe).pixels, cover.pixels) << "the same recipe, the same pixels";
        pictures.insert(cover.pixels);
    }
    // A set drops duplicates, so a size equal to the song count means that no two entries matched.
    EXPECT_EQ(names.size(), data->ListSong.size());
    EXPECT_EQ(pictures.size(), data->ListSong.size()) << "no two songs share a cover";
}

TEST(SongCoverTest, TheSpriteLibraryPaintsACoverWhenItsNameIsFirstAskedFor) {
    std::string error;
    // Declared before the library, so it is destroyed after it and the backend outlives its user.
    auto video = platform::OffscreenVideo::Create(16, 16, error);
    ASSERT_TRUE(video) << error;
    engine::SpriteLibrary sprites(video->GetBackend());
    int painted = 0;
    sprites.SetPainter(std::string(kCoverSpritePrefix), [&painted](std::string_view name) {
        ++painted;
        return art::images::PaintSongCoverSprite(name);
    });
    const std::string name = GetCoverSpriteName({.genre = MusicGenal::Pop, .seed = 7, .tempo = 128});
    const engine::Sprite* cover = sprites.Find(name);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->pixelWidth, art::images::kCoverPixels);
    // The same pointer, not just an equal picture, shows that the second lookup returns the stored
    // sprite.
    EXPECT_EQ(sprites.Find(name), cover);
    EXPECT_EQ(painted, 1) << "painted once, then kept";
    // The prefix fits the painter but the rest is no recipe, so the lookup gives null; the paint
    // count is checked before this.
    EXPECT_EQ(sprites.Find("cover/not-a-cover"), nullptr);
    EXPECT_EQ(sprites.Find("icon/none"), nullptr);
}

}  // namespace

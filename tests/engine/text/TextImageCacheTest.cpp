/*
 * Exercises the cache of rendered text from two sides: eviction by entry count and by total pixel
 * bytes, and the string keys that tell one rendering from another. The images are blank buffers of
 * a chosen size, since the limits depend on size and not on content. Lookups matter to the order
 * of steps, because a successful Find also makes its entry the most recent.
 */
#include "engine/text/TextImageCache.h"

#include <gtest/gtest.h>

namespace {

using engine::TextImage;
using engine::TextImageCache;
using engine::TextStyle;

std::shared_ptr<const TextImage> Image(size_t bytes) {
    auto image = std::make_shared<TextImage>();
    image->pixels.resize(bytes);
    return image;
}

TEST(TextImageCacheTest, EvictsTheLeastRecentlyUsedBeyondItsLimits) {
    TextImageCache cache(2, 1000);
    cache.Insert("a", Image(10));
    cache.Insert("b", Image(10));
    ASSERT_NE(cache.Find("a"), nullptr);  // now "b" is the oldest
    cache.Insert("c", Image(10));
    EXPECT_EQ(cache.Find("b"), nullptr);
    EXPECT_NE(cache.Find("a"), nullptr);
    EXPECT_NE(cache.Find("c"), nullptr);

    // Here the byte limit decides, as ten entries would be allowed: 60 + 60 = 120 exceeds 100, so
    // "a" has to go.
    TextImageCache small(10, 100);
    small.Insert("a", Image(60));
    // The shared pointer keeps the image alive after the cache drops its own reference.
    const auto held = small.Find("a");
    small.Insert("b", Image(60));
    EXPECT_EQ(small.Find("a"), nullptr);
    EXPECT_EQ(small.GetByteCount(), 60u);
    EXPECT_EQ(held->pixels.size(), 60u);  // still the caller's
    small.Insert("huge", Image(500));     // larger than the limit: kept alone
    EXPECT_NE(small.Find("huge"), nullptr);
    EXPECT_EQ(small.GetEntryCount(), 1u);
    small.Insert("huge", Image(5));  // replacing counts the new size only
    EXPECT_EQ(small.GetByteCount(), 5u);
}

TEST(TextImageCacheTest, KeysDifferInEveryFieldThatChangesThePixels) {
    TextStyle base;
    const std::string key = TextImageCache::MakeKey("Combo", base, "en");
    std::vector<std::string> others;
    // Starting again from base before each change makes every style key differ in a single field,
    // so a failure points at that field.
    TextStyle style = base;
    style.size = 25;
    others.push_back(TextImageCache::MakeKey("Combo", style, "en"));
    style = base;
    style.color = engine::Color::Black();
    others.push_back(TextImageCache::MakeKey("Combo", style, "en"));
    style = base;
    style.align = engine::TextAlign::Center;
    others.push_back(TextImageCache::MakeKey("Combo", style, "en"));
    style = base;
    style.maxWidth = 100;
    others.push_back(TextImageCache::MakeKey("Combo", style, "en"));
    others.push_back(TextImageCache::MakeKey("Combo", base, "ja"));
    others.push_back(TextImageCache::MakeKey("Comb", base, "eno"));  // language and text kept apart
    for (const std::string& other : others) EXPECT_NE(other, key);
    style = base;
    style.maxWidth = -5;  // no wrapping either way
    EXPECT_EQ(TextImageCache::MakeKey("Combo", style, "en"), TextImageCache::MakeKey("Combo", base, "en"));
}

}  // namespace

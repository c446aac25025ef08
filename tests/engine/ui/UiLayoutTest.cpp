/*
 * Checks the geometry of the UI layer as numbers, without drawing anything. The layout tests build
 * a small object tree under a Canvas, set RectLayout values, run Layout for a screen size and then
 * read the result back from the RectTransform in screen pixels, with y growing upwards. Layout has
 * to run again after a change and before the next reading, and the item list it fills is not
 * inspected. The image tests need no engine: they pass rectangles to the geometry builders and
 * measure the returned triangles with Area and Covers. Expected values are worked out from a 1280
 * × 720 reference resolution.
 */
#include "engine/Engine.h"
#include "engine/localization/Localization.h"
#include "engine/text/LanguageTags.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace engine;
using namespace engine::ui;

namespace {

// The scale is the geometric blend of the two ratios, width^(1 - match) × height^match. For 960 ×
// 720 the ratios are 0.75 and 1, so match 0 gives 0.75, match 1 gives 1 and match 0.5 gives
// sqrt(0.75), about 0.866, not the arithmetic mean 0.875. A screen with a zero side has no usable
// ratio and is expected to give 1.
TEST(CanvasScaleFactorTest, BlendsWidthAndHeightRatiosInLogSpace) {
    struct Case {
        Vector2 screen;
        float match;
        float expected;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{960, 720}, 0.0f, 0.75f},
        {{960, 720}, 1.0f, 1.0f},
        {{960, 720}, 0.5f, std::sqrt(0.75f)},
        {{1560, 720}, 1.0f, 1.0f},
        {{0, 720}, 0.5f, 1.0f},
        {{1280, 720}, 7.0f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(CanvasScaleFactor(c.screen, {1280, 720}, c.match), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Screen rectangles of laid-out elements, 4:3 to 19.5:9, against the reference 1280 × 720 matched
// halfway: the corners and margins stay where they were authored, in proportion to the scale.
TEST(UiLayoutTest, AnchorsAndPivotsHoldAcrossAspectRatios) {
    struct Expect {
        const char* name;
        // The five pairs are the lower anchor, the upper anchor, the pivot, the offset from the
        // anchors and the size added to the span between the anchors. Offsets and sizes are in
        // reference units, so the expectations multiply them by s, while anchors are fractions of
        // the parent and scale with w and h.
        RectLayout layout;
        // min x, min y, max x, max y from the screen size and the scale factor
        std::function<UiRect(float w, float h, float s)> rect;
    } table[] = {
        {"top-right corner",
         {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}},
         [](float w, float h, float s) {
             // The pivot is the element's own top-right corner, placed 10 units inside the screen
             // corner. The width of 100 therefore runs left from w - 10s to w - 110s, and the
             // height of 50 runs down from h - 10s to h - 60s.
             return UiRect{{w - 110 * s, h - 60 * s}, {w - 10 * s, h - 10 * s}};
         }},
        {"bottom centre",
         {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {100, 50}},
         [](float w, float, float s) {
             // Pivot y is 0, so the offset of 30 places the bottom edge and the height of 50 puts
             // the top at 80. Pivot x of 0.5 splits the width into 50 on either side.
             return UiRect{{w / 2 - 50 * s, 30 * s}, {w / 2 + 50 * s, 80 * s}};
         }},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}},
         [](float w, float h, float s) {
             // With the anchors at opposite corners the size is relative to the parent: -40 makes
             // the element 40 units smaller, and the centred pivot shares that out as a margin of
             // 20 on each side.
             return UiRect{{20 * s, 20 * s}, {w - 20 * s, h - 20 * s}};
         }},
        {"left strip",
         {{0, 0}, {0, 1}, {0, 0.5f}, {5, 0}, {200, 0}},
         [](float, float h, float s) {
             // The two axes work differently here: x has a single anchor, so 200 is the real
             // width, while y spans the parent, so a size of 0 means the full height.
             return UiRect{{5 * s, 0}, {205 * s, h}};
         }},
        {"centre, pivot bottom-left",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {10, 20}},
         [](float w, float h, float s) {
             return UiRect{{w / 2, h / 2}, {w / 2 + 10 * s, h / 2 + 20 * s}};
         }},
    };
    const Vector2 screens[] = {{960, 720}, {1280, 720}, {1560, 720}, {720, 1280}, {2560, 1440}};

    ManualClock clock;
    Engine engine{clock};
    GameObject* root = GameObject::Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    GameObject* element = GameObject::Create("Element", &root->GetTransform());
    auto* rt = element->AddComponent<RectTransform>();
    std::vector<CanvasItem> items;
    for (Vector2 screen : screens) {
        for (const Expect& e : table) {
            rt->layout = e.layout;
            items.clear();
            canvas->Layout(screen, items);
            // The factor is read back from the canvas, so this test checks placement relative to
            // the scale and not the scale itself. It must be read after Layout, since it changes
            // with the screen.
            float s = canvas->GetScaleFactor();
            UiRect want = e.rect(screen.x, screen.y, s);
            // For an unrotated element, corner 0 is the bottom left and corner 2 the top right, so
            // these two are enough to fix the rectangle.
            QuadCorners got = rt->GetScreenCorners();
            EXPECT_NEAR(got[0].x, want.min.x, 0.01f) << e.name << " at " << screen.x << "x" << screen.y;
            EXPECT_NEAR(got[0].y, want.min.y, 0.01f) << e.name << " at " << screen.x << "x" << screen.y;
            EXPECT_NEAR(got[2].x, want.max.x, 0.01f) << e.name << " at " << screen.x << "x" << screen.y;
            EXPECT_NEAR(got[2].y, want.max.y, 0.01f) << e.name << " at " << screen.x << "x" << screen.y;
        }
    }
}

TEST(UiLayoutTest, ACanvasKeepingItsReferenceWidthFitsItOnNarrowScreens) {
    ManualClock clock;
    Engine engine{clock};
    // Neither the reference resolution nor the match is set, so the expected scales rest on the
    // canvas defaults of 1280 × 720 and 0.5.
    Canvas* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    // With the usual halfway match a 960 × 720 screen would get a scale of about 0.866 and show
    // only some 1108 units of width. With this flag the scale drops to 0.75, and 960 / 0.75 gives
    // the full 1280.
    canvas->keepReferenceWidth = true;
    std::vector<CanvasItem> items;
    const struct {
        Vector2 screen;
        float scale;
    } cases[] = {
        {{960, 720}, 0.75f},                                               // 4:3: the width decides
        {{720, 1280}, 720.0f / 1280.0f},                                   // portrait
        {{1280, 720}, 1.0f},                                               // the reference itself
        {{1560, 720}, CanvasScaleFactor({1560, 720}, {1280, 720}, 0.5f)},  // wider: the usual match
    };
    for (const auto& c : cases) {
        canvas->Layout(c.screen, items);
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
        // The screen width divided by the scale is the width in canvas units. It may exceed the
        // reference, as on 1560 × 720 where it is about 1413, but must not fall below it; the 0.01
        // only absorbs rounding.
        EXPECT_GE(c.screen.x / canvas->GetScaleFactor(), 1280.0f - 0.01f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(UiLayoutTest, ACanvasThatFollowsTheReadingDirectionMirrorsInArabicOnly) {
    ManualClock clock;
    Engine engine{clock};
    GameObject* root = GameObject::Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
    GameObject* row = GameObject::Create("Row", &root->GetTransform());
    auto* rowRect = row->AddComponent<RectTransform>();
    rowRect->layout = {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {30, 0}, {100, 40}};  // 30 from the left edge
    // Runs a fresh layout on every call, so a language or flag changed since the last call takes
    // effect. The screen equals the reference, which makes the scale 1 and lets the results be
    // compared exactly.
    const auto left = [&] {
        std::vector<CanvasItem> items;
        canvas->Layout({1280, 720}, items);
        return rowRect->GetWorld().Apply(rowRect->GetRect().min).x;
    };
    Localization& languages = Localization::GetInstance();
    // The language belongs to a shared instance and outlives this test, so the current one is kept
    // here and put back at the end.
    const std::string before = languages.GetCurrentLanguage();
    ASSERT_TRUE(languages.SetCurrentLanguage("ara"));
    EXPECT_EQ(left(), 30) << "a canvas that does not follow the reading direction stays as built";
    canvas->mirrorWhenRightToLeft = true;
    // The row's minimum corner still lands on its left edge, at 1150. Mirroring therefore moves
    // the rectangle and does not flip it with a negative scale, which would have put that corner
    // at 1250.
    EXPECT_EQ(left(), 1280 - 30 - 100) << "30 from the right edge";
    EXPECT_TRUE(canvas->IsLaidOutMirrored());
    // A rectangle that keeps left to right is itself placed from the right, but what it holds is not
    // reflected: a mark 10 from its left edge stays 10 from that edge.
    GameObject* mark = GameObject::Create("Mark", &row->GetTransform());
    auto* markRect = mark->AddComponent<RectTransform>();
    markRect->layout = {{0, 0}, {0, 0}, {0, 0}, {10, 0}, {5, 5}};
    const auto markLeft = [&] {
        std::vector<CanvasItem> items;
        canvas->Layout({1280, 720}, items);
        return markRect->GetWorld().Apply(markRect->GetRect().min).x;
    };
    // The mirrored row spans 1150 to 1250. The mark now sits 10 from the row's right edge and is 5
    // wide, so its left edge is at 1235.
    EXPECT_EQ(markLeft(), 1280 - 30 - 10 - 5) << "reflected with its row";
    rowRect->keepsLeftToRight = true;
    // The row still starts at 1150, but the mark is measured from the row's left edge again, which
    // gives 1160.
    EXPECT_EQ(markLeft(), 1280 - 30 - 100 + 10);
    EXPECT_EQ(left(), 1280 - 30 - 100) << "the row itself still follows the canvas";
    ASSERT_TRUE(languages.SetCurrentLanguage("Japanese"));
    // The mirror flag is still set, so it is the language alone that brings the row back to 30.
    EXPECT_EQ(left(), 30);
    EXPECT_FALSE(canvas->IsLaidOutMirrored());
    languages.SetCurrentLanguage(before);
    EXPECT_TRUE(IsRightToLeftLanguage("ara"));
    EXPECT_FALSE(IsRightToLeftLanguage("Thai"));
}

TEST(UiLayoutTest, ChildrenFollowTheirParentsPositionScaleAndRotation) {
    ManualClock clock;
    Engine engine{clock};
    GameObject* root = GameObject::Create("Canvas");
    Canvas* canvas = root->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", &root->GetTransform());
    auto* panelRect = panel->AddComponent<RectTransform>();
    panelRect->layout = {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {200, 100}};
    // The scale acts about the pivot, here the panel's centre, so the panel grows evenly to x
    // 540..940 and y 260..460. Its children inherit the scale: the 20 × 10 child covers 40 × 20
    // pixels.
    panel->GetTransform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("Child", &panel->GetTransform());
    auto* childRect = child->AddComponent<RectTransform>();
    childRect->layout = {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 10}};           // the panel's top-right corner
    GameObject* group = GameObject::Create("Group", &panel->GetTransform());  // no rectangle of its own
    auto* grandchild =
        GameObject::Create("Grandchild", &group->GetTransform())->AddComponent<RectTransform>();
    grandchild->Stretch();

    std::vector<CanvasItem> items;
    canvas->Layout({1280, 720}, items);
    // The panel: centre (740, 360), 400 × 200 on screen after its scale of 2.
    QuadCorners p = panelRect->GetScreenCorners();
    EXPECT_NEAR(p[0].x, 540, 0.01f);
    EXPECT_NEAR(p[2].y, 460, 0.01f);
    QuadCorners c = childRect->GetScreenCorners();
    EXPECT_NEAR(c[2].x, 940, 0.01f);
    EXPECT_NEAR(c[2].y, 460, 0.01f);
    EXPECT_NEAR(c[0].x, 900, 0.01f);
    EXPECT_NEAR(c[0].y, 440, 0.01f);
    // An object without a rectangle passes its parent's on.
    EXPECT_NEAR(grandchild->GetScreenCorners()[0].x, 540, 0.01f);

    // A quarter turn about the pivot: the top-right corner goes to the top-left.
    panel->GetTransform().SetLocalEulerAngles({0, 0, 90});
    canvas->Layout({1280, 720}, items);
    QuadCorners turned = childRect->GetScreenCorners();
    // The corner lies (200, 100) from the pivot before the turn. A positive z angle turns
    // anticlockwise and maps (x, y) to (-y, x), so the offset becomes (-100, 200).
    EXPECT_NEAR(turned[2].x, 740 - 100, 0.05f);
    EXPECT_NEAR(turned[2].y, 360 + 200, 0.05f);
    // The turned child covers x 640..660 and y 520..560, so (645, 550) is inside. The second point
    // is the child's corner before the turn, which must no longer be hit.
    EXPECT_TRUE(childRect->ContainsScreenPoint({740 - 95, 360 + 190}));
    EXPECT_FALSE(childRect->ContainsScreenPoint({940, 460}));

    // Zero scale: nothing is hit, nothing breaks.
    panel->GetTransform().SetLocalScale({0, 0, 1});
    canvas->Layout({1280, 720}, items);
    // The panel and its child collapse onto the pivot at (740, 360). Even that exact point must
    // miss, although a zero scale cannot be inverted to bring the point into the child's own
    // space.
    EXPECT_FALSE(childRect->ContainsScreenPoint({740, 360}));
}

// Sums half the absolute cross product of each vertex triple, so the winding does not matter.
// Overlapping triangles count twice, which means a matching total also speaks against overlaps.
// Writing the bound as i + 2 keeps an empty list from wrapping the unsigned size.
float Area(const std::vector<RenderVertex>& triangles) {
    float area = 0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// A point is inside a triangle when it is not on opposite sides of two edges. A zero counts as
// neither sign, so points on an edge or a shared seam are covered, and both windings work.
bool Covers(const std::vector<RenderVertex>& triangles, Vector2 p) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
        auto side = [](Vector2 u, Vector2 v, Vector2 q) {
            return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool hasNeg = d1 < 0 || d2 < 0 || d3<0, hasPos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(hasNeg && hasPos))
            return true;
    }
    return false;
}

// A 200 × 100 rectangle (x -100..100, y -50..50) filled in every way the images use.
TEST(ImageFillTest, FillsUncoverThePartTheirAmountSays) {
    const UiRect rect{{-100, -50}, {100, 50}};
    struct Case {
        const char* name;
        FillSettings fill;
        // The area expected out of the full 20000, where 30% is 6000; a negative value skips the
        // area check and leaves only the two points.
        float area;
        Vector2 inside;
        Vector2 outside;
    } cases[] = {
        {"left 30%",
         {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.3f},
         6000,
         {-50, 0},
         {0, 0}},
        {"right 30%",
         {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Right, 0.3f},
         6000,
         {50, 0},
         {0, 0}},
        {"bottom half",
         {ImageType::Filled, FillMethod::Vertical, FillOrigin::Bottom, 0.5f},
         10000,
         {0, -25},
         {0, 25}},
        {"radial quarter clockwise from top",
         {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 0.25f},
         5000,
         {50, 25},
         {-50, 25}},
        {"radial quarter anticlockwise from top",
         {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 0.25f, false},
         5000,
         {-50, 25},
         {50, 25}},
        {"radial 60% from top",
         {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 0.6f},
         -1,
         {-10, -40},
         {-60, 10}},
        {"radial full",
         {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, 1.0f},
         20000,
         {-90, 40},
         {0, 60}},
        {"over 1 is full",
         {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 3.0f},
         20000,
         {90, 0},
         {0, 60}},
        {"simple ignores the amount",
         {ImageType::Simple, FillMethod::Horizontal, FillOrigin::Left, 0.0f},
         20000,
         {90, 0},
         {0, 60}},
    };
    for (const Case& c : cases) {
        std::vector<RenderVertex> out;
        BuildImageGeometry(rect, c.fill, Color::White(), out);
        if (c.area >= 0) {
            EXPECT_NEAR(Area(out), c.area, 1.0f) << c.name;
        }
        EXPECT_TRUE(Covers(out, c.inside)) << c.name;
        EXPECT_FALSE(Covers(out, c.outside)) << c.name;
    }
    std::vector<RenderVertex> none;
    // A negative amount is treated as empty and must add no vertices at all, not even triangles
    // without area.
    BuildImageGeometry(rect, {ImageType::Filled, FillMethod::Radial360, FillOrigin::Top, -0.5f},
                       Color::White(), none);
    EXPECT_TRUE(none.empty());

    // The texture stays put: a half fill shows the left half of the texture, not all of it squeezed.
    std::vector<RenderVertex> half;
    BuildImageGeometry(rect, {ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.5f},
                       Color::White(), half);
    float maxU = 0;
    for (const RenderVertex& v : half) maxU = std::max(maxU, v.uv.x);
    EXPECT_NEAR(maxU, 0.5f, 1e-5f);
}

// A 64 × 64 sprite with 16-pixel corners drawn at 20 units into rectangles of several sizes.
TEST(ImageSliceTest, CornersKeepTheirSizeAndOnlyTheMiddleStretches) {
    // The border is 16 pixels in the sprite and 20 units on screen. The first number decides the
    // texture coordinates, 16 / 64 = 0.25, and the second the corner positions.
    const SliceSettings slice{16.0f, 20.0f};
    const Vector2 sprite{64, 64};
    std::vector<RenderVertex> wide;
    BuildSlicedGeometry({{-100, -50}, {100, 50}}, slice, sprite, Color::White(), wide);
    // Nine quads of two triangles each. This has to stop the test on failure, because the loop
    // below indexes the first six vertices directly.
    ASSERT_EQ(wide.size(), 9u * 6u);
    EXPECT_NEAR(Area(wide), 20000, 1.0f);
    // The top-left corner quad spans 20 units and a quarter of the texture, whatever the stretch.
    float cornerMaxX = -1e9f, cornerMinY = 1e9f, cornerMaxU = 0, cornerMaxV = 0;
    // Relies on the builder emitting the top-left quad first; another quad order would make these
    // checks measure a different cell. The corner runs from (-100, 50) to (-80, 30).
    for (int i = 0; i < 6; ++i) {
        cornerMaxX = std::max(cornerMaxX, wide[i].position.x);
        cornerMinY = std::min(cornerMinY, wide[i].position.y);
        cornerMaxU = std::max(cornerMaxU, wide[i].uv.x);
        cornerMaxV = std::max(cornerMaxV, wide[i].uv.y);
    }
    EXPECT_NEAR(cornerMaxX, -80, 1e-4f);
    EXPECT_NEAR(cornerMinY, 30, 1e-4f);
    EXPECT_NEAR(cornerMaxU, 0.25f, 1e-5f);
    EXPECT_NEAR(cornerMaxV, 0.25f, 1e-5f);
    // Texture v runs from the top: the rectangle's top edge samples row 0.
    for (const RenderVertex& v : wide) {
        if (v.position.y == 50) {
            EXPECT_EQ(v.uv.y, 0.0f);
        }
    }

    // Too small for two 20-unit borders: they shrink to meet and the middle vanishes.
    std::vector<RenderVertex> small;
    // Two borders would need 40 units but the width is 30, so each becomes 15 and they meet at x =
    // 15. The point tested below lies on that seam, so a gap between the borders would show.
    BuildSlicedGeometry({{0, 0}, {30, 100}}, slice, sprite, Color::White(), small);
    EXPECT_NEAR(Area(small), 3000, 1.0f);
    EXPECT_TRUE(Covers(small, {15, 50}));
    for (const RenderVertex& v : small) EXPECT_LE(v.position.x, 30.0f);

    // No border, or a sprite without pixels: the plain rectangle.
    for (auto [settings, pixels] : {std::pair{SliceSettings{}, sprite}, std::pair{slice, Vector2{}}}) {
        std::vector<RenderVertex> plain;
        BuildSlicedGeometry({{0, 0}, {10, 10}}, settings, pixels, Color::White(), plain);
        // Six vertices mean a single quad: neither case is cut into nine.
        EXPECT_EQ(plain.size(), 6u);
        EXPECT_NEAR(Area(plain), 100, 1e-3f);
    }
}

TEST(ImageSliceTest, ARoundedBarKeepsBothRoundEndsAtAnyAmount) {
    const UiRect track{{0, 0}, {200, 20}};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        UiRect filled;
    };
    for (const Case& c : {Case{FillMethod::Horizontal, FillOrigin::Left, {{0, 0}, {50, 20}}},
                          Case{FillMethod::Horizontal, FillOrigin::Right, {{150, 0}, {200, 20}}},
                          Case{FillMethod::Vertical, FillOrigin::Bottom, {{0, 0}, {200, 5}}},
                          Case{FillMethod::Vertical, FillOrigin::Top, {{0, 15}, {200, 20}}},
                          Case{FillMethod::Radial360, FillOrigin::Top, track}}) {
        // A quarter of the 200 × 20 track is 50 units along x or 5 along y, kept at the side of
        // the origin. A radial fill has no rectangular part, so the whole track comes back.
        const UiRect part = GetFilledRect(track, {ImageType::Filled, c.method, c.origin, 0.25f});
        EXPECT_EQ(part.min, c.filled.min);
        EXPECT_EQ(part.max, c.filled.max);
    }
    // A quarter of a pill drawn as a bar samples the sprite's right end too (its round end), where a
    // plain fill cuts the pill off a quarter of the way along.
    std::vector<RenderVertex> bar, cut;
    const FillSettings fill{ImageType::Filled, FillMethod::Horizontal, FillOrigin::Left, 0.25f};
    // The track is shortened first and sliced afterwards, so the 50 × 20 bar gets both 10-unit
    // ends and only the 30 units between them stretch. Slicing the full track and cutting it later
    // would lose the right end.
    BuildSlicedGeometry(GetFilledRect(track, fill), {32.0f, 10.0f}, {128, 64}, Color::White(), bar);
    BuildImageGeometry(track, fill, Color::White(), cut);
    const auto maxU = [](const std::vector<RenderVertex>& vertices) {
        float u = 0.0f;
        for (const RenderVertex& v : vertices) u = std::max(u, v.uv.x);
        return u;
    };
    EXPECT_FLOAT_EQ(maxU(bar), 1.0f);
    EXPECT_NEAR(maxU(cut), 0.25f, 1e-5f);
    EXPECT_NEAR(Area(bar), 50.0f * 20.0f, 1.0f);
}

}  // namespace

#include "engine/render/software/TriangleRaster.h"

#include "engine/render/software/PixelBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Corners snap to 1/16 pixel, so coverage is decided in exact integer arithmetic. Coordinates are
// held within ±2^22 pixels, which keeps every product inside 64 bits.
constexpr int64_t kSub = 16;
constexpr float kGuard = 4194304.0f;
constexpr double kFixed = 65536.0;  // texel coordinates and colours step in 16.16 fixed point

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Rounds to the nearest integer without a library call (a plain conversion truncates).
int64_t Round(double x) {
    return static_cast<int64_t>(x >= 0 ? x + 0.5 : x - 0.5);
}

int64_t Floor(double x) {
    const int64_t i = static_cast<int64_t>(x);
    return static_cast<double>(i) > x ? i - 1 : i;
}

// One edge's test along the current row: pixel i is inside where start + step * i >= bias. From
// row to row `start` moves by `rowStep`, and the crossing (where the test flips) by `crossingStep`.
struct EdgeWalk {
    int64_t start, step, rowStep, bias;
    double crossing, crossingStep;

    void NextRow() {
        start += rowStep;
        crossing += crossingStep;
    }

    // Narrows the row's pixels [first, last] to those that pass. The crossing is an estimate from
    // floating point; the exact integer test settles it.
    void Narrow(int64_t& first, int64_t& last) const {
        const int64_t need = bias - start;
        auto passes = [&](int64_t i) { return step * i >= need; };
        if (step == 0) {
            if (need > 0)
                last = first - 1;
            return;
        }
        if (crossing > static_cast<double>(last) + 1.0) {
            if (step > 0)
                last = first - 1;
            return;
        }
        if (crossing < static_cast<double>(first) - 1.0) {
            if (step < 0)
                last = first - 1;
            return;
        }
        int64_t i = Floor(crossing);
        if (step > 0) {  // passes from the crossing on: find the first that passes
            while (passes(i - 1)) --i;
            while (!passes(i)) ++i;
            first = std::max(first, i);
        } else {  // passes up to the crossing: find the last that passes
            while (!passes(i)) --i;
            while (passes(i + 1)) ++i;
            last = std::min(last, i);
        }
    }
};

// A linear function of the screen: value at (x, y) = base + dx * x + dy * y (pixels, y down).
struct Plane {
    double base = 0, dx = 0, dy = 0;
    double At(double x, double y) const { return base + dx * x + dy * y; }
};

Plane PlaneThrough(const double (&x)[3], const double (&y)[3], const double (&value)[3], double area2) {
    const double e1x = x[1] - x[0], e1y = y[1] - y[0], e2x = x[2] - x[0], e2y = y[2] - y[0];
    const double d1 = value[1] - value[0], d2 = value[2] - value[0];
    Plane p;
    p.dx = (d1 * e2y - d2 * e1y) / area2;
    p.dy = (d2 * e1x - d1 * e2x) / area2;
    p.base = value[0] - p.dx * x[0] - p.dy * y[0];
    return p;
}

// A span's start and step in 16.16 fixed point. Both are bounded (a step of 32768 texels a pixel is
// already past meaning), so a start plus a step for each pixel of the widest row stays in 64 bits
// whatever a degenerate triangle's planes say.
int64_t FixedStart(double v) {
    return Round(std::clamp(v * kFixed, -0x1p46, 0x1p46));
}

int64_t FixedStep(double v) {
    return Round(std::clamp(v * kFixed, -0x1p31, 0x1p31));
}

// What one span needs: where it starts in each interpolated quantity and how each steps per pixel.
struct Span {
    uint32_t* out;
    int count;
    int64_t u, du, v, dv;               // texel coordinates, 16.16
    int64_t c[4], dc[4];                // colour bytes, 16.16 (smooth shading)
    pixel::Rgba tint;                   // flat shading
};

struct Source {
    const PixelImage* texture;
    int64_t maxU, maxV;  // largest texel index, 16.16
};

enum class Shade { Flat, FlatWhite, Smooth };

const uint32_t kAlphaBits = pixel::Pack(0, 0, 0, 255);

template <bool Textured>
uint32_t Fetch(const Source& src, int64_t u, int64_t v) {
    if constexpr (!Textured)
        return 0xffffffffu;
    const int64_t tu = std::clamp<int64_t>(u, 0, src.maxU) >> 16;
    const int64_t tv = std::clamp<int64_t>(v, 0, src.maxV) >> 16;
    return src.texture->Row(static_cast<int>(tv))[tu];
}

// Texels along a span, one per pixel. The general walk clamps both coordinates at every step; a span
// that stays on one row of texels inside the texture (any unturned quad) reads that row directly.
struct FreeWalk {
    const Source& src;
    int64_t u, du, v, dv;
    uint32_t Next() {
        const uint32_t texel = Fetch<true>(src, u, v);
        u += du;
        v += dv;
        return texel;
    }
};

struct RowWalk {
    const uint32_t* row;
    int64_t u, du;
    uint32_t Next() {
        const uint32_t texel = row[u >> 16];
        u += du;
        return texel;
    }
};

struct NoWalk {
    uint32_t Next() { return 0xffffffffu; }
};

// Calls `fill` with the cheapest walk that reads the span's texels exactly.
template <class Fill>
void WithWalk(const Span& s, const Source& src, Fill&& fill) {
    const int64_t lastU = s.u + s.du * (s.count - 1);
    if (s.dv == 0 && s.v >= 0 && s.v <= src.maxV && std::min(s.u, lastU) >= 0 && std::max(s.u, lastU) <= src.maxU)
        fill(RowWalk{src.texture->Row(static_cast<int>(s.v >> 16)), s.u, s.du});
    else
        fill(FreeWalk{src, s.u, s.du, s.v, s.dv});
}

#if defined(__SSE2__)
// Flat shading, two pixels at a time.
template <BlendMode Blend, bool Textured, Shade Shading, class Walk>
void FillFlat(const Span& s, Walk walk) {
    namespace lanes = pixel::lanes;
    const uint32_t tintPixel = pixel::Pack(s.tint.r, s.tint.g, s.tint.b, s.tint.a);
    const __m128i tint = lanes::Load(tintPixel, tintPixel);
    auto colourOf = [&](uint32_t first, uint32_t second) {
        if constexpr (!Textured)
            return tint;
        const __m128i texels = lanes::Load(first, second);
        return Shading == Shade::Flat ? lanes::Modulate(texels, tint) : texels;
    };
    int i = 0;
    for (; i + 2 <= s.count; i += 2) {
        const uint32_t first = walk.Next();
        const uint32_t second = walk.Next();
        if (Blend != BlendMode::Opaque && ((first | second) & kAlphaBits) == 0)
            continue;  // clear texels change nothing
        lanes::StorePair(s.out + i, lanes::BlendOver<Blend>(lanes::LoadPair(s.out + i), colourOf(first, second)));
    }
    if (i < s.count) {
        const __m128i blended = lanes::BlendOver<Blend>(lanes::Load(s.out[i], 0), colourOf(walk.Next(), 0));
        s.out[i] = lanes::StoreFirst(blended);
    }
}
#endif

template <BlendMode Blend, bool Textured, Shade Shading>
void FillSpan(const Span& s, const Source& src) {
#if defined(__SSE2__)
    if constexpr (Shading != Shade::Smooth) {
        if constexpr (Textured)
            WithWalk(s, src, [&](auto walk) { FillFlat<Blend, Textured, Shading>(s, walk); });
        else
            FillFlat<Blend, Textured, Shading>(s, NoWalk{});
        return;
    }
#endif
    int64_t u = s.u, v = s.v;
    int64_t c[4] = {s.c[0], s.c[1], s.c[2], s.c[3]};
    for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv) {
        pixel::Rgba colour = pixel::Unpack(Fetch<Textured>(src, u, v));
        if constexpr (Shading == Shade::Smooth) {
            const pixel::Rgba tint{static_cast<uint32_t>(std::clamp<int64_t>(c[0] >> 16, 0, 255)),
                                   static_cast<uint32_t>(std::clamp<int64_t>(c[1] >> 16, 0, 255)),
                                   static_cast<uint32_t>(std::clamp<int64_t>(c[2] >> 16, 0, 255)),
                                   static_cast<uint32_t>(std::clamp<int64_t>(c[3] >> 16, 0, 255))};
            for (int k = 0; k < 4; ++k) c[k] += s.dc[k];
            colour = Textured ? pixel::Modulate(colour, tint) : tint;
        } else if constexpr (Shading == Shade::Flat) {
            colour = Textured ? pixel::Modulate(colour, s.tint) : s.tint;
        }
        s.out[i] = pixel::BlendOver<Blend>(s.out[i], colour);
    }
}

// Additive light from a texture with premultiplied colours, tinted by a flat colour already
// multiplied by its own alpha (alpha 0 in `s.tint`): dst + texel * tint, one product a channel.
void FillAddPremultiplied(const Span& s, const Source& src) {
#if defined(__SSE2__)
    WithWalk(s, src, [&](auto walk) {
        namespace lanes = pixel::lanes;
        const uint32_t tintPixel = pixel::Pack(s.tint.r, s.tint.g, s.tint.b, 0);
        const __m128i tint = lanes::Load(tintPixel, tintPixel);
        int i = 0;
        for (; i + 2 <= s.count; i += 2) {
            const uint32_t first = walk.Next();
            const uint32_t second = walk.Next();
            if (((first | second) & kAlphaBits) == 0)
                continue;
            const __m128i light = lanes::Modulate(lanes::Load(first, second), tint);
            lanes::StorePair(s.out + i, _mm_add_epi16(lanes::LoadPair(s.out + i), light));
        }
        if (i < s.count) {
            const __m128i light = lanes::Modulate(lanes::Load(walk.Next(), 0), tint);
            s.out[i] = lanes::StoreFirst(_mm_add_epi16(lanes::Load(s.out[i], 0), light));
        }
    });
#else
    int64_t u = s.u, v = s.v;
    for (int i = 0; i < s.count; ++i, u += s.du, v += s.dv) {
        const pixel::Rgba texel = pixel::Unpack(Fetch<true>(src, u, v));
        const pixel::Rgba dst = pixel::Unpack(s.out[i]);
        s.out[i] = pixel::Pack(std::min(255u, dst.r + pixel::Div255(texel.r * s.tint.r)),
                               std::min(255u, dst.g + pixel::Div255(texel.g * s.tint.g)),
                               std::min(255u, dst.b + pixel::Div255(texel.b * s.tint.b)), dst.a);
    }
#endif
}

using SpanFiller = void (*)(const Span&, const Source&);

template <BlendMode Blend>
SpanFiller PickFiller(bool textured, Shade shading) {
    if (textured) {
        switch (shading) {
            case Shade::Flat: return FillSpan<Blend, true, Shade::Flat>;
            case Shade::FlatWhite: return FillSpan<Blend, true, Shade::FlatWhite>;
            case Shade::Smooth: return FillSpan<Blend, true, Shade::Smooth>;
        }
    }
    return shading == Shade::Smooth ? FillSpan<Blend, false, Shade::Smooth> : FillSpan<Blend, false, Shade::Flat>;
}

SpanFiller PickFiller(BlendMode blend, bool textured, Shade shading) {
    switch (blend) {
        case BlendMode::Additive: return PickFiller<BlendMode::Additive>(textured, shading);
        case BlendMode::Opaque: return PickFiller<BlendMode::Opaque>(textured, shading);
        case BlendMode::Alpha: break;
    }
    return PickFiller<BlendMode::Alpha>(textured, shading);
}

}  // namespace

void RasterizeTriangle(PixelImage& target, const PixelBox& clip, std::span<const RenderVertex, 3> corners,
                       const PixelImage* texture, BlendMode blend, const PixelImage* premultiplied) {
    if (clip.IsEmpty())
        return;
    for (const RenderVertex& corner : corners) {  // a corner nowhere (NaN, infinite) draws nothing
        const bool placed = std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
        const bool mapped = !texture || (std::isfinite(corner.uv.x) && std::isfinite(corner.uv.y));
        if (!placed || !mapped)
            return;
    }
    const float height = static_cast<float>(target.height);
    int64_t X[3], Y[3];
    int order[3] = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        X[i] = Round(double(std::clamp(corners[i].position.x, -kGuard, kGuard)) * kSub);
        Y[i] = Round(double(std::clamp(height - corners[i].position.y, -kGuard, kGuard)) * kSub);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0)
        return;
    if (area < 0) {  // one winding for all, so "inside" is the same sign of every edge
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }

    // Rows whose centres can be inside, within the clip.
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int rowFirst = static_cast<int>(std::max<int64_t>(clip.y0, FloorDiv(minY, kSub)));
    const int rowLast = static_cast<int>(std::min<int64_t>(clip.y1 - 1, FloorDiv(maxY, kSub)));
    const int64_t colFirst = std::max<int64_t>(clip.x0, FloorDiv(minX, kSub));
    const int64_t colLast = std::min<int64_t>(clip.x1 - 1, FloorDiv(maxX, kSub));
    if (rowFirst > rowLast || colFirst > colLast)
        return;

    // Edge a→b at p: (b.x - a.x)(p.y - a.y) - (b.y - a.y)(p.x - a.x), positive inside. A centre on
    // the edge counts when the edge faces one fixed way; the neighbour sharing it faces the other.
    EdgeWalk edges[3];
    const int64_t firstCentreY = rowFirst * kSub + kSub / 2;
    for (int k = 0; k < 3; ++k) {
        const int i = k, j = (k + 1) % 3;
        const int64_t a = -(Y[j] - Y[i]), b = X[j] - X[i];  // value = a * px + b * py + c
        const int64_t c = -a * X[i] - b * Y[i];
        EdgeWalk& e = edges[k];
        e.start = a * (kSub / 2) + b * firstCentreY + c;
        e.step = a * kSub;
        e.rowStep = b * kSub;
        e.bias = (a > 0 || (a == 0 && b > 0)) ? 0 : 1;
        if (e.step != 0) {
            e.crossing = static_cast<double>(e.bias - e.start) / static_cast<double>(e.step);
            e.crossingStep = -static_cast<double>(e.rowStep) / static_cast<double>(e.step);
        }
    }

    // Interpolated quantities as planes over the screen, from the snapped corners.
    double fx[3], fy[3];
    for (int i = 0; i < 3; ++i) {
        fx[i] = static_cast<double>(X[i]) / kSub;
        fy[i] = static_cast<double>(Y[i]) / kSub;
    }
    const double area2 = static_cast<double>(area) / (kSub * kSub);
    const RenderVertex* v[3] = {&corners[order[0]], &corners[order[1]], &corners[order[2]]};

    const bool textured = texture && texture->width > 0 && texture->height > 0;
    Source source{textured ? texture : nullptr, 0, 0};
    Plane uPlane, vPlane;
    if (textured) {
        source.maxU = (static_cast<int64_t>(texture->width) << 16) - 1;
        source.maxV = (static_cast<int64_t>(texture->height) << 16) - 1;
        const double w = texture->width, h = texture->height;  // in double: any finite uv stays finite
        const double us[3] = {v[0]->uv.x * w, v[1]->uv.x * w, v[2]->uv.x * w};
        const double vs[3] = {v[0]->uv.y * h, v[1]->uv.y * h, v[2]->uv.y * h};
        uPlane = PlaneThrough(fx, fy, us, area2);
        vPlane = PlaneThrough(fx, fy, vs, area2);
    }

    pixel::Rgba bytes[3];
    for (int i = 0; i < 3; ++i)
        bytes[i] = {pixel::ByteOf(v[i]->color.r), pixel::ByteOf(v[i]->color.g), pixel::ByteOf(v[i]->color.b),
                    pixel::ByteOf(v[i]->color.a)};
    auto same = [](const pixel::Rgba& p, const pixel::Rgba& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    const bool flat = same(bytes[0], bytes[1]) && same(bytes[0], bytes[2]);
    const bool white = flat && bytes[0].r == 255 && bytes[0].g == 255 && bytes[0].b == 255 && bytes[0].a == 255;
    const Shade shading = !flat ? Shade::Smooth : (white && textured ? Shade::FlatWhite : Shade::Flat);
    if (flat && bytes[0].a == 0 && blend != BlendMode::Opaque)
        return;  // fully transparent: nothing changes
    Plane colourPlanes[4];
    if (!flat) {
        for (int k = 0; k < 4; ++k) {
            auto channel = [k](const pixel::Rgba& p) { return double(k == 0 ? p.r : k == 1 ? p.g : k == 2 ? p.b : p.a); };
            const double values[3] = {channel(bytes[0]), channel(bytes[1]), channel(bytes[2])};
            colourPlanes[k] = PlaneThrough(fx, fy, values, area2);
        }
    }
    SpanFiller fill = PickFiller(blend, textured, shading);
    Span span{};
    span.tint = bytes[0];
    if (textured && flat && blend == BlendMode::Additive && premultiplied &&
        premultiplied->width == texture->width && premultiplied->height == texture->height) {
        fill = FillAddPremultiplied;
        source.texture = premultiplied;
        span.tint = {pixel::Div255(bytes[0].r * bytes[0].a), pixel::Div255(bytes[0].g * bytes[0].a),
                     pixel::Div255(bytes[0].b * bytes[0].a), 0};
    }
    // A whole-texel, unturned, untinted opaque copy is a plain copy of texels (cached layers).
    const bool straightCopy = textured && blend == BlendMode::Opaque && shading == Shade::FlatWhite &&
                              FixedStep(uPlane.dx) == 65536 && FixedStep(vPlane.dx) == 0;

    for (int row = rowFirst; row <= rowLast; ++row) {
        int64_t first = colFirst, last = colLast;
        for (EdgeWalk& e : edges) {
            e.Narrow(first, last);
            e.NextRow();
        }
        if (first > last)
            continue;
        const double cx = static_cast<double>(first) + 0.5, cy = static_cast<double>(row) + 0.5;
        span.out = target.Row(row) + first;
        span.count = static_cast<int>(last - first + 1);
        if (textured) {
            span.u = FixedStart(uPlane.At(cx, cy));
            span.v = FixedStart(vPlane.At(cx, cy));
            span.du = FixedStep(uPlane.dx);
            span.dv = FixedStep(vPlane.dx);
            if (straightCopy && span.u >= 0 && ((span.u >> 16) + span.count - 1) <= (source.maxU >> 16) &&
                span.v >= 0 && span.v <= source.maxV) {
                std::memcpy(span.out, texture->Row(static_cast<int>(span.v >> 16)) + (span.u >> 16),
                            static_cast<size_t>(span.count) * 4);
                continue;
            }
        }
        if (!flat) {
            for (int k = 0; k < 4; ++k) {
                span.c[k] = FixedStart(colourPlanes[k].At(cx, cy));
                span.dc[k] = FixedStep(colourPlanes[k].dx);
            }
        }
        fill(span, source);
    }
}

}  // namespace engine

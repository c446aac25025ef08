#pragma once
#include "engine/render/RenderBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixel {

// Channels of a pixel as bytes R, G, B, A in memory order (the same on any byte order).
struct Rgba {
    uint32_t r, g, b, a;
};

inline Rgba Unpack(uint32_t pixel) {
    uint8_t bytes[4];
    std::memcpy(bytes, &pixel, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

inline uint32_t Pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b),
                              static_cast<uint8_t>(a)};
    uint32_t pixel;
    std::memcpy(&pixel, bytes, 4);
    return pixel;
}

// A colour channel of [0, 1] as a byte, rounded; outside values clamp, and NaN is 0.
inline uint32_t ByteOf(float channel) {
    return channel > 0.0f ? (channel < 1.0f ? static_cast<uint32_t>(channel * 255.0f + 0.5f) : 255u) : 0u;
}

// x / 255 rounded, exact for the products of two bytes.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// A texel (or white, untextured) tinted by a colour of bytes: each channel times the tint's.
inline Rgba Modulate(Rgba texel, Rgba tint) {
    return {Div255(texel.r * tint.r), Div255(texel.g * tint.g), Div255(texel.b * tint.b),
            Div255(texel.a * tint.a)};
}

// The blends, as SDL's renderers define them, on straight (not premultiplied) alpha:
//   Alpha     rgb = src * a + dst * (1 - a),  a = a + dst.a * (1 - a)
//   Additive  rgb = dst + src * a (clamped),  a = dst.a
//   Opaque    the source as it is
template <BlendMode Blend>
inline uint32_t BlendOver(uint32_t destination, Rgba src) {
    if constexpr (Blend == BlendMode::Opaque) {
        return Pack(src.r, src.g, src.b, src.a);
    } else if constexpr (Blend == BlendMode::Additive) {
        if (src.a == 0)
            return destination;
        const Rgba dst = Unpack(destination);
        return Pack(std::min(255u, dst.r + Div255(src.r * src.a)), std::min(255u, dst.g + Div255(src.g * src.a)),
                    std::min(255u, dst.b + Div255(src.b * src.a)), dst.a);
    } else {
        if (src.a == 0)
            return destination;
        if (src.a == 255)
            return Pack(src.r, src.g, src.b, 255);
        const Rgba dst = Unpack(destination);
        const uint32_t keep = 255 - src.a;
        return Pack(Div255(src.r * src.a + dst.r * keep), Div255(src.g * src.a + dst.g * keep),
                    Div255(src.b * src.a + dst.b * keep), src.a + Div255(dst.a * keep));
    }
}

#if defined(__SSE2__)
// The same blends on SSE2 lanes, two pixels at a time: each pixel as four 16-bit channels, the first
// pixel in the low half of the register.
namespace lanes {

inline __m128i Load(uint32_t first, uint32_t second) {
    return _mm_unpacklo_epi8(_mm_set_epi32(0, 0, static_cast<int>(second), static_cast<int>(first)),
                             _mm_setzero_si128());
}

inline __m128i LoadPair(const uint32_t* pixels) {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pixels)), _mm_setzero_si128());
}

inline void StorePair(uint32_t* pixels, __m128i channels) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(pixels), _mm_packus_epi16(channels, channels));
}

inline uint32_t StoreFirst(__m128i channels) {
    return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(channels, channels)));
}

// Products of bytes back to bytes, rounded: (x + 128) * 257 >> 16.
inline __m128i Div255(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i Modulate(__m128i texel, __m128i tint) {
    return Div255(_mm_mullo_epi16(texel, tint));
}

inline __m128i AlphaLanes() {
    return _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
}

// Each pixel's alpha in its colour lanes.
inline __m128i SpreadAlpha(__m128i src) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// Both pixels of `src` over the two of `dst`.
template <BlendMode Blend>
inline __m128i BlendOver(__m128i dst, __m128i src) {
    if constexpr (Blend == BlendMode::Opaque) {
        return src;
    } else if constexpr (Blend == BlendMode::Additive) {
        // dst + src * a; the alpha lanes add nothing, and packing saturates at 255.
        const __m128i weight = _mm_andnot_si128(AlphaLanes(), SpreadAlpha(src));
        return _mm_add_epi16(dst, Div255(_mm_mullo_epi16(src, weight)));
    } else {
        // src * a + dst * (255 - a); the alpha lanes take src.a * 255 + dst.a * (255 - a).
        const __m128i alpha = SpreadAlpha(src);
        const __m128i weight = _mm_or_si128(_mm_andnot_si128(AlphaLanes(), alpha),
                                            _mm_and_si128(AlphaLanes(), _mm_set1_epi16(255)));
        const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        return Div255(_mm_add_epi16(_mm_mullo_epi16(src, weight), _mm_mullo_epi16(dst, keep)));
    }
}

}  // namespace lanes
#endif

}  // namespace engine::pixel

#pragma once

// What the rasterizer's row drawing is made of, shared by its plain and its wide-vector rows:
// how a triangle samples its picture, the vertex colour, and the per-pixel arithmetic every
// path must give bit for bit.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/render/SoftwareRasterizer.h"

namespace engine {
namespace raster {

// Texel positions are stepped in 32.32 fixed point.
constexpr int kTexelFractionBits = 32;
constexpr double kTexelOne = 4294967296.0;

// x * y / 255, rounded, for 8-bit x and y.
inline std::uint32_t mul255(std::uint32_t x, std::uint32_t y) {
    const std::uint32_t t = x * y + 128;
    return (t + (t >> 8)) >> 8;
}

// Blends an ARGB colour `src` (its alpha ignored) with alpha `a` over `dst`, one rounding per
// channel: two channels per multiplication, in 16-bit lanes that cannot overflow (255 * 255 + the
// rounding stays below 65536).
inline std::uint32_t blendPacked(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    constexpr std::uint32_t kLanes = 0x00FF00FFu;
    constexpr std::uint32_t kHalf = 0x00800080u;
    const std::uint32_t rest = 255 - a;
    std::uint32_t rb = (src & kLanes) * a + (dst & kLanes) * rest + kHalf;
    rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
    // Alpha: a * 255 + d * (1 - a), so the source's alpha lane is 255.
    std::uint32_t ag =
        (0x00FF0000u | ((src >> 8) & 0xFFu)) * a + ((dst >> 8) & kLanes) * rest + kHalf;
    ag = ((ag + ((ag >> 8) & kLanes)) >> 8) & kLanes;
    return rb | (ag << 8);
}

// A value that varies linearly over the triangle, as a function of the pixel position.
struct Gradient {
    double atOrigin = 0.0;  // at pixel (0, 0)
    double perX = 0.0;
    double perY = 0.0;

    double at(double x, double y) const { return atOrigin + perX * x + perY * y; }
};

// The plane through three values at three corners (in pixels).
inline Gradient gradientOf(const double x[3], const double y[3], const double value[3]) {
    const double e1x = x[1] - x[0], e1y = y[1] - y[0];
    const double e2x = x[2] - x[0], e2y = y[2] - y[0];
    const double det = e1x * e2y - e1y * e2x;
    const double d1 = value[1] - value[0], d2 = value[2] - value[0];
    Gradient g;
    g.perX = (d1 * e2y - d2 * e1y) / det;
    g.perY = (d2 * e1x - d1 * e2x) / det;
    g.atOrigin = value[0] - g.perX * x[0] - g.perY * y[0];
    return g;
}

// Where and how a triangle samples its picture.
struct Sampler {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int width = 0;  // texels in a row
    Gradient u;     // in texels
    Gradient v;
    int minX = 0, maxX = 0;  // texels the triangle may show: the ones its corners span
    int minY = 0, maxY = 0;

    std::uint32_t texelInside(std::int64_t tu, std::int64_t tv) const {
        return pixels[static_cast<int>(tv >> kTexelFractionBits) * pitch +
                      static_cast<int>(tu >> kTexelFractionBits)];
    }
    bool isInside(std::int64_t tu, std::int64_t tv) const {
        const std::int64_t x = tu >> kTexelFractionBits;
        const std::int64_t y = tv >> kTexelFractionBits;
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    std::uint32_t texel(std::int64_t tu, std::int64_t tv) const {
        int x = static_cast<int>(tu >> kTexelFractionBits);
        int y = static_cast<int>(tv >> kTexelFractionBits);
        x = x < minX ? minX : (x > maxX ? maxX : x);
        y = y < minY ? minY : (y > maxY ? maxY : y);
        return pixels[y * pitch + x];
    }
};

struct Colour {
    std::uint32_t r, g, b, a;

    bool isWhite() const { return r == 255 && g == 255 && b == 255 && a == 255; }
    std::uint32_t argb() const { return (a << 24) | (r << 16) | (g << 8) | b; }
};

// A translucent colour blended over pixels in 16-bit lanes: for each channel c of the colour
// (its alpha lane 255), (c * a + d * (255 - a) + 128) / 255 is (d * keep + add.c) / 255, so only
// the pixel below d changes from lane to lane.
struct FillLanes {
    std::uint32_t keep;  // 255 - a
    Colour add;          // c * a + 128 for each channel, at most 65153
};

inline FillLanes fillLanesOf(const Colour& colour) {
    const auto lane = [&](std::uint32_t c) { return c * colour.a + 128; };
    return FillLanes{255 - colour.a,
                     Colour{lane(colour.r), lane(colour.g), lane(colour.b), lane(255)}};
}

// How a one-colour picture's texels are multiplied before blending: not at all (white), in
// alpha only (white faded), or in every channel.
enum class Tint { kNone, kAlpha, kFull };

inline Tint tintOf(const Colour& colour) {
    if (colour.isWhite()) {
        return Tint::kNone;
    }
    return colour.r == 255 && colour.g == 255 && colour.b == 255 ? Tint::kAlpha : Tint::kFull;
}

// Calls `draw(tint, upright)` with the tint's kind and whether the spans' rows run straight
// across the picture (`stepV` 0) as compile-time constants (`decltype(tint)::value`), so that
// a span kernel is made once for each case and picked here.
template <typename Draw>
void forSpanKind(const Colour& tint, std::int64_t stepV, Draw&& draw) {
    const auto withUpright = [&](auto kind) {
        if (stepV == 0) {
            draw(kind, std::true_type{});
        } else {
            draw(kind, std::false_type{});
        }
    };
    switch (tintOf(tint)) {
        case Tint::kNone:
            withUpright(std::integral_constant<Tint, Tint::kNone>{});
            break;
        case Tint::kAlpha:
            withUpright(std::integral_constant<Tint, Tint::kAlpha>{});
            break;
        case Tint::kFull:
            withUpright(std::integral_constant<Tint, Tint::kFull>{});
            break;
    }
}

// Functions that only ask for memory early are always inlined: the compiler counts a prefetch
// as doing nothing and may drop a call to a function made only of them (GCC does, for one that
// calls another), prefetches and all.
#define HAMCAGE_PREFETCHING __attribute__((always_inline)) inline

// Asks for the pixels of the row below early: rows lie a frame's width apart, too far for the
// processor to guess, and waiting for them costs more than blending.
HAMCAGE_PREFETCHING void prefetchRow(const std::uint8_t* row, int count) {
    constexpr int kLine = 64;
    for (int offset = 0; offset < count * 4; offset += kLine) {
        __builtin_prefetch(row + offset, 1);
    }
}

// The frame's rows lie a frame's width apart, too far for the processor to guess, and the
// pixels of a row come from memory slower than a row is blended: they are asked for this many
// rows ahead.
constexpr std::size_t kRowsAhead = 4;

// Before the spans are drawn: asks for the frame's pixels of their first rows.
HAMCAGE_PREFETCHING void prefetchFirstSpans(const RasterSpan* spans, std::size_t spanCount) {
    for (std::size_t j = 0; j < std::min(kRowsAhead, spanCount); ++j) {
        prefetchRow(reinterpret_cast<const std::uint8_t*>(spans[j].dst), spans[j].count);
    }
}

// While span `j` is drawn: asks for the frame's row kRowsAhead on and, for an upright picture,
// the picture's row of the next span.
HAMCAGE_PREFETCHING void prefetchAhead(const RasterSpan* spans, std::size_t spanCount,
                                       std::size_t j, const Sampler& sampler, std::int64_t stepU,
                                       bool upright) {
    if (j + kRowsAhead < spanCount) {
        const RasterSpan& ahead = spans[j + kRowsAhead];
        prefetchRow(reinterpret_cast<const std::uint8_t*>(ahead.dst), ahead.count);
    }
    if (upright && j + 1 < spanCount) {
        const RasterSpan& next = spans[j + 1];
        const std::int64_t a = next.u >> kTexelFractionBits;
        const std::int64_t b = (next.u + stepU * (next.count - 1)) >> kTexelFractionBits;
        const std::int64_t from = std::min(a, b);
        prefetchRow(reinterpret_cast<const std::uint8_t*>(
                        sampler.pixels + (next.v >> kTexelFractionBits) * sampler.pitch + from),
                    static_cast<int>(std::max(a, b) - from + 1));
    }
}

// Rows are drawn in two passes through a short buffer: the texels are fetched first, then
// multiplied and blended, which is simple enough to do several pixels at a time.
constexpr int kChunk = 256;

// The texels of `count` pixels of a row, from texel position (tu, tv) in steps.
template <bool kClamp>
void fetchTexels(std::uint32_t* out, int count, const Sampler& sampler, std::int64_t tu,
                 std::int64_t tv, std::int64_t stepU, std::int64_t stepV) {
    if (!kClamp && stepV == 0) {
        // An upright picture reads along one texel row.
        const std::uint32_t* row =
            sampler.pixels + static_cast<int>(tv >> kTexelFractionBits) * sampler.pitch;
        for (int i = 0; i < count; ++i, tu += stepU) {
            out[i] = row[tu >> kTexelFractionBits];
        }
        return;
    }
    for (int i = 0; i < count; ++i, tu += stepU, tv += stepV) {
        out[i] = kClamp ? sampler.texel(tu, tv) : sampler.texelInside(tu, tv);
    }
}

// Multiplies one straight-alpha ARGB pixel by `tint` and blends it over `dst`.
inline std::uint32_t blendPixel(std::uint32_t dst, std::uint32_t src, const Colour& tint,
                                bool tinted) {
    std::uint32_t a = src >> 24;
    if (tinted) {
        a = mul255(a, tint.a);
        src = (mul255((src >> 16) & 0xFF, tint.r) << 16) |
              (mul255((src >> 8) & 0xFF, tint.g) << 8) | mul255(src & 0xFF, tint.b);
    }
    if (a == 0) {
        return dst;
    }
    return a == 255 ? (0xFF000000u | src) : blendPacked(dst, src, a);
}

}  // namespace raster
}  // namespace engine

#include "engine/render/RasterWidestRows.h"

#include <algorithm>

#if defined(HAMCAGE_RASTER_AVX512)
// GCC's 512-bit intrinsics start some results from a deliberately undefined value, which its
// own uninitialized-value warnings then report inside its header.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#endif

namespace engine {
namespace raster {

#if defined(HAMCAGE_RASTER_AVX512)
namespace {

// Everything here runs only where the processor has these (the rest of the program is built for
// the baseline).
#define WIDEST_VECTORS __attribute__((target("avx512f,avx512bw")))

bool widestVectorsAllowed = true;

bool hasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return has && widestVectorsAllowed;
}

// What a run of spans blends with, set up once for all of its groups of sixteen.
struct GroupConstants {
    __m512i alphaBytes;  // 0xFF000000 in each pixel
    __m512i halfBytes;   // 128 in each byte
    __m512i half;        // 128 in each 16-bit lane
    __m512i half32;      // 128 in each 32-bit lane
    __m512i by257;       // 257 in each 16-bit lane
    __m512i alphaLanes;  // 255 in the alpha lane of each pixel widened to 16-bit lanes
    __m512i alphaLow;    // byte shuffles spreading each pixel's alpha byte over its four lanes,
    __m512i alphaHigh;   // for the lower and the upper two pixels of each 128-bit quarter
    __m512i tint;        // kFull: the tint in 16-bit lanes, b g r a; kAlpha: its alpha per pixel
};

// A 128-bit pattern in each quarter of a vector: the byte and word instructions work by quarters.
WIDEST_VECTORS inline __m512i everyQuarter(__m128i pattern) {
    return _mm512_broadcast_i32x4(pattern);
}

// Byte shuffle taking byte `at` (and at + 4) of each pixel pair into four 16-bit lanes each.
WIDEST_VECTORS inline __m512i spreadByte(int at) {
    const char z = static_cast<char>(0x80);  // a zero byte
    const char a = static_cast<char>(at), b = static_cast<char>(at + 4);
    return everyQuarter(_mm_setr_epi8(a, z, a, z, a, z, a, z, b, z, b, z, b, z, b, z));
}

// The channels of `tint` (each up to 16 bits) in 16-bit lanes, in a pixel's order b g r a.
WIDEST_VECTORS inline __m512i tintLanes(const Colour& tint) {
    const auto t = [](std::uint32_t c) { return static_cast<short>(c); };
    return everyQuarter(_mm_set_epi16(t(tint.a), t(tint.r), t(tint.g), t(tint.b), t(tint.a),
                                      t(tint.r), t(tint.g), t(tint.b)));
}

template <Tint kTint>
WIDEST_VECTORS GroupConstants groupConstants(const Colour& tint) {
    GroupConstants k;
    k.alphaBytes = _mm512_set1_epi32(static_cast<int>(0xFF000000u));
    k.halfBytes = _mm512_set1_epi8(static_cast<char>(0x80));
    k.half = _mm512_set1_epi16(128);
    k.half32 = _mm512_set1_epi32(128);
    k.by257 = _mm512_set1_epi16(257);
    k.alphaLanes = everyQuarter(_mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0));
    // kAlpha spreads the faded alpha, which it leaves in each pixel's lowest byte.
    k.alphaLow = spreadByte(kTint == Tint::kAlpha ? 0 : 3);
    k.alphaHigh = spreadByte(kTint == Tint::kAlpha ? 8 : 11);
    k.tint = kTint == Tint::kFull ? tintLanes(tint) : _mm512_set1_epi32(static_cast<int>(tint.a));
    return k;
}

// x / 255 rounded as divide255 does, for x = y + 128 with y at most 255 * 255: that is exactly
// the upper half of x * 257.
WIDEST_VECTORS inline __m512i divide255Fast(__m512i x, const GroupConstants& k) {
    return _mm512_mulhi_epu16(x, k.by257);
}

// (s * a + d * (255 - a) + 128) / 255, rounded, in each 16-bit lane, from the pixel below `d`
// and `scaled` = d * 256 + 128, worked out as scaled - d + (s - d) * a: its true value lies in
// [0, 65153], so 16-bit lanes that wrap on the way give it exactly.
WIDEST_VECTORS inline __m512i blendLanes(__m512i s, __m512i a, __m512i d, __m512i scaled,
                                         const GroupConstants& k) {
    const __m512i sum = _mm512_add_epi16(_mm512_sub_epi16(scaled, d),
                                         _mm512_mullo_epi16(_mm512_sub_epi16(s, d), a));
    return divide255Fast(sum, k);
}

// Sixteen straight-alpha texels `s`, multiplied by the tint as kTint says, blended over the
// sixteen pixels `d` with blendPixel's arithmetic lane by lane (which leaves the pixel below as
// it is for alpha 0 and gives the texel for alpha 255).
template <Tint kTint>
WIDEST_VECTORS inline __m512i blendGroup(__m512i d, __m512i s, const GroupConstants& k) {
    const __m512i zero = _mm512_setzero_si512();
    __m512i low, high, alphaLow, alphaHigh;
    if (kTint == Tint::kFull) {
        low = _mm512_unpacklo_epi8(s, zero);
        high = _mm512_unpackhi_epi8(s, zero);
        low = divide255Fast(_mm512_add_epi16(_mm512_mullo_epi16(low, k.tint), k.half), k);
        high = divide255Fast(_mm512_add_epi16(_mm512_mullo_epi16(high, k.tint), k.half), k);
        alphaLow = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(low, 0xFF), 0xFF);
        alphaHigh = _mm512_shufflehi_epi16(_mm512_shufflelo_epi16(high, 0xFF), 0xFF);
        // The alpha lanes blend 255 with the alpha below: a + d * (1 - a).
        low = _mm512_or_si512(low, k.alphaLanes);
        high = _mm512_or_si512(high, k.alphaLanes);
    } else {
        if (kTint == Tint::kNone) {
            alphaLow = _mm512_shuffle_epi8(s, k.alphaLow);
            alphaHigh = _mm512_shuffle_epi8(s, k.alphaHigh);
        } else {
            // A white tint leaves the colour as it is and multiplies the alpha.
            const __m512i faded = divide255Fast(
                _mm512_add_epi32(_mm512_mullo_epi16(_mm512_srli_epi32(s, 24), k.tint), k.half32),
                k);
            alphaLow = _mm512_shuffle_epi8(faded, k.alphaLow);
            alphaHigh = _mm512_shuffle_epi8(faded, k.alphaHigh);
        }
        const __m512i lit = _mm512_or_si512(s, k.alphaBytes);
        low = _mm512_unpacklo_epi8(lit, zero);
        high = _mm512_unpackhi_epi8(lit, zero);
    }
    const __m512i outLow = blendLanes(low, alphaLow, _mm512_unpacklo_epi8(d, zero),
                                      _mm512_unpacklo_epi8(k.halfBytes, d), k);
    const __m512i outHigh = blendLanes(high, alphaHigh, _mm512_unpackhi_epi8(d, zero),
                                       _mm512_unpackhi_epi8(k.halfBytes, d), k);
    return _mm512_packus_epi16(outLow, outHigh);
}

// The `valid` lanes of sixteen pixels at `at` (the others zero, and never read) and the same
// for a store: a whole group by a plain load or store, which some processors do far quicker
// than a masked one, above all where the pixels are not in the cache.
WIDEST_VECTORS inline __m512i loadLanes(__mmask16 valid, const void* at) {
    return valid == 0xFFFF ? _mm512_loadu_si512(at) : _mm512_maskz_loadu_epi32(valid, at);
}

WIDEST_VECTORS inline void storeLanes(void* at, __mmask16 valid, __m512i value) {
    if (valid == 0xFFFF) {
        _mm512_storeu_si512(at, value);
    } else {
        _mm512_mask_storeu_epi32(at, valid, value);
    }
}

// Blends sixteen texels over the pixels at `dst`, in the `valid` lanes only (the others are
// neither read nor written). Untinted texels that are all transparent leave the pixels as they
// are, all opaque ones are copied: a picture drawn as it is has long runs of either.
template <Tint kTint>
WIDEST_VECTORS inline void blendGroupInto(std::uint32_t* dst, __m512i s, __mmask16 valid,
                                          const GroupConstants& k) {
    if (kTint == Tint::kNone) {
        if (_mm512_mask_test_epi32_mask(valid, s, k.alphaBytes) == 0) {
            return;
        }
        const __mmask16 opaque =
            _mm512_mask_cmpeq_epi32_mask(valid, _mm512_and_si512(s, k.alphaBytes), k.alphaBytes);
        if (opaque == valid) {
            storeLanes(dst, valid, s);
            return;
        }
    }
    storeLanes(dst, valid, blendGroup<kTint>(loadLanes(valid, dst), s, k));
}

// The positions of pixels first, first + 2, ..., first + 14 from `start` in `step`s.
WIDEST_VECTORS inline __m512i lanes(std::int64_t start, std::int64_t step, int first) {
    const auto at = [&](int pixel) { return start + step * (first + pixel); };
    return _mm512_set_epi64(at(14), at(12), at(10), at(8), at(6), at(4), at(2), at(0));
}

// The texel numbers of sixteen pixels from 32.32 positions: even pixels in `even`, odd ones in
// `odd`; the whole part of each is its upper 32 bits (floor, also below 0).
WIDEST_VECTORS inline __m512i wholeParts(__m512i even, __m512i odd) {
    return _mm512_mask_blend_epi32(0xAAAA, _mm512_srli_epi64(even, kTexelFractionBits), odd);
}

// The lanes below `count`.
inline __mmask16 firstLanes(int count) {
    if (count <= 0) {
        return 0;
    }
    return count >= 16 ? static_cast<__mmask16>(0xFFFF)
                       : static_cast<__mmask16>((1u << count) - 1u);
}

// The texels at sixteen indices into `pixels`.
WIDEST_VECTORS inline __m512i gatherTexels(const int* pixels, __m512i index) {
    return _mm512_i32gather_epi32(index, pixels, 4);
}

// The texels of sixteen pixels of an upright picture's row from their texel columns, the first
// and the last of which are given: one or two loads rearranged when the sixteen lie within a few
// neighbours (the loads go no further than the row's end), else sixteen separate reads.
WIDEST_VECTORS inline __m512i uprightTexels(const std::uint32_t* texelRow, int width,
                                            __m512i column, int first, int last) {
    const int* row = reinterpret_cast<const int*>(texelRow);
    const int low = std::min(first, last);
    const int span = std::max(first, last) - low;
    const __m512i offset = _mm512_sub_epi32(column, _mm512_set1_epi32(low));
    const int rest = width - low;  // texels from `low` to the row's end
    if (span < 16) {
        return _mm512_permutexvar_epi32(offset, loadLanes(firstLanes(rest), row + low));
    }
    if (span < 32) {
        return _mm512_permutex2var_epi32(loadLanes(firstLanes(rest), row + low), offset,
                                         loadLanes(firstLanes(rest - 16), row + low + 16));
    }
    return gatherTexels(row, column);
}

// The spans of a picture drawn upright at its own size, not mirrored (most of a screen's
// pictures): the texels of a span lie side by side in the order of its pixels, so each group
// of sixteen is one plain load.
template <Tint kTint>
WIDEST_VECTORS void drawSideBySide(const RasterSpan* spans, std::size_t spanCount,
                                   const Sampler& sampler, const GroupConstants& k) {
    prefetchFirstSpans(spans, spanCount);
    for (std::size_t j = 0; j < spanCount; ++j) {
        const RasterSpan& span = spans[j];
        prefetchAhead(spans, spanCount, j, sampler, std::int64_t{1} << kTexelFractionBits, true);
        const std::uint32_t* texels =
            sampler.pixels + static_cast<int>(span.v >> kTexelFractionBits) * sampler.pitch +
            static_cast<int>(span.u >> kTexelFractionBits);
        for (int i = 0; i < span.count; i += 16) {
            const __mmask16 valid = firstLanes(span.count - i);
            blendGroupInto<kTint>(span.dst + i, loadLanes(valid, texels + i), valid, k);
        }
    }
}

// The rows of one textured one-colour triangle or quad, all of whose samples lie inside the
// picture, sixteen pixels at a time; a row's last group has only as many lanes as pixels are
// left.
template <Tint kTint, bool kUpright>
WIDEST_VECTORS void drawSpansWidest(const RasterSpan* spans, std::size_t spanCount,
                                    const Sampler& sampler, std::int64_t stepU, std::int64_t stepV,
                                    const Colour& tint) {
    const GroupConstants k = groupConstants<kTint>(tint);
    if (kUpright && stepU == std::int64_t{1} << kTexelFractionBits) {
        drawSideBySide<kTint>(spans, spanCount, sampler, k);
        return;
    }
    const __m512i firstU = lanes(0, stepU, 0), secondU = lanes(0, stepU, 1);
    const __m512i firstV = lanes(0, stepV, 0), secondV = lanes(0, stepV, 1);
    const __m512i sixteenU = _mm512_set1_epi64(stepU * 16);
    const __m512i sixteenV = _mm512_set1_epi64(stepV * 16);
    const __m512i pitch = _mm512_set1_epi32(sampler.pitch);
    const int* pixels = reinterpret_cast<const int*>(sampler.pixels);
    prefetchFirstSpans(spans, spanCount);
    for (std::size_t j = 0; j < spanCount; ++j) {
        const RasterSpan& span = spans[j];
        prefetchAhead(spans, spanCount, j, sampler, stepU, kUpright);
        const std::uint32_t* texelRow =
            sampler.pixels + static_cast<int>(span.v >> kTexelFractionBits) * sampler.pitch;
        const __m512i u = _mm512_set1_epi64(span.u);
        const __m512i v = _mm512_set1_epi64(span.v);
        __m512i evenU = _mm512_add_epi64(u, firstU), oddU = _mm512_add_epi64(u, secondU);
        __m512i evenV = _mm512_add_epi64(v, firstV), oddV = _mm512_add_epi64(v, secondV);
        for (int i = 0; i < span.count; i += 16) {
            const int n = std::min(16, span.count - i);
            const __mmask16 valid = firstLanes(n);
            // Lanes past the row's end read what its first pixel reads, never outside.
            const std::int64_t groupU = span.u + stepU * i;
            const int first = static_cast<int>(groupU >> kTexelFractionBits);
            __m512i column = wholeParts(evenU, oddU);
            __m512i texels;
            if (kUpright) {
                const int last = static_cast<int>((groupU + stepU * (n - 1)) >> kTexelFractionBits);
                column = _mm512_mask_blend_epi32(valid, _mm512_set1_epi32(first), column);
                texels = uprightTexels(texelRow, sampler.width, column, first, last);
            } else {
                const int firstIndex =
                    static_cast<int>((span.v + stepV * i) >> kTexelFractionBits) * sampler.pitch +
                    first;
                const __m512i index =
                    _mm512_add_epi32(_mm512_mullo_epi32(wholeParts(evenV, oddV), pitch), column);
                texels = gatherTexels(
                    pixels, _mm512_mask_blend_epi32(valid, _mm512_set1_epi32(firstIndex), index));
            }
            blendGroupInto<kTint>(span.dst + i, texels, valid, k);
            evenU = _mm512_add_epi64(evenU, sixteenU);
            oddU = _mm512_add_epi64(oddU, sixteenU);
            if (!kUpright) {
                evenV = _mm512_add_epi64(evenV, sixteenV);
                oddV = _mm512_add_epi64(oddV, sixteenV);
            }
        }
    }
}

// FillLanes' blend of the pixels below `below`, widened to 16-bit lanes.
WIDEST_VECTORS inline __m512i fillBlend(__m512i below, __m512i keep, __m512i add, __m512i by257) {
    return _mm512_mulhi_epu16(_mm512_add_epi16(_mm512_mullo_epi16(below, keep), add), by257);
}

// Blends one translucent colour over the pixels `below` into a row (they may be the row itself)
// with blendPixel's arithmetic, sixteen pixels at a time; the last group has only as many lanes
// as pixels are left.
WIDEST_VECTORS void fillRowWidest(std::uint32_t* dst, const std::uint32_t* below, int count,
                                  const Colour& colour) {
    const FillLanes lanes = fillLanesOf(colour);
    const __m512i add = tintLanes(lanes.add);
    const __m512i keep = _mm512_set1_epi16(static_cast<short>(lanes.keep));
    const __m512i by257 = _mm512_set1_epi16(257);
    const __m512i zero = _mm512_setzero_si512();
    for (int i = 0; i < count; i += 16) {
        const __mmask16 valid = firstLanes(count - i);
        const __m512i d = loadLanes(valid, below + i);
        const __m512i out =
            _mm512_packus_epi16(fillBlend(_mm512_unpacklo_epi8(d, zero), keep, add, by257),
                                fillBlend(_mm512_unpackhi_epi8(d, zero), keep, add, by257));
        storeLanes(dst + i, valid, out);
    }
}

}  // namespace

bool WidestRows::available() { return hasAvx512(); }

void WidestRows::allow(bool allowed) { widestVectorsAllowed = allowed; }

void WidestRows::drawSpans(const RasterSpan* spans, std::size_t spanCount, const Sampler& sampler,
                           std::int64_t stepU, std::int64_t stepV, const Colour& tint) {
    forSpanKind(tint, stepV, [&](auto kind, auto upright) {
        drawSpansWidest<decltype(kind)::value, decltype(upright)::value>(spans, spanCount, sampler,
                                                                         stepU, stepV, tint);
    });
}

void WidestRows::fillRow(std::uint32_t* dst, const std::uint32_t* below, int count,
                         const Colour& colour) {
    fillRowWidest(dst, below, count, colour);
}
#else
bool WidestRows::available() { return false; }

void WidestRows::allow(bool) {}

void WidestRows::drawSpans(const RasterSpan*, std::size_t, const Sampler&, std::int64_t,
                           std::int64_t, const Colour&) {}

void WidestRows::fillRow(std::uint32_t*, const std::uint32_t*, int, const Colour&) {}
#endif

}  // namespace raster
}  // namespace engine

#include "engine/render/RasterWideRows.h"

#include "engine/render/RasterWidestRows.h"

#if defined(HAMCAGE_RASTER_AVX2)
#include <immintrin.h>
#endif

namespace engine {
namespace raster {

#if defined(HAMCAGE_RASTER_AVX2)
namespace {

// Eight pixels at a time where the processor has 256-bit integer vectors (checked once at run
// time; the rest of the program is built for the baseline). The arithmetic is blendPixel's,
// lane by lane, so the pixels are the same as on the narrower paths.
bool wideVectorsAllowed = true;

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has && wideVectorsAllowed;
}

// The channels of `tint` (each up to 16 bits) in 16-bit lanes, in a pixel's order b g r a.
__attribute__((target("avx2"))) __m256i tintLanes(const Colour& tint) {
    const auto t = [](std::uint32_t c) { return static_cast<short>(c); };
    return _mm256_set_epi16(t(tint.a), t(tint.r), t(tint.g), t(tint.b), t(tint.a), t(tint.r),
                            t(tint.g), t(tint.b), t(tint.a), t(tint.r), t(tint.g), t(tint.b),
                            t(tint.a), t(tint.r), t(tint.g), t(tint.b));
}

// x / 255 rounded as divide255 does, for x = y + 128 with y at most 255 * 255: that is exactly
// the upper half of x * 257.
__attribute__((target("avx2"))) inline __m256i divide255Fast(__m256i x, __m256i by257) {
    return _mm256_mulhi_epu16(x, by257);
}

// What a run of spans blends with, set up once for all of its groups of eight.
struct GroupConstants {
    __m256i alphaBytes;  // 0xFF000000 in each pixel
    __m256i half;        // 128 in each 16-bit lane
    __m256i halfBytes;   // 128 in each byte
    __m256i alphaLow;    // byte shuffles spreading each pixel's alpha byte over its four lanes,
    __m256i alphaHigh;   // for the lower and the upper two pixels of each 128-bit half
    __m256i tint;        // kFull: the tint in 16-bit lanes, b g r a; kAlpha: its alpha per pixel
    __m256i half32;      // 128 in each 32-bit lane
    __m256i by257;       // 257 in each 16-bit lane
};

// Byte shuffle taking byte `at` (and at + 4) of each pixel pair into four 16-bit lanes each.
__attribute__((target("avx2"))) inline __m256i spreadByte(int at) {
    const char z = static_cast<char>(0x80);  // a zero byte
    const char a = static_cast<char>(at), b = static_cast<char>(at + 4);
    return _mm256_setr_epi8(a, z, a, z, a, z, a, z, b, z, b, z, b, z, b, z, a, z, a, z, a, z, a, z,
                            b, z, b, z, b, z, b, z);
}

template <Tint kTint>
__attribute__((target("avx2"))) GroupConstants groupConstants(const Colour& tint) {
    GroupConstants k;
    k.alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    k.half = _mm256_set1_epi16(128);
    k.halfBytes = _mm256_set1_epi8(static_cast<char>(0x80));
    // kAlpha spreads the faded alpha, which it leaves in each pixel's lowest byte.
    k.alphaLow = spreadByte(kTint == Tint::kAlpha ? 0 : 3);
    k.alphaHigh = spreadByte(kTint == Tint::kAlpha ? 8 : 11);
    k.tint = kTint == Tint::kFull ? tintLanes(tint) : _mm256_set1_epi32(static_cast<int>(tint.a));
    k.half32 = _mm256_set1_epi32(128);
    k.by257 = _mm256_set1_epi16(257);
    return k;
}

// (s * a + d * (255 - a) + 128) / 255, rounded, in each 16-bit lane, from the pixel below `d`
// and `scaled` = d * 256 + 128. It is worked out as scaled - d + (s - d) * a: its true value lies
// in [0, 65153], so 16-bit lanes that wrap on the way give it exactly, with one multiplication
// where the plain formula takes two.
__attribute__((target("avx2"))) inline __m256i blendLanes(__m256i s, __m256i a, __m256i d,
                                                          __m256i scaled, const GroupConstants& k) {
    const __m256i sum = _mm256_add_epi16(_mm256_sub_epi16(scaled, d),
                                         _mm256_mullo_epi16(_mm256_sub_epi16(s, d), a));
    return divide255Fast(sum, k.by257);
}

// Blends eight straight-alpha texels `s`, multiplied by the tint as kTint says, over the eight
// pixels at `dst`, with blendPixel's arithmetic lane by lane, and gives the eight new pixels.
// Transparent and opaque texels go the same way (the formula leaves the pixel below as it is
// for alpha 0 and gives the texel for alpha 255): for faded or tinted pictures, mostly small
// sprites, a branch on them is guessed wrong often enough to cost more than the arithmetic.
template <Tint kTint>
__attribute__((target("avx2"))) inline __m256i blendGroup(const std::uint32_t* dst, __m256i s,
                                                          const GroupConstants& k) {
    const __m256i zero = _mm256_setzero_si256();
    __m256i low, high, alphaLow, alphaHigh;
    if (kTint == Tint::kFull) {
        low = _mm256_unpacklo_epi8(s, zero);
        high = _mm256_unpackhi_epi8(s, zero);
        low = divide255Fast(_mm256_add_epi16(_mm256_mullo_epi16(low, k.tint), k.half), k.by257);
        high = divide255Fast(_mm256_add_epi16(_mm256_mullo_epi16(high, k.tint), k.half), k.by257);
        alphaLow = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(low, 0xFF), 0xFF);
        alphaHigh = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(high, 0xFF), 0xFF);
        // The alpha lanes blend 255 with the alpha below: a + d * (1 - a).
        const __m256i alphaLanes =
            _mm256_set_epi16(255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0);
        low = _mm256_or_si256(low, alphaLanes);
        high = _mm256_or_si256(high, alphaLanes);
    } else {
        if (kTint == Tint::kNone) {
            alphaLow = _mm256_shuffle_epi8(s, k.alphaLow);
            alphaHigh = _mm256_shuffle_epi8(s, k.alphaHigh);
        } else {
            // A white tint leaves the colour as it is and multiplies the alpha.
            const __m256i faded = divide255Fast(
                _mm256_add_epi32(_mm256_mullo_epi16(_mm256_srli_epi32(s, 24), k.tint), k.half32),
                k.by257);
            alphaLow = _mm256_shuffle_epi8(faded, k.alphaLow);
            alphaHigh = _mm256_shuffle_epi8(faded, k.alphaHigh);
        }
        const __m256i lit = _mm256_or_si256(s, k.alphaBytes);
        low = _mm256_unpacklo_epi8(lit, zero);
        high = _mm256_unpackhi_epi8(lit, zero);
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    const __m256i outLow = blendLanes(low, alphaLow, _mm256_unpacklo_epi8(d, zero),
                                      _mm256_unpacklo_epi8(k.halfBytes, d), k);
    const __m256i outHigh = blendLanes(high, alphaHigh, _mm256_unpackhi_epi8(d, zero),
                                       _mm256_unpackhi_epi8(k.halfBytes, d), k);
    return _mm256_packus_epi16(outLow, outHigh);
}

// What blendGroup gives, for untinted texels the cheap way when the eight are all transparent
// (the pixels below) or all opaque (the texels): a picture drawn as it is has long runs of
// either, often over most of a screen, so the branches are well guessed there.
template <Tint kTint>
__attribute__((target("avx2"))) inline __m256i groupValue(const std::uint32_t* dst, __m256i s,
                                                          const GroupConstants& k) {
    if (kTint == Tint::kNone) {
        const __m256i alpha = _mm256_and_si256(s, k.alphaBytes);
        if (_mm256_testz_si256(alpha, alpha)) {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, k.alphaBytes)) == -1) {
            return s;
        }
    }
    return blendGroup<kTint>(dst, s, k);
}

// Blends eight texels over `dst` as groupValue does; all transparent untinted ones are not
// written at all.
template <Tint kTint>
__attribute__((target("avx2"))) inline void blendGroupInto(std::uint32_t* dst, __m256i s,
                                                           const GroupConstants& k) {
    if (kTint == Tint::kNone) {
        const __m256i alpha = _mm256_and_si256(s, k.alphaBytes);
        if (_mm256_testz_si256(alpha, alpha)) {
            return;
        }
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, k.alphaBytes)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
            return;
        }
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), blendGroup<kTint>(dst, s, k));
}

template <Tint kTint>
__attribute__((target("avx2"))) int blendRowAvx2(std::uint32_t* dst, const std::uint32_t* src,
                                                 int count, const Colour& tint) {
    const GroupConstants k = groupConstants<kTint>(tint);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        blendGroupInto<kTint>(dst + i,
                              _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i)), k);
    }
    return i;
}

// As blendRow, eight at a time; the last few go the narrower way. Returns how many it did.
int blendRowAvx2(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
                 bool tinted) {
    switch (tinted ? tintOf(tint) : Tint::kNone) {
        case Tint::kNone:
            return blendRowAvx2<Tint::kNone>(dst, src, count, tint);
        case Tint::kAlpha:
            return blendRowAvx2<Tint::kAlpha>(dst, src, count, tint);
        case Tint::kFull:
            break;
    }
    return blendRowAvx2<Tint::kFull>(dst, src, count, tint);
}

// The texel numbers of eight pixels from 32.32 positions: even pixels in `even`, odd ones in
// `odd`; the whole part of each is its upper 32 bits (floor, also below 0).
__attribute__((target("avx2"))) inline __m256i wholeParts(__m256i even, __m256i odd) {
    return _mm256_blend_epi32(_mm256_srli_epi64(even, kTexelFractionBits), odd, 0xAA);
}

// The positions of pixels first, first + 2, first + 4 and first + 6 from `start` in `step`s.
__attribute__((target("avx2"))) inline __m256i lanes(std::int64_t start, std::int64_t step,
                                                     int first) {
    return _mm256_set_epi64x(start + step * (first + 6), start + step * (first + 4),
                             start + step * (first + 2), start + step * first);
}

// The texels at eight indices into `pixels`. The processor's gather instruction is slower on
// some processors than eight plain loads put together, so the loads are written out.
__attribute__((target("avx2"))) inline __m256i gatherTexels(const int* pixels, __m256i index) {
    const __m128i low = _mm256_castsi256_si128(index);
    const __m128i high = _mm256_extracti128_si256(index, 1);
    __m128i a = _mm_cvtsi32_si128(pixels[_mm_cvtsi128_si32(low)]);
    a = _mm_insert_epi32(a, pixels[_mm_extract_epi32(low, 1)], 1);
    a = _mm_insert_epi32(a, pixels[_mm_extract_epi32(low, 2)], 2);
    a = _mm_insert_epi32(a, pixels[_mm_extract_epi32(low, 3)], 3);
    __m128i b = _mm_cvtsi32_si128(pixels[_mm_cvtsi128_si32(high)]);
    b = _mm_insert_epi32(b, pixels[_mm_extract_epi32(high, 1)], 1);
    b = _mm_insert_epi32(b, pixels[_mm_extract_epi32(high, 2)], 2);
    b = _mm_insert_epi32(b, pixels[_mm_extract_epi32(high, 3)], 3);
    return _mm256_set_m128i(b, a);
}

// The texels of eight pixels of an upright picture's row, from their texel columns: one or two
// plain loads rearranged when the eight lie within a few neighbours and those loads stay inside
// the row, else eight separate reads.
__attribute__((target("avx2"))) inline __m256i uprightTexels(const std::uint32_t* texelRow,
                                                             int width, __m256i column) {
    const int first = _mm256_cvtsi256_si32(column);
    const int last = _mm256_extract_epi32(column, 7);
    const int low = std::min(first, last);
    const int span = std::max(first, last) - low;
    if (span < 8 && low + 8 <= width) {
        const __m256i offset = _mm256_sub_epi32(column, _mm256_set1_epi32(low));
        return _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texelRow + low)), offset);
    }
    if (span < 16 && low + 16 <= width) {
        const __m256i offset = _mm256_sub_epi32(column, _mm256_set1_epi32(low));
        const __m256i near = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texelRow + low)), offset);
        const __m256i far = _mm256_permutevar8x32_epi32(
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texelRow + low + 8)), offset);
        return _mm256_blendv_epi8(near, far, _mm256_cmpgt_epi32(offset, _mm256_set1_epi32(7)));
    }
    return gatherTexels(reinterpret_cast<const int*>(texelRow), column);
}

// The texels of eight pixels of a span from their 32.32 positions (even and odd pixels apart):
// along `texelRow` when the picture is upright, else gathered from all over the picture.
template <bool kUpright>
__attribute__((target("avx2"))) inline __m256i spanTexels(const std::uint32_t* texelRow, int width,
                                                          const int* pixels, __m256i pitch,
                                                          __m256i evenU, __m256i oddU,
                                                          __m256i evenV, __m256i oddV) {
    const __m256i column = wholeParts(evenU, oddU);
    if (kUpright) {
        return uprightTexels(texelRow, width, column);
    }
    const __m256i row = wholeParts(evenV, oddV);
    return gatherTexels(pixels, _mm256_add_epi32(_mm256_mullo_epi32(row, pitch), column));
}

// The rows of one textured one-colour triangle or quad, all of whose samples lie inside the
// picture, eight pixels at a time. A row's last eight pixels are one group, which overlaps the
// one before when the row is not a multiple of eight long: it is worked out from the frame's
// pixels before any of the row is written, and written last, so that every pixel is blended
// once.
template <Tint kTint, bool kUpright>
__attribute__((target("avx2"))) void drawSpansAvx2(const RasterSpan* spans, std::size_t spanCount,
                                                   const Sampler& sampler, std::int64_t stepU,
                                                   std::int64_t stepV, const Colour& tint) {
    const GroupConstants k = groupConstants<kTint>(tint);
    const __m256i firstU = lanes(0, stepU, 0), secondU = lanes(0, stepU, 1);
    const __m256i firstV = lanes(0, stepV, 0), secondV = lanes(0, stepV, 1);
    const __m256i eightU = _mm256_set1_epi64x(stepU * 8);
    const __m256i eightV = _mm256_set1_epi64x(stepV * 8);
    const __m256i pitch = _mm256_set1_epi32(sampler.pitch);
    const int* pixels = reinterpret_cast<const int*>(sampler.pixels);
    const bool tinted = kTint != Tint::kNone;
    prefetchFirstSpans(spans, spanCount);
    for (std::size_t j = 0; j < spanCount; ++j) {
        const RasterSpan& span = spans[j];
        prefetchAhead(spans, spanCount, j, sampler, stepU, kUpright);
        std::uint32_t* dst = span.dst;
        const int count = span.count;
        if (count < 8) {
            for (int i = 0; i < count; ++i) {
                dst[i] =
                    blendPixel(dst[i], sampler.texelInside(span.u + stepU * i, span.v + stepV * i),
                               tint, tinted);
            }
            continue;
        }
        const std::uint32_t* texelRow =
            sampler.pixels + static_cast<int>(span.v >> kTexelFractionBits) * sampler.pitch;
        const __m256i u = _mm256_set1_epi64x(span.u);
        const __m256i v = _mm256_set1_epi64x(span.v);
        __m256i evenU = _mm256_add_epi64(u, firstU), oddU = _mm256_add_epi64(u, secondU);
        __m256i evenV = _mm256_add_epi64(v, firstV), oddV = _mm256_add_epi64(v, secondV);
        const int lastGroup = count - 8;
        const __m256i backU = _mm256_set1_epi64x(stepU * lastGroup);
        const __m256i backV = _mm256_set1_epi64x(stepV * lastGroup);
        const __m256i lastOut = groupValue<kTint>(
            dst + lastGroup,
            spanTexels<kUpright>(texelRow, sampler.width, pixels, pitch,
                                 _mm256_add_epi64(evenU, backU), _mm256_add_epi64(oddU, backU),
                                 _mm256_add_epi64(evenV, backV), _mm256_add_epi64(oddV, backV)),
            k);
        for (int i = 0; i < lastGroup; i += 8) {
            blendGroupInto<kTint>(dst + i,
                                  spanTexels<kUpright>(texelRow, sampler.width, pixels, pitch,
                                                       evenU, oddU, evenV, oddV),
                                  k);
            evenU = _mm256_add_epi64(evenU, eightU);
            oddU = _mm256_add_epi64(oddU, eightU);
            if (!kUpright) {
                evenV = _mm256_add_epi64(evenV, eightV);
                oddV = _mm256_add_epi64(oddV, eightV);
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + lastGroup), lastOut);
    }
}

// FillLanes' blend of the pixels below `below`, widened to 16-bit lanes.
__attribute__((target("avx2"))) inline __m256i fillBlend(__m256i below, __m256i keep, __m256i add,
                                                         __m256i by257) {
    return divide255Fast(_mm256_add_epi16(_mm256_mullo_epi16(below, keep), add), by257);
}

// Blends one translucent colour over the pixels `below` into a row (they may be the row itself)
// with blendPixel's arithmetic, eight pixels at a time; the number done.
__attribute__((target("avx2"))) int fillRowAvx2(std::uint32_t* dst, const std::uint32_t* below,
                                                int count, const Colour& colour) {
    const FillLanes lanes = fillLanesOf(colour);
    const __m256i add = tintLanes(lanes.add);
    const __m256i keep = _mm256_set1_epi16(static_cast<short>(lanes.keep));
    const __m256i by257 = _mm256_set1_epi16(257);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + i));
        const __m256i out =
            _mm256_packus_epi16(fillBlend(_mm256_unpacklo_epi8(d, zero), keep, add, by257),
                                fillBlend(_mm256_unpackhi_epi8(d, zero), keep, add, by257));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), out);
    }
    return i;
}

}  // namespace

bool WideRows::available() { return hasAvx2(); }

void WideRows::allow(bool allowed) { wideVectorsAllowed = allowed; }

void WideRows::drawSpans(const RasterSpan* spans, std::size_t spanCount, const Sampler& sampler,
                         std::int64_t stepU, std::int64_t stepV, const Colour& tint) {
    if (WidestRows::available()) {
        WidestRows::drawSpans(spans, spanCount, sampler, stepU, stepV, tint);
        return;
    }
    forSpanKind(tint, stepV, [&](auto kind, auto upright) {
        drawSpansAvx2<decltype(kind)::value, decltype(upright)::value>(spans, spanCount, sampler,
                                                                       stepU, stepV, tint);
    });
}

int WideRows::blendRow(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
                       bool tinted) {
    return blendRowAvx2(dst, src, count, tint, tinted);
}

int WideRows::fillRow(std::uint32_t* dst, const std::uint32_t* below, int count,
                      const Colour& colour) {
    if (WidestRows::available()) {
        WidestRows::fillRow(dst, below, count, colour);
        return count;
    }
    return fillRowAvx2(dst, below, count, colour);
}
#else
bool WideRows::available() { return false; }

void WideRows::allow(bool) {}

void WideRows::drawSpans(const RasterSpan*, std::size_t, const Sampler&, std::int64_t, std::int64_t,
                         const Colour&) {}

int WideRows::blendRow(std::uint32_t*, const std::uint32_t*, int, const Colour&, bool) { return 0; }

int WideRows::fillRow(std::uint32_t*, const std::uint32_t*, int, const Colour&) { return 0; }
#endif

}  // namespace raster
}  // namespace engine

#include "engine/render/PngRows.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <tmmintrin.h>
#endif

namespace engine {
namespace {

std::atomic<bool> g_useVectors{true};

bool vectorsInUse() {
#if defined(__SSE2__)
    return g_useVectors.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

// The filters as PNG numbers them.
enum Filter : std::uint8_t { kNone = 0, kSub = 1, kUp = 2, kAverage = 3, kPaeth = 4 };

std::uint8_t paethPredictor(std::uint8_t left, std::uint8_t up, std::uint8_t upLeft) {
    const int toLeft = std::abs(int{up} - int{upLeft});
    const int toUp = std::abs(int{left} - int{upLeft});
    const int toUpLeft = std::abs(int{left} + int{up} - 2 * int{upLeft});
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return left;
    }
    return toUp <= toUpLeft ? up : upLeft;
}

std::uint8_t sum(std::uint8_t a, int b) { return static_cast<std::uint8_t>(a + b); }

// The portable loops; those given `from` start at that byte (the vector ones leave the rest to
// them).
void subFrom(std::size_t from, const std::uint8_t* filtered, std::uint8_t* row, std::size_t bytes,
             int channels) {
    for (std::size_t i = from; i < bytes; ++i) {
        row[i] = sum(filtered[i], i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0);
    }
}

void upFrom(std::size_t from, const std::uint8_t* filtered, const std::uint8_t* above,
            std::uint8_t* row, std::size_t bytes) {
    for (std::size_t i = from; i < bytes; ++i) {
        row[i] = sum(filtered[i], above[i]);
    }
}

void average(const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row,
             std::size_t bytes, int channels) {
    for (std::size_t i = 0; i < bytes; ++i) {
        const int left = i >= static_cast<std::size_t>(channels) ? row[i - channels] : 0;
        row[i] = sum(filtered[i], (left + above[i]) >> 1);
    }
}

void paeth(const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row,
           std::size_t bytes, int channels) {
    for (std::size_t i = 0; i < bytes; ++i) {
        const bool first = i < static_cast<std::size_t>(channels);
        row[i] = sum(
            filtered[i],
            first ? above[i] : paethPredictor(row[i - channels], above[i], above[i - channels]));
    }
}

void argbFrom(std::size_t from, const std::uint8_t* row, std::uint32_t* pixels, std::size_t width,
              int channels) {
    for (std::size_t x = from; x < width; ++x) {
        const std::uint8_t* p = row + x * channels;
        const std::uint32_t alpha = channels == 4 ? p[3] : 0xFFu;
        pixels[x] = (alpha << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) |
                    std::uint32_t{p[2]};
    }
}

#if defined(__SSE2__)

__m128i load16(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

void store16(std::uint8_t* bytes, __m128i value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

// One pixel's channels in 16-bit lanes. With `kWide` four bytes are read even for three
// channels: the fourth lane then holds the next pixel's first byte, which is carried along and
// only ever stored where that pixel's own store writes over it.
template <int kChannels, bool kWide>
__m128i loadPixel(const std::uint8_t* bytes) {
    std::uint32_t value = 0;
    if constexpr (kChannels == 4 || kWide) {
        std::memcpy(&value, bytes, 4);
    } else {
        // Put together in a register: three bytes copied into memory and read back as four
        // would stall the load.
        value = std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) |
                (std::uint32_t{bytes[2]} << 16);
    }
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(value)), _mm_setzero_si128());
}

// Four bytes in one store with `kWide`, as loadPixel reads them.
template <int kChannels, bool kWide>
void storePixel(std::uint8_t* bytes, __m128i lanes) {
    const auto value =
        static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
    if constexpr (kChannels == 4 || kWide) {
        std::memcpy(bytes, &value, 4);
    } else {
        bytes[0] = static_cast<std::uint8_t>(value);
        bytes[1] = static_cast<std::uint8_t>(value >> 8);
        bytes[2] = static_cast<std::uint8_t>(value >> 16);
    }
}

__m128i absolute16(__m128i value) {
    return _mm_max_epi16(value, _mm_sub_epi16(_mm_setzero_si128(), value));
}

// Sixteen bytes at a time; returns where the portable loop goes on.
std::size_t upVector(const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row,
                     std::size_t bytes) {
    std::size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
        store16(row + i, _mm_add_epi8(load16(filtered + i), load16(above + i)));
    }
    return i;
}

// Four RGBA pixels at a time: each pixel adds the sum of those before it in the group (two
// shifted additions), then the group's left neighbour, the previous group's last pixel.
std::size_t subVectorRgba(const std::uint8_t* filtered, std::uint8_t* row, std::size_t bytes) {
    __m128i left = _mm_setzero_si128();
    std::size_t i = 0;
    for (; i + 16 <= bytes; i += 16) {
        __m128i value = load16(filtered + i);
        value = _mm_add_epi8(value, _mm_slli_si128(value, 4));
        value = _mm_add_epi8(value, _mm_slli_si128(value, 8));
        value = _mm_add_epi8(value, left);
        store16(row + i, value);
        left = _mm_shuffle_epi32(value, _MM_SHUFFLE(3, 3, 3, 3));
    }
    return i;
}

// The Paeth predictor for one pixel, its channels side by side in 16-bit lanes.
inline __m128i paethPredicted(__m128i left, __m128i up, __m128i upLeft) {
    const __m128i upFromUpLeft = _mm_sub_epi16(up, upLeft);
    const __m128i leftFromUpLeft = _mm_sub_epi16(left, upLeft);
    const __m128i toLeft = absolute16(upFromUpLeft);
    const __m128i toUp = absolute16(leftFromUpLeft);
    const __m128i toUpLeft = absolute16(_mm_add_epi16(upFromUpLeft, leftFromUpLeft));
    const __m128i notLeft =
        _mm_or_si128(_mm_cmpgt_epi16(toLeft, toUp), _mm_cmpgt_epi16(toLeft, toUpLeft));
    const __m128i notUp = _mm_cmpgt_epi16(toUp, toUpLeft);
    const __m128i upOrUpLeft =
        _mm_or_si128(_mm_and_si128(notUp, upLeft), _mm_andnot_si128(notUp, up));
    return _mm_or_si128(_mm_and_si128(notLeft, upOrUpLeft), _mm_andnot_si128(notLeft, left));
}

// One pixel undone: its filtered bytes plus the Paeth predictor, in 16-bit lanes.
inline __m128i paethPixel(__m128i filtered, __m128i left, __m128i up, __m128i upLeft) {
    return _mm_and_si128(_mm_add_epi16(filtered, paethPredicted(left, up, upLeft)),
                         _mm_set1_epi16(0xFF));
}

// Calls `onePixel(i, wide)` for the first byte `i` of each pixel of a row of `bytes`, a pixel
// at a time (each needs the one to its left); `wide` is true (four bytes may be read and
// written) for every pixel but an RGB row's last.
template <int kChannels, typename OnePixel>
void eachPixel(std::size_t bytes, OnePixel&& onePixel) {
    std::size_t i = 0;
    for (; i + 4 <= bytes; i += kChannels) {
        onePixel(i, std::true_type{});
    }
    for (; i < bytes; i += kChannels) {
        onePixel(i, std::false_type{});
    }
}

template <int kChannels>
void paethVector(const std::uint8_t* filtered, const std::uint8_t* above, std::uint8_t* row,
                 std::size_t bytes) {
    __m128i left = _mm_setzero_si128();
    __m128i upLeft = _mm_setzero_si128();  // zeros at the row's start give the up predictor
    eachPixel<kChannels>(bytes, [&](std::size_t i, auto wide) {
        constexpr bool kWide = decltype(wide)::value;
        const __m128i up = loadPixel<kChannels, kWide>(above + i);
        left = paethPixel(loadPixel<kChannels, kWide>(filtered + i), left, up, upLeft);
        storePixel<kChannels, kWide>(row + i, left);
        upLeft = up;
    });
}

// Two rows one above the other that both use the Paeth filter, a pixel of each at a time: a
// pixel of the lower row needs the upper row's pixel above it and the one before that, so the
// two chains of pixels (each waiting on its left neighbour) are worked out side by side.
template <int kChannels>
void paethVectorTwo(const std::uint8_t* filteredFirst, const std::uint8_t* filteredSecond,
                    const std::uint8_t* above, std::uint8_t* first, std::uint8_t* second,
                    std::size_t bytes) {
    __m128i left = _mm_setzero_si128();
    __m128i upLeft = _mm_setzero_si128();
    __m128i secondLeft = _mm_setzero_si128();
    eachPixel<kChannels>(bytes, [&](std::size_t i, auto wide) {
        constexpr bool kWide = decltype(wide)::value;
        const __m128i up = loadPixel<kChannels, kWide>(above + i);
        const __m128i value =
            paethPixel(loadPixel<kChannels, kWide>(filteredFirst + i), left, up, upLeft);
        // For the lower row, `value` is above and `left` (this row's last) above-left.
        secondLeft =
            paethPixel(loadPixel<kChannels, kWide>(filteredSecond + i), secondLeft, value, left);
        storePixel<kChannels, kWide>(first + i, value);
        storePixel<kChannels, kWide>(second + i, secondLeft);
        upLeft = up;
        left = value;
    });
}

// Four RGBA pixels at a time: the red and blue bytes change places.
std::size_t argbVectorRgba(const std::uint8_t* row, std::uint32_t* pixels, std::size_t width) {
    const __m128i alphaGreen = _mm_set1_epi32(static_cast<int>(0xFF00FF00u));
    const __m128i low = _mm_set1_epi32(0xFF);
    const __m128i third = _mm_set1_epi32(0xFF0000);
    std::size_t x = 0;
    for (; x + 4 <= width; x += 4) {
        const __m128i rgba = load16(row + x * 4);
        const __m128i argb =
            _mm_or_si128(_mm_and_si128(rgba, alphaGreen),
                         _mm_or_si128(_mm_and_si128(_mm_srli_epi32(rgba, 16), low),
                                      _mm_and_si128(_mm_slli_epi32(rgba, 16), third)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), argb);
    }
    return x;
}

// Four RGB pixels at a time from sixteen bytes read (the last four belong to the next pixels):
// each pixel's bytes in reverse order, with an opaque alpha.
__attribute__((target("ssse3"))) std::size_t argbVectorRgb(const std::uint8_t* row,
                                                           std::uint32_t* pixels,
                                                           std::size_t width) {
    const __m128i order = _mm_setr_epi8(2, 1, 0, -1, 5, 4, 3, -1, 8, 7, 6, -1, 11, 10, 9, -1);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    std::size_t x = 0;
    // Six pixels' eighteen bytes hold the sixteen read for four.
    for (; x + 6 <= width; x += 4) {
        const __m128i rgb = _mm_shuffle_epi8(load16(row + x * 3), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + x), _mm_or_si128(rgb, opaque));
    }
    return x;
}

bool hasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

}  // namespace

void PngRows::useVectors(bool use) { g_useVectors.store(use, std::memory_order_relaxed); }

bool PngRows::unfilter(std::uint8_t filter, const std::uint8_t* filtered, const std::uint8_t* above,
                       std::uint8_t* row, std::size_t bytes) const {
    [[maybe_unused]] const bool vectors = vectorsInUse();
    switch (filter) {
        case kNone:
            std::memcpy(row, filtered, bytes);
            return true;
        case kSub: {
            std::size_t from = 0;
#if defined(__SSE2__)
            if (vectors && channels_ == 4) {
                from = subVectorRgba(filtered, row, bytes);
            }
#endif
            subFrom(from, filtered, row, bytes, channels_);
            return true;
        }
        case kUp: {
            std::size_t from = 0;
#if defined(__SSE2__)
            if (vectors) {
                from = upVector(filtered, above, row, bytes);
            }
#endif
            upFrom(from, filtered, above, row, bytes);
            return true;
        }
        case kAverage:
            average(filtered, above, row, bytes, channels_);
            return true;
        case kPaeth:
#if defined(__SSE2__)
            if (vectors) {
                if (channels_ == 4) {
                    paethVector<4>(filtered, above, row, bytes);
                } else {
                    paethVector<3>(filtered, above, row, bytes);
                }
                return true;
            }
#endif
            paeth(filtered, above, row, bytes, channels_);
            return true;
        default:
            return false;
    }
}

bool PngRows::unfilterTwo(std::uint8_t filterFirst, std::uint8_t filterSecond,
                          const std::uint8_t* filteredFirst, const std::uint8_t* filteredSecond,
                          const std::uint8_t* above, std::uint8_t* first, std::uint8_t* second,
                          std::size_t bytes) const {
#if defined(__SSE2__)
    if (vectorsInUse() && filterFirst == kPaeth && filterSecond == kPaeth) {
        if (channels_ == 4) {
            paethVectorTwo<4>(filteredFirst, filteredSecond, above, first, second, bytes);
        } else {
            paethVectorTwo<3>(filteredFirst, filteredSecond, above, first, second, bytes);
        }
        return true;
    }
#endif
    return unfilter(filterFirst, filteredFirst, above, first, bytes) &&
           unfilter(filterSecond, filteredSecond, first, second, bytes);
}

bool PngRows::isOpaque(const std::uint8_t* row, std::size_t width) const {
    if (channels_ == 3) {
        return true;
    }
    // The alpha byte is the top one of each pixel read as a little-endian word.
    std::uint32_t all = 0xFFFFFFFFu;
    std::size_t x = 0;
#if defined(__SSE2__)
    if (vectorsInUse()) {
        __m128i four = _mm_set1_epi32(-1);
        for (; x + 4 <= width; x += 4) {
            four = _mm_and_si128(four, load16(row + x * 4));
        }
        four = _mm_and_si128(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(1, 0, 3, 2)));
        four = _mm_and_si128(four, _mm_shuffle_epi32(four, _MM_SHUFFLE(2, 3, 0, 1)));
        all = static_cast<std::uint32_t>(_mm_cvtsi128_si32(four));
    }
#endif
    for (; x < width; ++x) {
        all &= 0x00FFFFFFu | (std::uint32_t{row[x * 4 + 3]} << 24);
    }
    return (all >> 24) == 0xFFu;
}

void PngRows::toArgb(const std::uint8_t* row, std::uint32_t* pixels, std::size_t width) const {
    std::size_t from = 0;
#if defined(__SSE2__)
    if (vectorsInUse() && channels_ == 4) {
        from = argbVectorRgba(row, pixels, width);
    } else if (vectorsInUse() && hasSsse3()) {
        from = argbVectorRgb(row, pixels, width);
    }
#endif
    argbFrom(from, row, pixels, width, channels_);
}

}  // namespace engine

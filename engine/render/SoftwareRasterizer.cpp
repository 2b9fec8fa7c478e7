#include "engine/render/SoftwareRasterizer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/render/RasterPixels.h"
#include "engine/render/RasterWideRows.h"
#include "engine/render/RasterWidestRows.h"

namespace engine {
namespace {

using namespace raster;

// Corners are snapped to 1/256 of a pixel, as graphics cards do, so that coverage is decided
// exactly in integers.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = std::int64_t{1} << kSubpixelBits;
constexpr std::int64_t kHalfPixel = kSubpixel / 2;
// Corners farther out than this many pixels are not drawn; it keeps the edge sums in 64 bits.
constexpr double kFarthest = 1 << 20;
// Texture coordinates whose texel lies farther out than this are absurd.
constexpr double kFarthestTexel = 1 << 24;

struct Point {
    std::int64_t x;
    std::int64_t y;
};

// floor(x) as an integer, exactly as std::floor would give it, for |x| < 2^62; inline, since
// it is taken twice a row.
inline std::int64_t floorToInteger(double x) {
    const auto truncated = static_cast<std::int64_t>(x);
    return static_cast<double>(truncated) > x ? truncated - 1 : truncated;
}

// floor(a / b) for b > 0.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b < 0) ? q - 1 : q;
}

// One edge a -> b of a triangle wound so that its inside has positive edge values. A pixel
// centre exactly on a top or a left edge is inside; on any other edge it is outside. It walks
// down the rows, keeping the column where the inside ends exactly, in integers, without a
// division per row.
class Edge {
public:
    Edge(const Point& a, const Point& b) : dx_(b.x - a.x), dy_(b.y - a.y), ax_(a.x), ay_(a.y) {
        const bool topLeft = dy_ < 0 || (dy_ == 0 && dx_ > 0);
        bias_ = topLeft ? 0 : -1;
        // The edge value at column X of a row is m - dy * 256 * X; inside means it is not
        // negative. m grows by dx * 256 from row to row.
        divisor_ = (dy_ < 0 ? -dy_ : dy_) * kSubpixel;
        increase_ = dx_ * kSubpixel;
        if (divisor_ > 0) {
            increaseQuotient_ = floorDivide(increase_, divisor_);
            increaseRemainder_ = increase_ - increaseQuotient_ * divisor_;
        }
    }

    void startAt(int row) {
        const std::int64_t centreY = row * kSubpixel + kHalfPixel;
        m_ = dx_ * (centreY - ay_) - dy_ * (kHalfPixel - ax_) + bias_;
        if (divisor_ > 0) {
            quotient_ = floorDivide(m_, divisor_);
            remainder_ = m_ - quotient_ * divisor_;
        }
    }

    // Narrows [first[r], last[r]] to the columns inside this edge on `rows` rows from the one it
    // started at. A row left empty has last below first, within [left - 1, right + 1]. One
    // edge at a time, with its stepping in registers; the remainder carries without a branch
    // (whether it does changes from row to row at random).
    void narrowRows(int rows, int* first, int* last, int left, int right) const {
        if (dy_ == 0) {
            std::int64_t m = m_;
            for (int r = 0; r < rows; ++r, m += increase_) {
                if (m < 0) {
                    last[r] = left - 1;
                }
            }
            return;
        }
        std::int64_t quotient = quotient_;
        std::int64_t remainder = remainder_;
        const std::int64_t divisor = divisor_;
        const std::int64_t increaseQuotient = increaseQuotient_;
        const std::int64_t increaseRemainder = increaseRemainder_;
        const auto step = [&] {
            remainder += increaseRemainder;
            const std::int64_t carry = remainder >= divisor ? 1 : 0;
            remainder -= divisor & -carry;
            quotient += increaseQuotient + carry;
        };
        if (dy_ > 0) {
            // Inside up to floor(m / divisor).
            const std::int64_t lowest = left - 1;
            for (int r = 0; r < rows; ++r, step()) {
                last[r] =
                    static_cast<int>(std::max(lowest, std::min<std::int64_t>(last[r], quotient)));
            }
        } else {
            // Inside from ceil(-m / divisor) = -floor(m / divisor).
            const std::int64_t highest = right + 1;
            for (int r = 0; r < rows; ++r, step()) {
                first[r] = static_cast<int>(
                    std::min(highest, std::max<std::int64_t>(first[r], -quotient)));
            }
        }
    }

private:
    std::int64_t dx_;
    std::int64_t dy_;
    std::int64_t ax_;
    std::int64_t ay_;
    std::int64_t bias_;
    std::int64_t divisor_ = 0;
    std::int64_t increase_ = 0;
    std::int64_t increaseQuotient_ = 0;
    std::int64_t increaseRemainder_ = 0;
    std::int64_t m_ = 0;
    std::int64_t quotient_ = 0;
    std::int64_t remainder_ = 0;  // m - quotient * divisor, in [0, divisor)
};

// The texels between texture coordinates `low` and `high` of a picture `size` texels long.
void texelRange(double low, double high, int size, int& first, int& last) {
    // A little slack: coordinates made as n / size in floats land a hair off n.
    constexpr double kSlack = 1.0 / 1024.0;
    first = static_cast<int>(std::floor(low * size + kSlack));
    last = static_cast<int>(std::ceil(high * size - kSlack)) - 1;
    first = std::clamp(first, 0, size - 1);
    last = std::clamp(last, first, size - 1);
}

#if defined(__SSE2__)
// x / 255 rounded, for x = y + 128 with y at most 255 * 255, in each 16-bit lane.
inline __m128i divide255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels at once, with the same arithmetic (and so the same result) as blendPixel.
void blendRowNarrow(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
                    bool tinted) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    // Lanes in memory order of an ARGB pixel: b, g, r, a.
    const auto t = [](std::uint32_t c) { return static_cast<short>(c); };
    const __m128i tint16 = _mm_set_epi16(t(tint.a), t(tint.r), t(tint.g), t(tint.b), t(tint.a),
                                         t(tint.r), t(tint.g), t(tint.b));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(s, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) {
            continue;  // all four transparent
        }
        if (!tinted && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        __m128i low = _mm_unpacklo_epi8(s, zero);
        __m128i high = _mm_unpackhi_epi8(s, zero);
        if (tinted) {
            low = divide255(_mm_add_epi16(_mm_mullo_epi16(low, tint16), half));
            high = divide255(_mm_add_epi16(_mm_mullo_epi16(high, tint16), half));
        }
        const __m128i alphaLow = _mm_shufflehi_epi16(_mm_shufflelo_epi16(low, 0xFF), 0xFF);
        const __m128i alphaHigh = _mm_shufflehi_epi16(_mm_shufflelo_epi16(high, 0xFF), 0xFF);
        // The alpha lanes blend 255 with the alpha below: a + d * (1 - a).
        low = _mm_or_si128(low, alphaLanes);
        high = _mm_or_si128(high, alphaLanes);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        const __m128i below = _mm_unpacklo_epi8(d, zero);
        const __m128i belowHigh = _mm_unpackhi_epi8(d, zero);
        const __m128i outLow = divide255(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(low, alphaLow),
                                        _mm_mullo_epi16(below, _mm_sub_epi16(full, alphaLow))),
                          half));
        const __m128i outHigh = divide255(
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(high, alphaHigh),
                                        _mm_mullo_epi16(belowHigh, _mm_sub_epi16(full, alphaHigh))),
                          half));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(outLow, outHigh));
    }
    for (; i < count; ++i) {
        dst[i] = blendPixel(dst[i], src[i], tint, tinted);
    }
}
#else
void blendRowNarrow(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
                    bool tinted) {
    for (int i = 0; i < count; ++i) {
        dst[i] = blendPixel(dst[i], src[i], tint, tinted);
    }
}
#endif

void blendRow(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
              bool tinted) {
#if defined(HAMCAGE_RASTER_AVX2)
    if (raster::WideRows::available()) {
        const int done = raster::WideRows::blendRow(dst, src, count, tint, tinted);
        dst += done;
        src += done;
        count -= done;
    }
#endif
    blendRowNarrow(dst, src, count, tint, tinted);
}

// One row of a textured triangle with one colour. Samples are clamped to the texels the
// triangle may show only when the row's first or last one falls outside them (they are
// linear in between, so the rest then lie inside).
void drawTexturedRow(std::uint32_t* dst, int count, const Sampler& sampler, std::int64_t tu,
                     std::int64_t tv, std::int64_t stepU, std::int64_t stepV,
                     const Colour& colour) {
    const std::int64_t lastU = tu + stepU * (count - 1);
    const std::int64_t lastV = tv + stepV * (count - 1);
    const bool clamp = !sampler.isInside(tu, tv) || !sampler.isInside(lastU, lastV);
    const bool tinted = !colour.isWhite();
    alignas(16) std::uint32_t texels[kChunk];
    for (int done = 0; done < count; done += kChunk) {
        const int n = std::min(kChunk, count - done);
        if (clamp) {
            fetchTexels<true>(texels, n, sampler, tu, tv, stepU, stepV);
        } else {
            fetchTexels<false>(texels, n, sampler, tu, tv, stepU, stepV);
        }
        blendRow(dst + done, texels, n, colour, tinted);
        tu += stepU * n;
        tv += stepV * n;
    }
}

// One row of an untextured triangle with one colour, over the pixels `below` (the row's own, or
// as many others laid out alike).
void fillRow(std::uint32_t* dst, const std::uint32_t* below, int count, const Colour& colour) {
    if (colour.a == 255) {
        int i = 0;
#if defined(__SSE2__)
        const __m128i four = _mm_set1_epi32(static_cast<int>(colour.argb()));
        for (; i + 4 <= count; i += 4) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), four);
        }
#endif
        std::fill(dst + i, dst + count, colour.argb());
        return;
    }
#if defined(HAMCAGE_RASTER_AVX2)
    if (raster::WideRows::available()) {
        const int done = raster::WideRows::fillRow(dst, below, count, colour);
        dst += done;
        below += done;
        count -= done;
    }
#endif
    alignas(16) std::uint32_t fill[kChunk];
    std::fill(fill, fill + std::min(kChunk, count), colour.argb());
    for (int done = 0; done < count; done += kChunk) {
        const int n = std::min(kChunk, count - done);
        if (below != dst) {
            std::copy(below + done, below + done + n, dst + done);
        }
        blendRow(dst + done, fill, n, colour, false);
    }
}

// The pixels of one row of a polygon.
struct RowPixels {
    std::uint32_t* dst;
    int count;
    double cx, cy;  // the centre of the first
};

std::uint32_t toChannel(double value) {
    return value <= 0.0 ? 0u : (value >= 255.0 ? 255u : static_cast<std::uint32_t>(value + 0.5));
}

}  // namespace

void SoftwareRasterizer::limitVectorBits(int bits) {
    raster::WideRows::allow(bits >= 256);
    raster::WidestRows::allow(bits >= 512);
}

void SoftwareRasterizer::setTarget(SDL_Surface* target, const SDL_Rect* clip) {
    target_ = target;
    if (!target_) {
        clipLeft_ = clipTop_ = clipRight_ = clipBottom_ = 0;
        return;
    }
    clipLeft_ = 0;
    clipTop_ = 0;
    clipRight_ = target_->w;
    clipBottom_ = target_->h;
    if (clip) {
        clipLeft_ = std::max(clipLeft_, clip->x);
        clipTop_ = std::max(clipTop_, clip->y);
        clipRight_ = std::min(clipRight_, clip->x + clip->w);
        clipBottom_ = std::min(clipBottom_, clip->y + clip->h);
    }
}

void SoftwareRasterizer::fillOver(const void* below, const SDL_Color& colour) {
    if (!target_ || !below || clipLeft_ >= clipRight_ || clipTop_ >= clipBottom_) {
        return;
    }
    const Colour fill{colour.r, colour.g, colour.b, colour.a};
    const std::size_t pitch = static_cast<std::size_t>(target_->pitch);
    const std::size_t offset = static_cast<std::size_t>(clipLeft_) * 4;
    const int count = clipRight_ - clipLeft_;
    auto* frame = static_cast<std::uint8_t*>(target_->pixels);
    const auto* from = static_cast<const std::uint8_t*>(below);
    for (int row = clipTop_; row < clipBottom_; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * pitch + offset;
        auto* dst = reinterpret_cast<std::uint32_t*>(frame + at);
        const auto* under = reinterpret_cast<const std::uint32_t*>(from + at);
        if (fill.a == 0) {
            std::copy(under, under + count, dst);  // a transparent colour draws nothing
        } else {
            fillRow(dst, under, count, fill);
        }
    }
}

void SoftwareRasterizer::drawTriangles(SDL_Surface* texture, const SDL_Vertex* vertices,
                                       int vertexCount, const int* indices, int indexCount) {
    if (!target_ || !vertices || !indices || clipLeft_ >= clipRight_ || clipTop_ >= clipBottom_) {
        return;
    }
    if (texture && (texture->w <= 0 || texture->h <= 0 || !texture->pixels)) {
        return;
    }
    const auto exists = [&](int index) { return index >= 0 && index < vertexCount; };
    int i = 0;
    while (i + 2 < indexCount) {
        const int* t = indices + i;
        // Two triangles a b c, a c d (how quads are listed) are drawn as the quad when that
        // gives the same pixels: half the rows to walk.
        if (i + 5 < indexCount && t[3] == t[0] && t[4] == t[2] && exists(t[0]) && exists(t[1]) &&
            exists(t[2]) && exists(t[5])) {
            const SDL_Vertex* quad[4] = {&vertices[t[0]], &vertices[t[1]], &vertices[t[2]],
                                         &vertices[t[5]]};
            if (drawQuad(texture, quad)) {
                i += 6;
                continue;
            }
        }
        if (exists(t[0]) && exists(t[1]) && exists(t[2])) {
            const SDL_Vertex* triangle[3] = {&vertices[t[0]], &vertices[t[1]], &vertices[t[2]]};
            drawConvex(texture, triangle, 3);
        }
        i += 3;
    }
}

bool SoftwareRasterizer::drawQuad(SDL_Surface* texture, const SDL_Vertex* const corner[4]) {
    const SDL_Color& c = corner[0]->color;
    for (int i = 1; i < 4; ++i) {
        const SDL_Color& other = corner[i]->color;
        if (other.r != c.r || other.g != c.g || other.b != c.b || other.a != c.a) {
            return false;
        }
    }
    return drawConvex(texture, corner, 4);
}

bool SoftwareRasterizer::drawConvex(SDL_Surface* texture, const SDL_Vertex* const corners[],
                                    int n) {
    const SDL_Vertex* corner[4] = {corners[0], corners[1], corners[2],
                                   n > 3 ? corners[3] : nullptr};
    Point p[4];
    for (int i = 0; i < n; ++i) {
        const double x = corner[i]->position.x;
        const double y = corner[i]->position.y;
        if (!(std::fabs(x) < kFarthest) || !(std::fabs(y) < kFarthest)) {
            return true;  // not drawn at all (also NaN)
        }
        p[i] = Point{std::llround(x * kSubpixel), std::llround(y * kSubpixel)};
    }
    // The turn at every corner; all one way for a convex polygon.
    std::int64_t turn[4] = {0, 0, 0, 0};
    for (int i = 0; i < n; ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % n];
        const Point& c = p[(i + 2) % n];
        turn[i] = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    }
    if (n == 4) {
        const bool convex = (turn[0] > 0 && turn[1] > 0 && turn[2] > 0 && turn[3] > 0) ||
                            (turn[0] < 0 && turn[1] < 0 && turn[2] < 0 && turn[3] < 0);
        if (!convex) {
            return false;
        }
    } else if (turn[0] == 0) {
        return true;  // no area
    }
    if (turn[0] < 0) {
        // Either winding is drawn; turn this one so that its inside is positive.
        std::reverse(p, p + n);
        std::reverse(corner, corner + n);
    }
    Edge edges[4] = {Edge(p[0], p[1]), Edge(p[1], p[2]), Edge(p[2 % n], p[3 % n]),
                     Edge(p[3 % n], p[4 % n])};

    std::int64_t minY = p[0].y, maxY = p[0].y, minX = p[0].x, maxX = p[0].x;
    double x[4], y[4];
    for (int i = 0; i < n; ++i) {
        minY = std::min(minY, p[i].y);
        maxY = std::max(maxY, p[i].y);
        minX = std::min(minX, p[i].x);
        maxX = std::max(maxX, p[i].x);
        x[i] = static_cast<double>(p[i].x) / kSubpixel;
        y[i] = static_cast<double>(p[i].y) / kSubpixel;
    }

    Sampler sampler;
    if (texture) {
        double u[4], v[4];
        for (int i = 0; i < n; ++i) {
            u[i] = static_cast<double>(corner[i]->tex_coord.x) * texture->w;
            v[i] = static_cast<double>(corner[i]->tex_coord.y) * texture->h;
            if (!(std::fabs(u[i]) < kFarthestTexel) || !(std::fabs(v[i]) < kFarthestTexel)) {
                return true;
            }
        }
        sampler.pixels = static_cast<const std::uint32_t*>(texture->pixels);
        sampler.pitch = texture->pitch / 4;
        sampler.width = texture->w;
        sampler.u = gradientOf(x, y, u);
        sampler.v = gradientOf(x, y, v);
        if (n == 4) {
            // Both halves must map the picture alike (a parallelogram in both spaces).
            constexpr double kTexelTolerance = 1.0 / 64.0;
            if (std::fabs(sampler.u.at(x[3], y[3]) - u[3]) > kTexelTolerance ||
                std::fabs(sampler.v.at(x[3], y[3]) - v[3]) > kTexelTolerance) {
                return false;
            }
        }
        const auto [lowU, highU] = std::minmax_element(u, u + n);
        const auto [lowV, highV] = std::minmax_element(v, v + n);
        texelRange(*lowU / texture->w, *highU / texture->w, texture->w, sampler.minX, sampler.maxX);
        texelRange(*lowV / texture->h, *highV / texture->h, texture->h, sampler.minY, sampler.maxY);
    }

    const int top = std::max<std::int64_t>(clipTop_, minY >> kSubpixelBits);
    const int bottom = std::min<std::int64_t>(clipBottom_ - 1, maxY >> kSubpixelBits);
    const int left = std::max<std::int64_t>(clipLeft_, minX >> kSubpixelBits);
    const int right = std::min<std::int64_t>(clipRight_ - 1, maxX >> kSubpixelBits);
    if (top > bottom || left > right) {
        return true;
    }

    const SDL_Color& c0 = corner[0]->color;
    const SDL_Color& c1 = corner[1]->color;
    const SDL_Color& c2 = corner[2]->color;
    const bool oneColour = c0.r == c1.r && c0.r == c2.r && c0.g == c1.g && c0.g == c2.g &&
                           c0.b == c1.b && c0.b == c2.b && c0.a == c1.a && c0.a == c2.a;
    const Colour colour{c0.r, c0.g, c0.b, c0.a};
    if (oneColour && colour.a == 0) {
        return true;
    }
    Gradient channel[4];
    if (!oneColour) {
        const double r[3] = {double(c0.r), double(c1.r), double(c2.r)};
        const double g[3] = {double(c0.g), double(c1.g), double(c2.g)};
        const double bl[3] = {double(c0.b), double(c1.b), double(c2.b)};
        const double al[3] = {double(c0.a), double(c1.a), double(c2.a)};
        channel[0] = gradientOf(x, y, r);
        channel[1] = gradientOf(x, y, g);
        channel[2] = gradientOf(x, y, bl);
        channel[3] = gradientOf(x, y, al);
    }

    auto* frame = static_cast<std::uint8_t*>(target_->pixels);
    const std::int64_t stepU = std::llround(sampler.u.perX * kTexelOne);
    const std::int64_t stepV = std::llround(sampler.v.perX * kTexelOne);
    // Each row's first and last column inside, one edge after the other.
    const int rows = bottom - top + 1;
    if (rowFirst_.size() < static_cast<std::size_t>(rows)) {
        rowFirst_.resize(static_cast<std::size_t>(rows));
        rowLast_.resize(static_cast<std::size_t>(rows));
    }
    int* const rowFirst = rowFirst_.data();
    int* const rowLast = rowLast_.data();
    std::fill(rowFirst, rowFirst + rows, left);
    std::fill(rowLast, rowLast + rows, right);
    for (int i = 0; i < n; ++i) {
        edges[i].startAt(top);
        edges[i].narrowRows(rows, rowFirst, rowLast, left, right);
    }
    // Row `row`'s pixels inside: where they start in the frame, how many (0: none), and the
    // centre of the first.
    const auto rowPixels = [&](int row) {
        RowPixels pixels{nullptr, 0, 0.0, 0.0};
        const int first = rowFirst[row - top];
        const int last = rowLast[row - top];
        if (first <= last) {
            pixels.dst = reinterpret_cast<std::uint32_t*>(frame + row * target_->pitch) + first;
            pixels.count = last - first + 1;
            pixels.cx = first + 0.5;
            pixels.cy = row + 0.5;
        }
        return pixels;
    };
#if defined(HAMCAGE_RASTER_AVX2)
    if (oneColour && texture && raster::WideRows::available()) {
        // The rows are drawn all with the same set-up; a row whose samples need clamping goes
        // the plain way at once (rows share no pixels, so the order does not matter).
        if (spans_.size() < static_cast<std::size_t>(rows)) {
            spans_.resize(static_cast<std::size_t>(rows));
        }
        RasterSpan* const spans = spans_.data();
        std::size_t spanCount = 0;
        for (int row = top; row <= bottom; ++row) {
            const auto [dst, count, cx, cy] = rowPixels(row);
            if (count == 0) {
                continue;
            }
            const std::int64_t tu = floorToInteger(sampler.u.at(cx, cy) * kTexelOne);
            const std::int64_t tv = floorToInteger(sampler.v.at(cx, cy) * kTexelOne);
            if (!sampler.isInside(tu, tv) ||
                !sampler.isInside(tu + stepU * (count - 1), tv + stepV * (count - 1))) {
                drawTexturedRow(dst, count, sampler, tu, tv, stepU, stepV, colour);
                continue;
            }
            // Field by field: a whole span built first and copied in waits on its own stores.
            RasterSpan& span = spans[spanCount++];
            span.dst = dst;
            span.count = count;
            span.u = tu;
            span.v = tv;
        }
        raster::WideRows::drawSpans(spans, spanCount, sampler, stepU, stepV, colour);
        return true;
    }
#endif
    for (int row = top; row <= bottom; ++row) {
        const auto [dst, count, cx, cy] = rowPixels(row);
        if (count == 0) {
            continue;
        }
        prefetchRow(reinterpret_cast<const std::uint8_t*>(dst) + target_->pitch, count);
        if (!oneColour) {
            for (int i = 0; i < count; ++i) {
                const double px = cx + i;
                std::uint32_t r = toChannel(channel[0].at(px, cy));
                std::uint32_t g = toChannel(channel[1].at(px, cy));
                std::uint32_t bl = toChannel(channel[2].at(px, cy));
                std::uint32_t al = toChannel(channel[3].at(px, cy));
                if (texture) {
                    const std::uint32_t t = sampler.texel(
                        static_cast<std::int64_t>(std::floor(sampler.u.at(px, cy) * kTexelOne)),
                        static_cast<std::int64_t>(std::floor(sampler.v.at(px, cy) * kTexelOne)));
                    al = mul255(al, t >> 24);
                    r = mul255(r, (t >> 16) & 0xFF);
                    g = mul255(g, (t >> 8) & 0xFF);
                    bl = mul255(bl, t & 0xFF);
                }
                dst[i] =
                    blendPixel(dst[i], (al << 24) | (r << 16) | (g << 8) | bl, Colour{}, false);
            }
            continue;
        }
        if (!texture) {
            fillRow(dst, dst, count, colour);
            continue;
        }
        const std::int64_t tu = floorToInteger(sampler.u.at(cx, cy) * kTexelOne);
        const std::int64_t tv = floorToInteger(sampler.v.at(cx, cy) * kTexelOne);
        if (stepV == 0 && row < bottom) {
            // The picture's row for the frame's next row, asked for early as the frame's is.
            const std::int64_t nextV =
                floorToInteger(sampler.v.at(cx, cy + 1.0) * kTexelOne) >> kTexelFractionBits;
            const std::int64_t column = tu >> kTexelFractionBits;
            if (nextV >= sampler.minY && nextV <= sampler.maxY && column >= 0 &&
                column < sampler.width) {
                const std::int64_t span = (std::abs(stepU) * count >> kTexelFractionBits) + 1;
                const std::int64_t from =
                    stepU < 0 ? std::max<std::int64_t>(0, column - span) : column;
                const std::int64_t texels = std::min<std::int64_t>(span, sampler.width - from);
                prefetchRow(reinterpret_cast<const std::uint8_t*>(sampler.pixels +
                                                                  nextV * sampler.pitch + from),
                            static_cast<int>(texels));
            }
        }
        drawTexturedRow(dst, count, sampler, tu, tv, stepU, stepV, colour);
    }
    return true;
}

}  // namespace engine

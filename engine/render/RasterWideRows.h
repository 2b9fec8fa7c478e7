#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/RasterPixels.h"
#include "engine/render/SoftwareRasterizer.h"

#if defined(__x86_64__)
#define HAMCAGE_RASTER_AVX2 1
#endif

namespace engine {
namespace raster {

// Rows drawn eight pixels at a time where the processor has 256-bit integer vectors (checked
// once at run time; the rest of the program is built for the baseline). The arithmetic is
// blendPixel's, lane by lane, so the pixels are those of the plain rows.
class WideRows {
public:
    // Whether the processor has them and they are allowed.
    static bool available();
    // Off: every row goes the plain way (a test compares the two).
    static void allow(bool allowed);

    // Spans of one textured one-colour triangle or quad, all samples inside the picture;
    // sixteen pixels at a time where WidestRows are available.
    static void drawSpans(const RasterSpan* spans, std::size_t spanCount, const Sampler& sampler,
                          std::int64_t stepU, std::int64_t stepV, const Colour& tint);
    // Blends texels over a row, as many pixels as whole groups allow; the number done.
    static int blendRow(std::uint32_t* dst, const std::uint32_t* src, int count, const Colour& tint,
                        bool tinted);
    // Blends one translucent colour over a row of pixels `below` into `dst` (which may be
    // `below` itself), as many pixels as whole groups allow (all of them sixteen at a time where
    // WidestRows are available); the number done.
    static int fillRow(std::uint32_t* dst, const std::uint32_t* below, int count,
                       const Colour& colour);

    WideRows() = delete;
};

}  // namespace raster
}  // namespace engine

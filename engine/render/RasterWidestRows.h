#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/render/RasterPixels.h"
#include "engine/render/SoftwareRasterizer.h"

#if defined(__x86_64__)
#define HAMCAGE_RASTER_AVX512 1
#endif

namespace engine {
namespace raster {

// Rows drawn sixteen pixels at a time where the processor has 512-bit integer vectors with
// byte and word lanes (checked once at run time). A row's last pixels are one masked group, so
// short rows need no pixel-by-pixel loop. The arithmetic is blendPixel's, lane by lane, so the
// pixels are those of the plain rows.
class WidestRows {
public:
    // Whether the processor has them and they are allowed.
    static bool available();
    // Off: rows go eight at a time or the plain way (a test compares them all).
    static void allow(bool allowed);

    // Spans of one textured one-colour triangle or quad, all samples inside the picture.
    static void drawSpans(const RasterSpan* spans, std::size_t spanCount, const Sampler& sampler,
                          std::int64_t stepU, std::int64_t stepV, const Colour& tint);
    // Blends one translucent colour over a whole row of pixels `below` into `dst` (which may be
    // `below` itself).
    static void fillRow(std::uint32_t* dst, const std::uint32_t* below, int count,
                        const Colour& colour);

    WidestRows() = delete;
};

}  // namespace raster
}  // namespace engine

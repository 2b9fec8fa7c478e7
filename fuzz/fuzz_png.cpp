/*
 * Decodes arbitrary bytes as a PNG and, on success, reads every pixel of the resulting surface
 * before freeing it.
 */
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/PngDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SDL_Surface* surface = nullptr;
    if (engine::PngDecoder::decode(data, size, &surface) == engine::PngDecoder::Result::Decoded) {
        // Every pixel is written: reading them all finds any left unset under the sanitizers.
        std::uint32_t all = 0;
        for (int y = 0; y < surface->h; ++y) {
            // The row offset counts 32-bit pixels by width, so it relies on rows without padding.
            const auto* row = static_cast<const std::uint32_t*>(surface->pixels) + y * surface->w;
            for (int x = 0; x < surface->w; ++x) {
                all |= row[x];
            }
        }
        // Storing into a volatile keeps the compiler from dropping the pixel reads.
        static volatile std::uint32_t seen = 0;
        seen = seen | all;
        SDL_FreeSurface(surface);
    }
    return 0;
}

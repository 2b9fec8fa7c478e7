/*
 * Copies an SDL surface into an array of colours, gives bounds-checked access to single pixels and
 * writes the array out as a PNG through SDL_image. Pixel (x, row) sits at row * width + x with no
 * padding between rows, and reading, writing and saving all rely on that. A surface that cannot be
 * converted ends as an empty buffer, which savePng refuses.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

// A negative side counts as 0: (-3, 5) gives width 0, height 5 and no pixels.
PixelBuffer::PixelBuffer(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color4B(0, 0, 0, 0)) {}

PixelBuffer PixelBuffer::fromSurface(SDL_Surface* surface) {
    if (!surface) {
        return PixelBuffer();
    }
    // RGBA32 puts the bytes in the order R, G, B, A on either endianness, so p[0] to p[3] below
    // need no shifting.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        log("PixelBuffer: cannot read the pixels: %s", SDL_GetError());
        return PixelBuffer();
    }
    PixelBuffer buffer(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are stepped by pitch, as SDL may pad them beyond w * 4 bytes.
        const auto* source = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = source + x * 4;
            buffer.set(x, row, Color4B(p[0], p[1], p[2], p[3]));
        }
    }
    SDL_UnlockSurface(rgba);
    // Frees only the converted copy; the caller's surface stays the caller's.
    SDL_FreeSurface(rgba);
    return buffer;
}

Color4B PixelBuffer::at(int x, int row) const {
    if (x < 0 || row < 0 || x >= width_ || row >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    return pixels_[static_cast<std::size_t>(row) * width_ + x];
}

void PixelBuffer::set(int x, int row, const Color4B& color) {
    if (x >= 0 && row >= 0 && x < width_ && row < height_) {
        pixels_[static_cast<std::size_t>(row) * width_ + x] = color;
    }
}

bool PixelBuffer::savePng(const std::string& path) const {
    if (empty()) {
        log("PixelBuffer: nothing to save as %s", path.c_str());
        return false;
    }
    // Color4B is four bytes in RGBA order, which is exactly the RGBA32 layout.
    static_assert(sizeof(Color4B) == 4, "Color4B must be packed RGBA");
    // The surface borrows pixels_ without copying, so freeing it below leaves the buffer intact.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels_.data()), width_, height_,
                                           32, width_ * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("PixelBuffer: cannot save %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) {
        log("PixelBuffer: cannot save %s: %s", path.c_str(), IMG_GetError());
    }
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace engine

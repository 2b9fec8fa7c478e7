#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Surface;

namespace engine {

// A picture in memory, read back from a frame or a render texture: rows from the top, 8-bit
// RGBA with straight alpha.
class PixelBuffer {
public:
    PixelBuffer() = default;
    PixelBuffer(int width, int height);
    // A copy of any surface's pixels; empty for a null surface.
    static PixelBuffer fromSurface(SDL_Surface* surface);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // `row` counts from the top; outside the picture it is transparent black.
    Color4B at(int x, int row) const;
    void set(int x, int row, const Color4B& color);

    // PNG with alpha; false (with a log line) when it cannot be written.
    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color4B> pixels_;
};

}  // namespace engine

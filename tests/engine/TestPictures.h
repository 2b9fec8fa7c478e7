#pragma once

#include <fstream>
#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/PixelBuffer.h"

namespace enginetest {

const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kGreen(0, 255, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kBlack(0, 0, 0, 255);

// Writes a PNG whose pixel at (x, row from the top) is `color(x, row)`.
inline bool writePicture(const std::string& path, int width, int height,
                         const std::function<engine::Color4B(int x, int row)>& color) {
    engine::PixelBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            picture.set(x, row, color(x, row));
        }
    }
    return picture.savePng(path);
}

// Red top-left, green top-right, blue bottom-left, white bottom-right: every flip and turn
// shows.
inline engine::Color4B quadrantColor(int x, int row, int width, int height) {
    const bool left = x < width / 2;
    const bool top = row < height / 2;
    if (top) {
        return left ? kRed : kGreen;
    }
    return left ? kBlue : kWhite;
}

inline bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

}  // namespace enginetest

#pragma once

#include <string>

// The rectangle ad inside popups: made once, then only moved by its margins (a margin of
// -1000 puts it out of the screen). The ad network's plugin is reached through the Java class
// RectangleAd; the desktop's records each call in the calls log.
class RectangleAd {
public:
    static void initWithScale(int spotId, const std::string& sizeType,
                              const std::string& horizontalOrigin,
                              const std::string& verticalOrigin, int width, int height,
                              float scale);
    static void changeMargin(int left, int top, int right, int bottom);
    static void show();

    RectangleAd() = delete;
};

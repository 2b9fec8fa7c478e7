#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/PixelRect.h"

namespace engine {

// Pixels of a frame held as a few boxes, none overlapping another: where a frame's draws
// changed, so that two small changes far apart are drawn again as two small boxes and not as
// the large one around both.
class PixelRegion {
public:
    // Past this many boxes they all become the one around them: a frame of many small changes
    // all over costs no more to look through than one.
    static constexpr std::size_t kMostBoxes = 16;

    // Adds the pixels of `box`; the boxes it overlaps join it in the box around them all.
    void add(const PixelRect& box);

    const std::vector<PixelRect>& boxes() const { return boxes_; }
    bool isEmpty() const { return boxes_.empty(); }
    double area() const;

private:
    std::vector<PixelRect> boxes_;
};

}  // namespace engine

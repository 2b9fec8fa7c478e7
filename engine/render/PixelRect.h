/*
 * Half-open rectangle arithmetic in which a rectangle with no pixels needs no special form:
 * crossed or touching edges mean empty, and the other operations build on that test.
 */
#pragma once

#include <algorithm>

namespace engine {

// Pixels of a picture, x and y from its top-left corner; right and bottom are just outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool isEmpty() const { return left >= right || top >= bottom; }
    double area() const {
        // Multiplied as double, so a large area does not overflow int.
        return isEmpty() ? 0.0 : static_cast<double>(right - left) * (bottom - top);
    }
    bool contains(const PixelRect& other) const {
        return other.isEmpty() || (left <= other.left && top <= other.top && right >= other.right &&
                                   bottom >= other.bottom);
    }
    // Two empty rectangles are equal whatever their edges.
    bool operator==(const PixelRect& other) const {
        return contains(other) && other.contains(*this);
    }
    // Rectangles that do not meet give crossed edges: 0 to 4 within 6 to 9 is left 6, right 4,
    // which isEmpty reports.
    PixelRect within(const PixelRect& other) const {
        return PixelRect{std::max(left, other.left), std::max(top, other.top),
                         std::min(right, other.right), std::min(bottom, other.bottom)};
    }
    // The smallest rectangle holding both.
    PixelRect around(const PixelRect& other) const {
        // Without this a default rectangle would stretch the result to (0, 0).
        if (isEmpty()) {
            return other;
        }
        if (other.isEmpty()) {
            return *this;
        }
        return PixelRect{std::min(left, other.left), std::min(top, other.top),
                         std::max(right, other.right), std::max(bottom, other.bottom)};
    }
};

}  // namespace engine

#include "engine/render/PixelRegion.h"

namespace engine {

void PixelRegion::add(const PixelRect& box) {
    if (box.isEmpty()) {
        return;
    }
    PixelRect joined = box;
    // A box grown by one it took in may now overlap one it did not: look again from the start.
    for (std::size_t i = 0; i < boxes_.size();) {
        if (boxes_[i].within(joined).isEmpty()) {
            ++i;
            continue;
        }
        joined = joined.around(boxes_[i]);
        boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    boxes_.push_back(joined);
    if (boxes_.size() > kMostBoxes) {
        PixelRect around;
        for (const PixelRect& each : boxes_) {
            around = around.around(each);
        }
        boxes_.assign(1, around);
    }
}

double PixelRegion::area() const {
    double total = 0.0;
    for (const PixelRect& box : boxes_) {
        total += box.area();
    }
    return total;
}

}  // namespace engine

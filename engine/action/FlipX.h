#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Mirrors (or un-mirrors) the node's picture horizontally.
class FlipX : public ActionInstant {
public:
    static RefPtr<FlipX> create(bool flipped);

    void update(double time) override;

protected:
    explicit FlipX(bool flipped) : flipped_(flipped) {}

private:
    bool flipped_;
};

}  // namespace engine

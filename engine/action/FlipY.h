#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Mirrors (or un-mirrors) the node's picture vertically.
class FlipY : public ActionInstant {
public:
    static RefPtr<FlipY> create(bool flipped);

    void update(double time) override;

protected:
    explicit FlipY(bool flipped) : flipped_(flipped) {}

private:
    bool flipped_;
};

}  // namespace engine

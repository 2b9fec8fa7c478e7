/*
 * Declares a fade to a fixed opacity, which FadeIn and FadeOut build on.
 */
#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    static RefPtr<FadeTo> create(double duration, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    FadeTo(double duration, std::uint8_t opacity);

private:
    std::uint8_t end_;
    // Replaced by the node's own opacity each time the action starts.
    std::uint8_t start_ = 255;
};

}  // namespace engine

/*
 * Shares the start and end colours with derived classes, so that TintBy can set the end once the
 * start is known and inherit update().
 */
#pragma once

#include <cstdint>

#include "engine/action/ActionInterval.h"
#include "engine/base/Color.h"

namespace engine {

class TintTo : public ActionInterval {
public:
    static RefPtr<TintTo> create(double duration, std::uint8_t red, std::uint8_t green,
                                 std::uint8_t blue);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    TintTo(double duration, const Color3B& color);

    Color3B start_;
    Color3B end_;
};

}  // namespace engine

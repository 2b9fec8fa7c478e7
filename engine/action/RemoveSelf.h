#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Removes the node from its parent (the end of a one-shot effect).
class RemoveSelf : public ActionInstant {
public:
    static RefPtr<RemoveSelf> create(bool cleanup = true);

    void update(double time) override;

protected:
    explicit RemoveSelf(bool cleanup) : cleanup_(cleanup) {}

private:
    bool cleanup_;
};

}  // namespace engine

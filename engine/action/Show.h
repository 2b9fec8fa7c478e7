#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

// Makes the node visible.
class Show : public ActionInstant {
public:
    static RefPtr<Show> create();

    void update(double time) override;

protected:
    Show() = default;
};

}  // namespace engine

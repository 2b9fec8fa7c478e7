#pragma once

#include "engine/action/TintTo.h"

namespace engine {

// Tints by signed steps per channel from the starting colour (clamped to 0..255).
class TintBy : public TintTo {
public:
    static RefPtr<TintBy> create(double duration, int deltaRed, int deltaGreen, int deltaBlue);

    void startWithTarget(Node* target) override;

protected:
    TintBy(double duration, int deltaRed, int deltaGreen, int deltaBlue);

private:
    int deltaRed_, deltaGreen_, deltaBlue_;
};

}  // namespace engine

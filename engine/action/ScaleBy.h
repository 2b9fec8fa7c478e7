#pragma once

#include "engine/action/ScaleTo.h"

namespace engine {

// Scales to the starting scale times the factors.
class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(double duration, float scale);
    static RefPtr<ScaleBy> create(double duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;

protected:
    ScaleBy(double duration, float scaleX, float scaleY);

private:
    float byX_, byY_;
};

}  // namespace engine

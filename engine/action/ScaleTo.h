/*
 * Holds the start and end scales of both axes as protected state, so that ScaleBy can compute its
 * own end and inherit update().
 */
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(double duration, float scale);
    static RefPtr<ScaleTo> create(double duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(double time) override;

protected:
    ScaleTo(double duration, float scaleX, float scaleY);

    float startX_ = 1.0f, startY_ = 1.0f;
    float endX_ = 1.0f, endY_ = 1.0f;
};

}  // namespace engine

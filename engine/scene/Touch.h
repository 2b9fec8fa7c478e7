#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

namespace engine {

// One finger (or the mouse) from touch down to touch up; locations in design units, origin
// bottom-left, the space of the running scene.
class Touch : public Ref {
public:
    static RefPtr<Touch> create(int id, const Vec2& location);

    int getID() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    // The finger moved; the old location becomes the previous one.
    void moveTo(const Vec2& location);

protected:
    Touch(int id, const Vec2& location);

private:
    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine

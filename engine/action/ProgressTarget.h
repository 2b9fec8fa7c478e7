#pragma once

namespace engine {

// What progress actions drive: a node that shows a percentage (0 to 100), such as the
// progress bar of the drawing layer.
class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percentage) = 0;
};

}  // namespace engine

#pragma once

#include <functional>
#include <string>

#include "engine/render/ArmatureData.h"

namespace engine {

class Armature;

// Plays the movements of one armature, once each: play starts a movement at frame 0, and when
// it reaches its last frame the movement is complete, reported once, and nothing is drawn any
// more until the next play.
class ArmatureAnimation {
public:
    enum class MovementEventType { START, COMPLETE, LOOP_COMPLETE };
    using MovementEventCallback =
        std::function<void(Armature* armature, MovementEventType type, const std::string& id)>;

    explicit ArmatureAnimation(Armature* armature) : armature_(armature) {}

    // False, with a log line, when the armature has no such movement (nothing plays then).
    bool play(const std::string& movement);
    void stop();
    bool isPlaying() const { return movement_ != nullptr; }
    bool isComplete() const { return complete_; }
    const std::string& getCurrentMovementID() const { return movementName_; }
    // The frame reached (fractional), from 0 to the movement's duration.
    float getCurrentFrame() const { return frame_; }
    void setMovementEventCallFunc(MovementEventCallback callback) {
        callback_ = std::move(callback);
    }

    // Moves the movement on by `seconds` (the armature's update does this every frame).
    void advance(float seconds);
    // The look of bone `index` now; false when the bone is not drawn now.
    bool boneAt(int index, ArmatureData::Key& key) const;

private:
    void report(MovementEventType type);

    Armature* armature_;
    const ArmatureData::Movement* movement_ = nullptr;
    std::string movementName_;
    float frame_ = 0.0f;
    bool started_ = false;
    bool complete_ = false;
    MovementEventCallback callback_;
};

}  // namespace engine

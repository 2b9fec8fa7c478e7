/*
 * Steps one movement through its frames and interpolates bone poses between keys. play() only
 * selects the movement; advance() then reports the start, adds time and reports the end. A
 * non-null movement_ marks playing, and it points into the armature's data, which must outlive it.
 */
#include "engine/render/ArmatureAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/Armature.h"

namespace engine {

bool ArmatureAnimation::play(const std::string& movement) {
    const ArmatureData* data = armature_->getArmatureData();
    const ArmatureData::Movement* found = data ? data->getMovement(movement) : nullptr;
    if (!found) {
        log("Armature: \"%s\" has no movement \"%s\"", armature_->getArmatureName().c_str(),
            movement.c_str());
        stop();
        return false;
    }
    movement_ = found;
    movementName_ = movement;
    frame_ = 0.0f;
    started_ = false;
    complete_ = false;
    return true;
}

void ArmatureAnimation::stop() {
    // complete_ is left alone, so a movement that had already finished still counts as complete
    // after stop().
    movement_ = nullptr;
    frame_ = 0.0f;
    started_ = false;
}

void ArmatureAnimation::advance(float seconds) {
    if (!movement_) {
        return;
    }
    if (!started_) {
        // The first advance drops its seconds, so the movement begins at frame 0 however long the
        // preceding frame took.
        started_ = true;
        report(MovementEventType::START);
        if (!movement_) {
            return;  // the listener stopped it
        }
    } else {
        frame_ += seconds * armature_->getArmatureData()->getFrameRate();
    }
    if (frame_ >= movement_->duration) {
        frame_ = movement_->duration;
        // Cleared before the report, so that a play() made by the listener is not wiped out when
        // the callback returns.
        movement_ = nullptr;
        complete_ = true;
        report(MovementEventType::COMPLETE);
    }
}

void ArmatureAnimation::report(MovementEventType type) {
    if (!callback_) {
        return;
    }
    // The listener may remove the armature, or play again: both are safe.
    RefPtr<Armature> hold(armature_);
    // Copies, because the listener may replace the callback or start another movement while this
    // call is still running.
    MovementEventCallback callback = callback_;
    const std::string id = movementName_;
    callback(armature_, type, id);
}

bool ArmatureAnimation::boneAt(int index, ArmatureData::Key& key) const {
    if (!movement_) {
        return false;
    }
    auto track = movement_->tracks.find(index);
    if (track == movement_->tracks.end()) {
        return false;
    }
    const std::vector<ArmatureData::Key>& keys = track->second;
    // A bone shows only between its first and last key, both included. front() and back() rely on
    // parse() storing no empty track.
    if (frame_ < keys.front().frame || frame_ > keys.back().frame) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const ArmatureData::Key& a = keys[i];
        const ArmatureData::Key& b = keys[i + 1];
        if (frame_ >= a.frame && frame_ <= b.frame) {
            // The divisor is never zero because parse() keeps key frames strictly rising. At frame
            // 3 between keys at 0 and 12, t is 0.25, so a scale going from 0.2 to 1.0 reads 0.4.
            const float t = (frame_ - a.frame) / (b.frame - a.frame);
            key.frame = frame_;
            key.x = a.x + (b.x - a.x) * t;
            key.y = a.y + (b.y - a.y) * t;
            key.scale = a.scale + (b.scale - a.scale) * t;
            key.opacity = a.opacity + (b.opacity - a.opacity) * t;
            key.rotation = a.rotation + (b.rotation - a.rotation) * t;
            return true;
        }
    }
    // Reached by a track with a single key, which shows only while frame_ equals that key's frame.
    key = keys.back();
    return true;
}

}  // namespace engine

#pragma once

#include <string>
#include <unordered_map>

#include "engine/action/SpriteFrame.h"
#include "engine/base/RefPtr.h"

namespace engine {

// Sprite frames by name, for the whole process (frame animations look their frames up here).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A frame added again under a name replaces the old one.
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    // Null, with a log line, when there is no such frame.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A frame armature as its file describes it: a few pictures ("bones") whose offset, scale,
// rotation and opacity are given at key frames of named movements.
//
// The file (".ExportJson", our own JSON):
//   { "format": "hamcage-armature", "version": 1, "name": "HeartAnime", "frameRate": 30,
//     "images": { "red": "heart_2.png" },
//     "bones": [ { "name": "big", "image": "red", "z": 2 } ],
//     "movements": { "heart1": { "duration": 24, "tracks": { "big": [
//         { "frame": 0, "x": 0, "y": 0, "scale": 0.2, "opacity": 0, "rotation": 0 }, ... ] } } } }
// Images are files relative to the folder of the armature file. A bone's anchor is its
// picture's centre; x and y are its centre's offset from the armature's position (y up);
// rotation is in degrees, clockwise. Missing key members read as x, y, rotation 0, scale 1,
// opacity 255. A track naming an unknown bone, a bone naming an unknown image and a key out of
// order are skipped.
class ArmatureData {
public:
    struct Key {
        float frame = 0.0f;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
        float opacity = 255.0f;
        float rotation = 0.0f;
    };
    struct Bone {
        std::string name;
        std::string imagePath;  // full path
        int z = 0;
    };
    struct Movement {
        float duration = 0.0f;  // frames
        // Per bone index, the keys in frame order; bones without keys are not drawn.
        std::map<int, std::vector<Key>> tracks;
    };

    // Null, with a log line, when the text is not such a file; `folder` (ending in '/') is
    // where its images lie, `source` names it in log lines.
    static std::unique_ptr<ArmatureData> parse(const std::string& json, const std::string& folder,
                                               const std::string& source);

    const std::string& getName() const { return name_; }
    float getFrameRate() const { return frameRate_; }
    // In drawing order: by z, equal z in the order of the file.
    const std::vector<Bone>& getBones() const { return bones_; }
    // Null when there is no such movement.
    const Movement* getMovement(const std::string& name) const;

private:
    std::string name_;
    float frameRate_ = 30.0f;
    std::vector<Bone> bones_;
    std::map<std::string, Movement> movements_;
};

}  // namespace engine

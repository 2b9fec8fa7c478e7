/*
 * Turns the JSON text of an armature into an ArmatureData. Broken JSON, a wrong format or version,
 * or a missing name rejects the whole file; a bad bone, track or key is logged and dropped alone.
 * The stages depend on each other: bones look up the images read before them, and tracks are
 * stored under a bone's index, so the bones must be complete and sorted before the movements are
 * read.
 */
#include "engine/render/ArmatureData.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = rapidjson::Value;

const char* const kFormat = "hamcage-armature";
const int kVersion = 1;

// Also gives null when the value is not an object, so callers can pass any JSON value without
// testing it; FindMember itself requires an object.
const Json* member(const Json& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A member of another type reads like a missing one, as an empty string, which parse() treats as
// no name.
std::string readString(const Json& object, const char* name) {
    const Json* value = member(object, name);
    return value && value->IsString() ? value->GetString() : "";
}

// There is no conversion from text: "duration": "24" yields the fallback, not 24.
float readNumber(const Json& object, const char* name, float fallback) {
    const Json* value = member(object, name);
    return value && value->IsNumber() ? static_cast<float>(value->GetDouble()) : fallback;
}

ArmatureData::Key readKey(const Json& json) {
    ArmatureData::Key key;
    key.frame = readNumber(json, "frame", 0.0f);
    key.x = readNumber(json, "x", 0.0f);
    key.y = readNumber(json, "y", 0.0f);
    key.scale = readNumber(json, "scale", 1.0f);
    // Blending between two clamped keys stays within 0 to 255, the range Armature::draw needs for
    // its cast to a byte.
    key.opacity = std::min(255.0f, std::max(0.0f, readNumber(json, "opacity", 255.0f)));
    key.rotation = readNumber(json, "rotation", 0.0f);
    return key;
}

}  // namespace

std::unique_ptr<ArmatureData> ArmatureData::parse(const std::string& json,
                                                  const std::string& folder,
                                                  const std::string& source) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError()) {
        log("Armature: %s is not JSON: %s at byte %zu", source.c_str(),
            rapidjson::GetParseError_En(document.GetParseError()), document.GetErrorOffset());
        return nullptr;
    }
    const Json* version = member(document, "version");
    // A document whose root is not an object also ends here, since its format reads as empty. The
    // version must be written as an integer: 1.0 is refused.
    if (readString(document, "format") != kFormat || !version || !version->IsInt() ||
        version->GetInt() != kVersion) {
        log("Armature: %s is not an armature file of format \"%s\" version %d", source.c_str(),
            kFormat, kVersion);
        return nullptr;
    }
    auto data = std::make_unique<ArmatureData>();
    data->name_ = readString(document, "name");
    if (data->name_.empty()) {
        log("Armature: %s has no name", source.c_str());
        return nullptr;
    }
    const float frameRate = readNumber(document, "frameRate", 30.0f);
    // A rate of zero would leave a movement stuck at its first frame and a negative one would run
    // it backwards, so both fall back to 30.
    data->frameRate_ = frameRate > 0.0f ? frameRate : 30.0f;

    std::unordered_map<std::string, std::string> images;
    if (const Json* list = member(document, "images"); list && list->IsObject()) {
        for (const auto& entry : list->GetObject()) {
            if (entry.value.IsString()) {
                // Joined without a separator, so the folder must bring its own slash. When an
                // image name is repeated, the later entry wins.
                images[entry.name.GetString()] = folder + entry.value.GetString();
            }
        }
    }
    if (const Json* bones = member(document, "bones"); bones && bones->IsArray()) {
        for (const Json& entry : bones->GetArray()) {
            Bone bone;
            bone.name = readString(entry, "name");
            auto image = images.find(readString(entry, "image"));
            // Names must be unique because tracks find their bone by name. Only bones already
            // accepted are compared, so one skipped for its image does not block a later bone of
            // the same name.
            const bool duplicate =
                std::any_of(data->bones_.begin(), data->bones_.end(),
                            [&](const Bone& other) { return other.name == bone.name; });
            if (bone.name.empty() || duplicate || image == images.end()) {
                log("Armature: %s: the bone \"%s\" has no name of its own or an unknown image; "
                    "it is skipped",
                    source.c_str(), bone.name.c_str());
                continue;
            }
            bone.imagePath = image->second;
            bone.z = static_cast<int>(readNumber(entry, "z", 0.0f));
            data->bones_.push_back(bone);
        }
    }
    // From here on the positions are final. With z values 2, 0, 2 in the file, the second bone
    // gets index 0, the first 1 and the third 2, and those are the indexes the tracks use.
    std::stable_sort(data->bones_.begin(), data->bones_.end(),
                     [](const Bone& a, const Bone& b) { return a.z < b.z; });

    if (const Json* movements = member(document, "movements"); movements && movements->IsObject()) {
        for (const auto& entry : movements->GetObject()) {
            Movement movement;
            // A missing or negative duration becomes 0; such a movement starts and completes
            // within the same advance.
            movement.duration = std::max(0.0f, readNumber(entry.value, "duration", 0.0f));
            const Json* tracks = member(entry.value, "tracks");
            if (tracks && tracks->IsObject()) {
                for (const auto& track : tracks->GetObject()) {
                    const std::string boneName = track.name.GetString();
                    auto bone = std::find_if(data->bones_.begin(), data->bones_.end(),
                                             [&](const Bone& b) { return b.name == boneName; });
                    if (bone == data->bones_.end() || !track.value.IsArray()) {
                        log("Armature: %s: movement \"%s\" has a track for the unknown bone "
                            "\"%s\"; it is skipped",
                            source.c_str(), entry.name.GetString(), boneName.c_str());
                        continue;
                    }
                    std::vector<Key> keys;
                    for (const Json& keyJson : track.value.GetArray()) {
                        const Key key = readKey(keyJson);
                        // The comparison is with the last key kept, not the last one read: frames
                        // 0, 10, 5, 12 keep 0, 10 and 12. Equal frames are refused too, because
                        // boneAt() divides by the distance between neighbours.
                        if (!keys.empty() && key.frame <= keys.back().frame) {
                            log("Armature: %s: a key of bone \"%s\" at frame %.1f is out of "
                                "order; it is skipped",
                                source.c_str(), boneName.c_str(), key.frame);
                            continue;
                        }
                        keys.push_back(key);
                    }
                    // A track left without keys is not stored, since boneAt() reads the first and
                    // last key without checking for an empty list.
                    if (!keys.empty()) {
                        movement.tracks[static_cast<int>(bone - data->bones_.begin())] = keys;
                    }
                }
            }
            // A movement without usable tracks is kept: it plays for its duration and reports its
            // events but draws nothing. A repeated name replaces the earlier movement.
            data->movements_[entry.name.GetString()] = std::move(movement);
        }
    }
    return data;
}

const ArmatureData::Movement* ArmatureData::getMovement(const std::string& name) const {
    auto found = movements_.find(name);
    // The pointer leads into the map, so it holds only as long as this ArmatureData; Armature
    // keeps a shared pointer to the data for that time.
    return found == movements_.end() ? nullptr : &found->second;
}

}  // namespace engine

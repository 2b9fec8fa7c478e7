#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/ArmatureData.h"

namespace engine {

// The armatures registered for the process, by name.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();

    // Reads an armature file (found through the search paths) and registers it under its
    // name, replacing one of the same name. False, with a log line, when the file is missing
    // or not an armature; nothing is registered then.
    bool addArmatureFileInfo(const std::string& file);
    // Null when no armature of that name is registered. Armatures made from it keep it alive.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    void removeArmatureData(const std::string& name) { armatures_.erase(name); }
    void clear() { armatures_.clear(); }

private:
    ArmatureDataManager() = default;

    std::map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
};

}  // namespace engine

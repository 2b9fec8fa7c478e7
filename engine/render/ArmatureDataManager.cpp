/*
 * Parses armature files and keeps the results in a map under the name each one carries, handing
 * them out as shared pointers, so data in use outlives its removal or replacement.
 */
#include "engine/render/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

ArmatureDataManager* ArmatureDataManager::getInstance() {
    static auto* instance = new ArmatureDataManager();
    return instance;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& file) {
    FileUtils* files = FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(file);
    const std::string text = path.empty() ? std::string() : files->getStringFromFile(path);
    if (text.empty()) {
        log("Armature: the armature file %s is missing or empty", file.c_str());
        return false;
    }
    // The slash is kept, so "a/b/c.json" gives "a/b/"; with no slash, npos + 1 wraps to 0 and the
    // folder is empty.
    const std::string folder = path.substr(0, path.find_last_of('/') + 1);
    std::unique_ptr<ArmatureData> data = ArmatureData::parse(text, folder, path);
    if (!data) {
        return false;
    }
    // Copied out first, because the move below leaves data null.
    const std::string name = data->getName();
    armatures_[name] = std::shared_ptr<const ArmatureData>(std::move(data));
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
    auto found = armatures_.find(name);
    return found == armatures_.end() ? nullptr : found->second;
}

}  // namespace engine

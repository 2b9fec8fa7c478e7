#include "game/app/PlatformPlaceholders.h"

#include "engine/base/Log.h"

void PlatformPlaceholders::resetReview() {
    engine::log("placeholder: ReviewManager::resetReview()");
}

void PlatformPlaceholders::addArmatureFile(const std::string& file) {
    engine::log("placeholder: armature data manager addArmatureFileInfo(%s)", file.c_str());
}

engine::RefPtr<engine::Node> PlatformPlaceholders::loadLayout(const std::string& fileName) {
    engine::log("placeholder: layout loader (%s) -> none", fileName.c_str());
    return nullptr;
}

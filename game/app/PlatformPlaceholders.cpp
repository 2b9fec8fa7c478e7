#include "game/app/PlatformPlaceholders.h"

#include "engine/base/Log.h"

void PlatformPlaceholders::pauseBGM() { engine::log("placeholder: AudioManager::pauseBGM()"); }

void PlatformPlaceholders::resumeBGM() { engine::log("placeholder: AudioManager::resumeBGM()"); }

void PlatformPlaceholders::playBGM(int bgm) {
    engine::log("placeholder: AudioManager::playBGM(%d)", bgm);
}

void PlatformPlaceholders::playSE(int se) {
    engine::log("placeholder: AudioManager::playSE(%d)", se);
}

void PlatformPlaceholders::requestConfig() { engine::log("placeholder: Config::requestConfig()"); }

bool PlatformPlaceholders::configBool(const std::string& section, const std::string& key) {
    engine::log("placeholder: Config::getBool(%s, %s) -> false", section.c_str(), key.c_str());
    return false;
}

int PlatformPlaceholders::configInt(const std::string& section, const std::string& key) {
    engine::log("placeholder: Config::getInt(%s, %s) -> 0", section.c_str(), key.c_str());
    return 0;
}

bool PlatformPlaceholders::checkVersionUp() {
    engine::log("placeholder: VersionUpManager::checkVersionUp() -> false");
    return false;
}

void PlatformPlaceholders::createNativeReceiver() {
    engine::log("placeholder: NativeReceiver::getInstance()");
}

void PlatformPlaceholders::initFello() { engine::log("placeholder: CommonBridge::initFello()"); }

void PlatformPlaceholders::resetReview() {
    engine::log("placeholder: ReviewManager::resetReview()");
}

void PlatformPlaceholders::initRectangle() {
    engine::log("placeholder: AdManager::initRectangle()");
}

void PlatformPlaceholders::showRectangle(bool show) {
    engine::log("placeholder: AdManager::showRectangle(%s)", show ? "true" : "false");
}

void PlatformPlaceholders::showAid() { engine::log("placeholder: AdManager::showAid()"); }

void PlatformPlaceholders::sendScreenTracking(int screenType, const std::string& label) {
    engine::log("placeholder: TrackingController::sendScreenTracking(%d, \"%s\")", screenType,
                label.c_str());
}

void PlatformPlaceholders::sendEventTracking(int eventType) {
    engine::log("placeholder: TrackingController::sendEventTracking(%d)", eventType);
}

void PlatformPlaceholders::addArmatureFile(const std::string& file) {
    engine::log("placeholder: armature data manager addArmatureFileInfo(%s)", file.c_str());
}

engine::RefPtr<engine::Node> PlatformPlaceholders::loadLayout(const std::string& fileName) {
    engine::log("placeholder: layout loader (%s) -> none", fileName.c_str());
    return nullptr;
}

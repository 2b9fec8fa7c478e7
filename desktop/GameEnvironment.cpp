#include "desktop/GameEnvironment.h"

#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/JavaPlatform.h"
#include "game/util/Localization.h"

const char* const kResourceSearchPaths[4] = {"ja/res", "studio", "fonts", "Sound"};

std::string defaultSaveDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/hamcage";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/hamcage";
    }
    return "hamcage-save";
}

std::string defaultAssetsDirectory() {
    return HAMCAGE_DEFAULT_ASSETS;
}

std::string defaultJavaClassPath() {
    return HAMCAGE_DEFAULT_JAVA_CLASS_PATH;
}

bool GameEnvironment::startJava() const {
    JavaPlatform::Settings settings;
    settings.enabled = javaEnabled;
    settings.classPath = javaClassPath.empty() ? defaultJavaClassPath() : javaClassPath;
    settings.libjvmPath = libjvmPath;
    settings.saveDirectory = saveDirectory;
    settings.failing = javaFailing;
    return JavaPlatform::start(settings);
}

std::string GameEnvironment::describeJavaSide() const {
    if (!javaEnabled) {
        return "Java side: off (--no-java); platform calls take their fallbacks";
    }
    if (!startJava() || !JavaPlatform::hasDesktopSide()) {
        return "Java side: not available; platform calls take their fallbacks";
    }
    return "Java side: running, app version code " +
           std::to_string(CommonBridge::getVersionCode()) +
           (javaFailing ? ", its services fail (--java-fail)" : "");
}

void GameEnvironment::apply() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(assetsDirectory);
    files->setSearchPaths({kResourceSearchPaths, kResourceSearchPaths + 4});
    files->setWritablePath(saveDirectory);
    engine::Language::setOverride(language);
    resetLocalizedStrings();
    engine::SettingsStore::resetInstance();
}

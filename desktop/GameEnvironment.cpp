/*
 * Resolves where the game reads and writes, and checks those places before play. The check methods
 * only look at the disk and return text or nothing, except prepareSaveDirectory, which also
 * creates the directory and a short-lived file. apply then pushes the paths and language into
 * process-wide engine singletons, so it affects all later file access. The Java side is started
 * separately, by startJava or through describeJavaSide.
 */
#include "desktop/GameEnvironment.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "game/platform/CommonBridge.h"
#include "game/platform/JavaPlatform.h"
#include "game/util/Localization.h"

// apply passes these as a range ending at + 4, so the bound there and both array sizes must change
// together when a folder is added.
const char* const kResourceSearchPaths[4] = {"ja/res", "studio", "fonts", "Sound"};

namespace {

namespace fs = std::filesystem;

// What a tree needs before the game can draw and read its data; the Japanese set is the one
// every other language falls back to.
const char* const kDataAssets[] = {"ja/Localizable.strings", "ja/res/Data/master_item_data.txt",
                                   "ja/res/Data/app.conf"};
const char* const kPlayAssets[] = {"fonts/uzura.ttf", "studio"};

constexpr const char* kWriteProbeName = ".hamcage-write-check";

}  // namespace

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/hamcage; with
// neither variable the result is relative to the working directory.
std::string defaultSaveDirectory() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return std::string(data) + "/hamcage";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/hamcage";
    }
    return "hamcage-save";
}

std::string defaultAssetsDirectory() { return HAMCAGE_DEFAULT_ASSETS; }

std::string defaultJavaClassPath() { return HAMCAGE_DEFAULT_JAVA_CLASS_PATH; }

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
    // The order matters: hasDesktopSide is asked only once startJava has succeeded, and the
    // version code below is fetched only after both hold.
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
    // Both resets follow the new paths and language, so texts and settings loaded from here on
    // come from this environment and not from the previous one.
    resetLocalizedStrings();
    engine::SettingsStore::resetInstance();
}

std::vector<std::string> GameEnvironment::missingAssets(bool toPlay) const {
    std::error_code error;
    if (!fs::is_directory(assetsDirectory, error)) {
        // Without the root, listing each part would say nothing more, so the directory itself is
        // the single entry.
        return {assetsDirectory};
    }
    std::vector<std::string> missing;
    const auto look = [&](const char* part) {
        // The error_code overload keeps exists from throwing; a path that cannot be examined
        // counts as missing.
        if (!fs::exists(fs::path(assetsDirectory) / part, error)) {
            missing.push_back(part);
        }
    };
    for (const char* part : kDataAssets) {
        look(part);
    }
    if (toPlay) {
        for (const char* part : kPlayAssets) {
            look(part);
        }
    }
    return missing;
}

std::optional<std::string> GameEnvironment::checkAssets(bool toPlay) const {
    std::error_code error;
    if (!fs::is_directory(assetsDirectory, error)) {
        return "--assets " + assetsDirectory + ": no such directory";
    }
    const std::vector<std::string> missing = missingAssets(toPlay);
    if (missing.empty()) {
        return std::nullopt;
    }
    std::string list;
    for (const std::string& part : missing) {
        list += (list.empty() ? "" : ", ") + part;
    }
    return "--assets " + assetsDirectory + ": not the game's assets (missing " + list + ")";
}

std::optional<std::string> GameEnvironment::prepareSaveDirectory() const {
    std::error_code error;
    // The returned reasons are fragments that the caller puts after the directory's name.
    if (fs::exists(saveDirectory, error) && !fs::is_directory(saveDirectory, error)) {
        return "is not a directory";
    }
    fs::create_directories(saveDirectory, error);
    // create_directories returns false without an error when the directory already exists, so its
    // return value cannot tell failure; the error code and a second look can.
    if (error || !fs::is_directory(saveDirectory, error)) {
        return "cannot be created: " + (error ? error.message() : std::string("unknown error"));
    }
    const fs::path store = fs::path(saveDirectory) / engine::SettingsStore::kFileName;
    if (fs::exists(store, error) && !fs::is_regular_file(store, error)) {
        return store.string() + " is not a file";
    }
    // A store that does not exist yet is fine: that is a new save.
    if (fs::exists(store, error) && access(store.c_str(), R_OK | W_OK) != 0) {
        return store.string() + " cannot be written: " + std::strerror(errno);
    }
    // A file written and removed again: the store's own file and its journal need the same.
    const std::string probe = (fs::path(saveDirectory) / kWriteProbeName).string();
    std::FILE* file = std::fopen(probe.c_str(), "wb");
    if (!file) {
        return std::string("cannot be written: ") + std::strerror(errno);
    }
    const bool written = std::fputs("ok", file) >= 0;
    // The two bytes may sit in the stream's buffer until fclose, so a full disk can show up only
    // here.
    const bool closed = std::fclose(file) == 0;
    std::remove(probe.c_str());
    if (!written || !closed) {
        return std::string("cannot be written: ") + std::strerror(errno);
    }
    return std::nullopt;
}

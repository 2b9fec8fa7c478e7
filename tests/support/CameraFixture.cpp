/*
 * Drives the cage's camera mode and the photo album from tests, on top of the cage fixture's
 * engine, driver and save data. A test opens the camera on a cage screen, taps its controls by
 * tag, then checks the result through the files in the writable directory, the decoded pixels or
 * the stored photo string. Album tests can skip the camera: a plain picture is written and
 * registered with the user data, then the album scene is opened over whatever runs.
 */
#include "support/CameraFixture.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/platform/ReviewManager.h"
#include "game/popup/ReviewPrompt.h"
#include "game/scene/album/AlbumConstants.h"
#include "game/scene/album/AlbumScene.h"
#include "game/scene/cage/CageCameraMode.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "game/util/CSCacheManager.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

void CameraFixture::SetUp() {
    CageFixture::SetUp();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addSearchPath(BuiltAssets::root(), false);
    files->addSearchPath(BuiltAssets::root() + "/studio", false);
    CSCacheManager::getInstance()->clear();
    ReviewPrompt::install();
    // The album's texts beside the cage's.
    const std::filesystem::path messages = std::filesystem::path(files->getResourceRoot()) /
                                           getLocalizedFolder() / "Localizable.strings";
    // Append mode keeps the messages already in the file. The temporary stream closes at the end
    // of this statement, so the text is on disk before the strings are reset.
    std::ofstream(messages, std::ios::binary | std::ios::app)
        << "\"album_list_delete_notarget\" = \"Choose the photos to delete.\";\n"
           "\"album_list_delete\" = \"Delete the chosen photos?\";\n"
           "\"album_delete\" = \"Delete this photo?\";\n";
    resetLocalizedStrings();
}

// Undoes this fixture's own setup first, while the base fixture's engine is still up.
void CameraFixture::TearDown() {
    CSCacheManager::getInstance()->clear();
    ReviewManager::getInstance()->setPrompt({});
    CageFixture::TearDown();
}

// Null when the cage screen was not built; no frames are run then.
MainScene* CameraFixture::openCamera(const engine::Vec2& position) {
    MainScene* screen = openCage(true, position);
    if (screen) {
        // The enter transition is over: touches are listened to.
        driver().runFrames(2);
    }
    return screen;
}

// Needs a running cage screen, as the pointer is not checked.
CageCameraMode& CameraFixture::camera() const { return screen()->getCameraMode(); }

engine::Vec2 CameraFixture::centreOf(engine::Node* node) {
    return node->convertToWorldSpace(
        engine::Vec2(node->getContentSize().width / 2.0f, node->getContentSize().height / 2.0f));
}

// A control has two menus, tagged onTag and onTag + 3: for 10, tag 10 is tried, then 13. The first
// visible one with a child is tapped at that child's centre. Finding neither fails the test but
// does not stop it.
void CameraFixture::pressControl(int onTag) {
    for (int tag : {onTag, onTag + 3}) {
        engine::Node* menu = buttonLayer()->getChildByTag(tag);
        if (menu && menu->isVisible() && !menu->getChildren().empty()) {
            driver().tap(centreOf(menu->getChildren().front().get()));
            return;
        }
    }
    ADD_FAILURE() << "no visible button of control " << onTag;
}

std::vector<std::string> CameraFixture::writableFiles(const std::string& part) const {
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception. The order of entries is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(writableDir(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(part) != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

engine::PixelBuffer CameraFixture::readPng(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    engine::PixelBuffer pixels = engine::PixelBuffer::fromSurface(surface);
    // IMG_Load returns null on failure; a loaded surface belongs to the caller.
    if (surface) {
        SDL_FreeSurface(surface);
    }
    return pixels;
}

std::string CameraFixture::storedPhotos() const {
    return settings()->getStringForKey("ham_camera_img_data");
}

std::string CameraFixture::keepPhoto(int hamsterId, const std::string& name,
                                     const engine::Color4B& color) const {
    engine::PixelBuffer picture(212, 192);
    for (int row = 0; row < 192; ++row) {
        for (int x = 0; x < 212; ++x) {
            picture.set(x, row, color);
        }
    }
    const std::string path = writableDir() + name;
    picture.savePng(path);
    // Registered after the file is written, under the full path that is also returned.
    UserData::getInstance()->addCameraImg(hamsterId, path);
    return path;
}

AlbumScene* CameraFixture::openAlbum(int hamsterId) {
    engine::RefPtr<engine::Scene> scene = AlbumScene::createScene(hamsterId);
    if (!scene) {
        return nullptr;
    }
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // Lets the scene change take effect before the album is looked up.
    driver().runFrames(2);
    return album();
}

AlbumScene* CameraFixture::album() const {
    engine::Scene* scene = settledScene();
    return scene ? scene->getChildByTag<AlbumScene*>(AlbumConstants::kAlbumLayerTag) : nullptr;
}

/*
 * Takes camera pictures inside the test process and follows each from the shutter to the gallery
 * folder and the Java call log. A test imports a cage, opens the camera and calls shoot, which
 * leaves the picture finished; the checks then look at the copied file, the cage's position or the
 * popups. The platform's desktop settings are static state, so SetUp points them at this test's
 * writable directory and TearDown resets them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "game/platform/JavaPlatform.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CageCameraMode.h"
#include "game/scene/cage/CameraConstants.h"
#include "game/scene/cage/MainScene.h"
#include "support/CameraFixture.h"
#include "support/JavaSide.h"

namespace {

namespace fs = std::filesystem;
using namespace CameraConstants;

const char* const kThreePageCage = "1,21,106,600\n4,21,102,600\n6,3,104,600\n";

// Page and whole-cage pictures leave the game for the device's gallery, on the Java side.
class CameraShotJavaTest : public CameraFixture {
protected:
    void SetUp() override {
        CameraFixture::SetUp();
        // A skip here returns from SetUp and keeps the test body from running, but TearDown still
        // runs, so its reset has to work without the configuration below.
        if (!JavaSide::start()) {
            GTEST_SKIP() << JavaSide::skipMessage();
        }
        JavaPlatform::configureDesktop(writableDir(), false);
    }
    void TearDown() override {
        JavaPlatform::configureDesktop("", false);
        CameraFixture::TearDown();
    }

    // The path is compared as text with the logged arguments, so it is normalised: a doubled
    // separator, as in "a//external_storage", would otherwise make equal paths differ.
    std::string galleryDir() const {
        return (fs::path(writableDir()) / "external_storage" / "Pellomir")
            .lexically_normal()
            .string();
    }
    // Chooses the control and presses its shutter; the picture is taken two frames later.
    void shoot(int control) {
        pressControl(control);
        driver().runFrames(2);
        // Any control other than kPageOnTag is taken as the whole-cage one, so a third control
        // would need its own case here.
        const int frameTag = control == kPageOnTag ? kPageFrameTag : kWholeFrameTag;
        engine::Node* frame = buttonLayer()->getChildByTag(frameTag);
        ASSERT_NE(frame, nullptr);
        ASSERT_FALSE(frame->getChildren().empty());
        engine::Node* shutter = frame->getChildren().front().get();
        ASSERT_FALSE(shutter->getChildren().empty());
        driver().tap(centreOf(shutter->getChildren().front().get()));
        // The tap only records which frame's shutter is waiting. This must be checked before more
        // frames run, since taking the picture sets the value back to 0.
        EXPECT_EQ(camera().getPendingShutter(), frameTag);
        driver().runFrames(4);
        EXPECT_EQ(camera().getPendingShutter(), 0);
    }
};

TEST_F(CameraShotJavaTest, APageShotGoesToTheGalleryAtTheVisibleSize) {
    ASSERT_TRUE(startDrawing());
    importCage(0, kThreePageCage);
    ASSERT_NE(openCamera(), nullptr);
    // The file name is built from the clock, so the time is fixed before the shutter: 9:05:07 on 1
    // January 2026 gives screenshot_20260101090507.png.
    engine::Clock::setFixed(utcTime(2026, 1, 1, 9, 5, 7));
    shoot(kPageOnTag);
    const std::string copy = galleryDir() + "/screenshot_20260101090507.png";
    ASSERT_TRUE(fs::exists(copy)) << copy;
    const engine::PixelBuffer picture = readPng(copy);
    EXPECT_EQ(picture.getWidth(), 640);
    EXPECT_EQ(picture.getHeight(), 1136);
    // The temporary file is gone from the writable directory.
    EXPECT_TRUE(writableFiles("screenshot").empty());
    const auto mkdirs = JavaSide::callsOf(JavaSide::readCalls(writableDir()), "mkdirs");
    const auto gallery = JavaSide::callsOf(JavaSide::readCalls(writableDir()), "updateGallery");
    // Exactly one call of each kind: a second entry would mean that the folder was made or the
    // picture announced twice.
    ASSERT_EQ(mkdirs.size(), 1u);
    EXPECT_EQ(mkdirs.front().args, "[\"" + galleryDir() + "\"]");
    ASSERT_EQ(gallery.size(), 1u);
    EXPECT_EQ(gallery.front().args, "[\"" + copy + "\"]");
    EXPECT_NE(PopupManager::getInstance()->getPopup(POPUP_CAMERA_SHOT_SAVE_FINISH), nullptr);
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_CAMERA_SHOT_NOW), nullptr);
}

TEST_F(CameraShotJavaTest, AWholeCageShotCoversEveryPageAndPutsTheCageBack) {
    ASSERT_TRUE(startDrawing());
    importCage(2, kThreePageCage);
    // The cage starts one page width to the left, not at 0, so the position checks at the end can
    // tell a restored cage from one merely reset to the origin.
    ASSERT_NE(openCamera(engine::Vec2(-640.0f, 0.0f)), nullptr);
    shoot(kWholeOnTag);
    std::vector<fs::path> copies;
    // The clock is not fixed in this test, so the exact name is unknown; the folder is listed and
    // only the prefix compared.
    for (const auto& entry : fs::directory_iterator(galleryDir())) {
        copies.push_back(entry.path());
    }
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies.front().filename().string().rfind("screenshot_full_", 0), 0u);
    const engine::PixelBuffer picture = readPng(copies.front().string());
    EXPECT_EQ(picture.getWidth(), 3 * 640);
    EXPECT_EQ(picture.getHeight(), 1136);
    EXPECT_FLOAT_EQ(cageLayer()->getPositionX(), -640.0f);
    EXPECT_FLOAT_EQ(cageLayer()->getPositionY(), 0.0f);
    EXPECT_TRUE(writableFiles("screenshot").empty());
    // The third page is drawn too: its right edge is not the empty clear colour.
    EXPECT_GT(picture.at(3 * 640 - 20, 600).a, 0);
}

}  // namespace

/*
 * Runs the cage's camera mode from choosing a hamster to keeping or deleting its photo. With the
 * hamster control on, markers follow the hamsters; choosing one replaces the markers with a frame
 * tagged with the hamster's id, and a later tap inside that frame takes the picture. The tap only
 * leaves a photo pending, and a few frames must run before the file and the confirmation popup
 * exist, which is why the tests step the driver between actions. Some steps call the screen's or a
 * popup's own callbacks directly instead of sending a touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PixelBuffer.h"
#include "engine/scene/Director.h"
#include "game/popup/CameraHamSelectPopup.h"
#include "game/popup/CameraSaveConfirmPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CageCameraMode.h"
#include "game/scene/cage/CameraConstants.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/user/UserData.h"
#include "support/CameraFixture.h"

namespace {

using namespace CameraConstants;

// One still hamster (106 naps at the bowl of position 1): every frame draws the cage the same.
const char* const kStillCage = "1,21,106,600\n";
// Hamster 5 in the wheel (101), hamsters 5 and 10 walking the tunnel together (103), hamster
// 10 eating on page 1 (102).
const char* const kBusyCage = "1,21,0,0\n2,1,101,600\n3,2,103,600\n4,21,102,600\n";

class CameraModeTest : public CameraFixture {
protected:
    PopupManager* popups() const { return PopupManager::getInstance(); }
    // Markers are tagged with the action id, not the hamster id, so a pair has one marker. The
    // result is null while the markers layer is gone, as it is once a target frame shows.
    engine::Node* marker(int actionId) const {
        engine::Node* markers = camera().getMarkersLayer();
        return markers ? markers->getChildByTag(actionId) : nullptr;
    }
    // A position is relative to the parent, so the parent has to do the conversion. The marker
    // must exist: null isn't handled here.
    engine::Vec2 markerOnScreen(int actionId) const {
        engine::Node* m = marker(actionId);
        return m->getParent()->convertToWorldSpace(m->getPosition());
    }
    engine::Vec2 frameOnScreen() const {
        engine::Node* frame = camera().getTargetFrame();
        return frame->getParent()->convertToWorldSpace(frame->getPosition());
    }
    // Touches the hamster of `actionId` as a player would.
    void touchHamster(int actionId) { driver().tap(worldPoint(inCage(actionId))); }
    // The paths point to no real file, since only the number of entries matters. Each call starts
    // again at 0, so a second call for the same hamster adds a path it already has, and the tests
    // need that to count as one more photo.
    void addPhotos(int hamsterId, int count) const {
        for (int i = 0; i < count; ++i) {
            UserData::getInstance()->addCameraImg(hamsterId, "/nowhere/" + std::to_string(i));
        }
    }
};

TEST_F(CameraModeTest, TheControlsSitInTheTopRightCornerAndSwitchTheFrames) {
    importCage(0, kBusyCage);
    ASSERT_NE(openCamera(), nullptr);
    engine::Node* layer = buttonLayer();
    // Pairs from the right: whole cage 10 points in, then page and hamster, 10 points apart.
    float right = kWidth - 10.0f;
    for (int onTag : {kWholeOnTag, kPageOnTag, kHamOnTag}) {
        // The picture for "off" has the tag of its "on" partner plus 3. Both stand in the same
        // place, and one of the two is visible at a time.
        for (int tag : {onTag, onTag + 3}) {
            engine::Node* menu = layer->getChildByTag(tag);
            ASSERT_NE(menu, nullptr) << tag;
            EXPECT_EQ(menu->getLocalZOrder(), kControlZ);
            const engine::Rect box =
                engine::Rect(menu->getChildren().front()->getParent()->convertToWorldSpace(
                                 menu->getChildren().front()->getBoundingBox().origin),
                             menu->getChildren().front()->getBoundingBox().size);
            EXPECT_FLOAT_EQ(box.getMaxX(), right) << tag;
            EXPECT_FLOAT_EQ(box.getMaxY(), kHeight - 10.0f) << tag;
            EXPECT_EQ(menu->getChildren().front()->getTag(), tag);
        }
        right -= layer->getChildByTag(onTag)->getContentSize().width + 10.0f;
    }

    struct Step {
        int control;
        bool markers, pageFrame, wholeFrame;
    };
    // The page and hamster controls are each chosen twice, so frames and markers are also seen to
    // come back after having been put away.
    const Step steps[] = {
        {kHamOnTag, true, false, false},   {kPageOnTag, false, true, false},
        {kWholeOnTag, false, false, true}, {kPageOnTag, false, true, false},
        {kHamOnTag, true, false, false},
    };
    for (const Step& step : steps) {
        pressControl(step.control);
        driver().runFrames(2);
        for (int onTag : {kHamOnTag, kPageOnTag, kWholeOnTag}) {
            EXPECT_EQ(layer->getChildByTag(onTag)->isVisible(), onTag == step.control);
            EXPECT_EQ(layer->getChildByTag(onTag + 3)->isVisible(), onTag != step.control);
        }
        EXPECT_EQ(camera().getMarkersLayer() != nullptr, step.markers) << step.control;
        // The lookup may give null for a frame, and the checks below count that as not shown.
        engine::Node* page = layer->getChildByTag(kPageFrameTag);
        engine::Node* whole = layer->getChildByTag(kWholeFrameTag);
        EXPECT_EQ(page && page->isVisible(), step.pageFrame) << step.control;
        EXPECT_EQ(whole && whole->isVisible(), step.wholeFrame) << step.control;
        EXPECT_EQ(camera().isNoHamsterMode(), step.control != kHamOnTag);
    }
}

TEST_F(CameraModeTest, MarkersStandAtTheFeetOfEveryVisitingHamsterAndFollowThem) {
    importCage(1, kBusyCage);
    ASSERT_NE(openCamera(), nullptr);
    for (int actionId : {101, 102, 103}) {
        ASSERT_NE(marker(actionId), nullptr) << actionId;
        // A hamster's position is the centre of its picture, unlike an item's, which is the middle
        // of the bottom edge. Its feet are therefore half its height below.
        engine::Node* hamster = inCage(actionId);
        EXPECT_EQ(marker(actionId)->getOpacity(), kMarkerOpacity);
        EXPECT_FLOAT_EQ(marker(actionId)->getPositionX(), hamster->getPositionX());
        // Bottoms line up.
        EXPECT_FLOAT_EQ(marker(actionId)->getBoundingBox().getMinY(),
                        hamster->getPositionY() - hamster->getContentSize().height / 2.0f);
    }
    EXPECT_EQ(marker(101)->getLocalZOrder(), 2);  // its position id
    // The pair walks 60 points in a second and back: the marker goes along.
    const float start = marker(103)->getPositionX();
    driver().runSeconds(0.5);
    EXPECT_NEAR(marker(103)->getPositionX(), inCage(103)->getPositionX(), 0.01f);
    // Half a second of walking is about 30 points. Asking for more than 20 rules out that hamster
    // and marker agree only because both stand still.
    EXPECT_GT(std::fabs(marker(103)->getPositionX() - start), 20.0f);
}

TEST_F(CameraModeTest, TheChoosingTouchPutsTheFrameOverTheHamsterAndNeverShoots) {
    // Scrolled to page 1: the frame goes where the hamster's marker is on screen, kept so that
    // its inner area stays on screen (a hamster of page 0 is off to the left).
    struct Case {
        const char* cage;
        int actionId, hamsterId;
        bool clamped;
    };
    // The first hamster is on the page in view, so its frame lands on its marker. The second is on
    // page 0, left of the screen, so its frame is held back at the edge.
    for (const Case& c :
         {Case{"4,21,106,600\n", 106, 1, false}, Case{"2,1,101,600\n4,21,0,0\n", 101, 5, true}}) {
        importCage(1, c.cage);
        ASSERT_NE(openCamera(engine::Vec2(-640.0f, 0.0f)), nullptr);
        // This has to be read before the choice, because the markers layer is gone afterwards.
        const engine::Vec2 at = markerOnScreen(c.actionId);
        // The hamster of the second case is off screen and can't be tapped, so the list is handed
        // to the screen directly. The tap that follows stands for the release of that touch.
        screen()->onHamstersTouched({c.actionId});
        driver().tap(engine::Vec2(320.0f, 100.0f));  // the end of the choosing touch
        driver().runFrames(5);
        ASSERT_TRUE(camera().isTargetFrameShown()) << c.actionId;
        EXPECT_EQ(camera().getTargetFrame()->getTag(), c.hamsterId);
        EXPECT_EQ(camera().getMarkersLayer(), nullptr);
        // The frame has 4 points of border on each side, which don't have to stay on screen. For a
        // frame 220 wide the inner half is (220 - 8) / 2 = 106, so the centre can't go further
        // left than 106.
        const float hx = (camera().getTargetFrame()->getContentSize().width - 8.0f) / 2.0f;
        EXPECT_NEAR(frameOnScreen().x, c.clamped ? hx : at.x, 0.01f) << c.actionId;
        EXPECT_NEAR(frameOnScreen().y, at.y, 0.01f);
        EXPECT_FALSE(camera().isPhotoPending());
        EXPECT_FALSE(camera().isTargetJustChosen());
        EXPECT_TRUE(writableFiles("_screenshot_").empty());
        EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    }
}

TEST_F(CameraModeTest, TheTouchOnTheHamsterItselfChoosesWithoutShooting) {
    importCage(0, kStillCage);
    ASSERT_NE(openCamera(), nullptr);
    touchHamster(106);  // inside where the frame appears
    driver().runFrames(5);
    ASSERT_TRUE(camera().isTargetFrameShown());
    EXPECT_FALSE(camera().isPhotoPending());
    EXPECT_TRUE(writableFiles("_screenshot_").empty());
    // The next tap inside shoots.
    driver().tap(frameOnScreen());
    EXPECT_TRUE(camera().isPhotoPending());
}

TEST_F(CameraModeTest, ADragOnTheFrameMovesItWithinTheScreenAndNotTheCage) {
    importCage(2, kBusyCage);
    ASSERT_NE(openCamera(), nullptr);
    touchHamster(101);
    ASSERT_TRUE(camera().isTargetFrameShown());
    const engine::Vec2 start = frameOnScreen();
    // To the left until the inner area stops at the screen's edge, the finger still on it.
    ASSERT_GT(start.x, 200.0f);
    // The end at 70 lies beyond the point where the frame stops, so the stop is really tested.
    driver().drag(start, engine::Vec2(70.0f, start.y), 20);
    EXPECT_FLOAT_EQ(cageLayer()->getPositionX(), 0.0f);
    const float hx = (camera().getTargetFrame()->getContentSize().width - 8.0f) / 2.0f;
    EXPECT_FLOAT_EQ(frameOnScreen().x, hx);
    EXPECT_FLOAT_EQ(frameOnScreen().y, start.y);
    // A drag away from the frame scrolls the cage as ever.
    driver().drag(engine::Vec2(500.0f, 300.0f), engine::Vec2(300.0f, 300.0f), 10);
    // The frame keeps its place on screen while the cage scrolls under it, so it can be aimed at
    // another part of the cage.
    EXPECT_LT(cageLayer()->getPositionX(), -100.0f);
    EXPECT_FLOAT_EQ(frameOnScreen().x, hx);
}

TEST_F(CameraModeTest, AGroupActionAlwaysAsksWhichHamster) {
    importCage(0, kBusyCage);
    ASSERT_NE(openCamera(), nullptr);
    touchHamster(103);
    driver().runFrames(2);
    auto* choice = dynamic_cast<CameraHamSelectPopup*>(popups()->getPopup(POPUP_CAMERA_HAM_SELECT));
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getHamsterIds(), (std::vector<int>{5, 10}));
    EXPECT_FALSE(camera().isTargetFrameShown());
    // Rows count from 0, so row 1 is the second hamster, number 10.
    choice->onSelectRow(1);
    driver().runFrames(2);
    EXPECT_EQ(popups()->getPopup(POPUP_CAMERA_HAM_SELECT), nullptr);
    ASSERT_TRUE(camera().isTargetFrameShown());
    EXPECT_EQ(camera().getTargetFrame()->getTag(), 10);
}

TEST_F(CameraModeTest, AHamsterWithFiftyPhotosGetsNoFrameAndNoShot) {
    importCage(0, kBusyCage);
    ASSERT_NE(openCamera(), nullptr);
    addPhotos(5, 50);
    touchHamster(101);
    driver().runFrames(2);
    EXPECT_NE(popups()->getPopup(POPUP_CAMERA_TARGET_CANT_SAVE), nullptr);
    EXPECT_FALSE(camera().isTargetFrameShown());
    // The markers stay after a refusal, so another hamster can be chosen.
    EXPECT_NE(camera().getMarkersLayer(), nullptr);
    ASSERT_TRUE(pressPopupButton(POPUP_CAMERA_TARGET_CANT_SAVE, true));
    driver().runFrames(2);
    EXPECT_FALSE(popups()->isShowingPopup());

    // The album fills up while the frame is shown: the shot is refused and the camera starts
    // over with the hamster control.
    addPhotos(10, 49);
    // With 49 photos there is room for one more, so the frame is allowed. The photo added next
    // makes it 50, which shows that the limit is checked again at the shot and not only at the
    // choice.
    screen()->onCameraTarget(10);
    ASSERT_TRUE(camera().isTargetFrameShown());
    addPhotos(10, 1);
    driver().tap(frameOnScreen());
    driver().runFrames(2);
    EXPECT_FALSE(camera().isPhotoPending());
    ASSERT_NE(popups()->getPopup(POPUP_CAMERA_TARGET_CANT_SAVE), nullptr);
    ASSERT_TRUE(pressPopupButton(POPUP_CAMERA_TARGET_CANT_SAVE, true));
    driver().runFrames(2);
    EXPECT_FALSE(camera().isTargetFrameShown());
    EXPECT_NE(camera().getMarkersLayer(), nullptr);
    EXPECT_TRUE(writableFiles("_screenshot_").empty());
}

TEST_F(CameraModeTest, AHamsterPhotoIsTheCageUnderTheFrameWithoutTheMenus) {
    ASSERT_TRUE(startDrawing());
    importCage(0, kStillCage);
    ASSERT_NE(openCamera(), nullptr);
    touchHamster(106);
    ASSERT_TRUE(camera().isTargetFrameShown());
    // Up into the corner where the header and the controls are.
    const engine::Vec2 start = frameOnScreen();
    driver().drag(start, start + engine::Vec2(0.0f, 500.0f), 20);
    driver().runFrames(2);
    const engine::Vec2 centre = frameOnScreen();
    ASSERT_GT(centre.y, 1000.0f);
    const std::string withMenus = screenshotPath("camera_with_menus.png");
    ASSERT_TRUE(driver().saveScreenshot(withMenus));
    // The menus are hidden for one drawn frame to get a picture of the cage alone, then shown
    // again before the shot. The photo is thus taken with the menus visible and has to leave them
    // out by itself.
    screen()->getMenuLayer()->setVisible(false);
    driver().step();
    const std::string cageOnly = screenshotPath("camera_cage_only.png");
    ASSERT_TRUE(driver().saveScreenshot(cageOnly));
    screen()->getMenuLayer()->setVisible(true);

    // The clock is fixed so that the file name is known: the hamster's id, then the time, compared
    // down to the minute.
    engine::Clock::setFixed(utcTime(2026, 1, 1, 9, 5, 7));
    // The tap is off centre but still inside the frame, whose inner half is 106 by 96 points. The
    // photo must be centred on the frame, not on the finger.
    driver().tap(centre + engine::Vec2(-60.0f, -60.0f));
    EXPECT_TRUE(camera().isPhotoPending());
    driver().step();
    EXPECT_TRUE(popups()->isRequested(POPUP_CAMERA_SHOT_NOW) ||
                popups()->getPopup(POPUP_CAMERA_SHOT_NOW));
    driver().runFrames(4);
    const std::vector<std::string> files = writableFiles("_screenshot_");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files.front().rfind("1_screenshot_202601010905", 0), 0u) << files.front();
    auto* confirm =
        dynamic_cast<CameraSaveConfirmPopup*>(popups()->getPopup(POPUP_CAMERA_TARGET_SAVE_CONFIRM));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(popups()->getPopup(POPUP_CAMERA_SHOT_NOW), nullptr);

    const engine::PixelBuffer photo = readPng(confirm->getPhotoPath());
    ASSERT_EQ(photo.getWidth(), 220 - 8);
    ASSERT_EQ(photo.getHeight(), 200 - 8);
    const engine::PixelBuffer cage = readPng(cageOnly);
    const engine::PixelBuffer full = readPng(withMenus);
    const int left = static_cast<int>(std::lround(centre.x - photo.getWidth() / 2.0f));
    // Rows of a picture count from the top, while y in the scene counts from the bottom, hence the
    // height minus the centre. With a photo 192 high, the top row is 96 above the centre.
    const int top = static_cast<int>(std::lround(kHeight - centre.y - photo.getHeight() / 2.0f));
    int differentFromCage = 0;
    int differentFromFull = 0;
    auto differs = [](const engine::Color4B& a, const engine::Color4B& b) {
        // Differences of up to 2 per colour channel are let through, so small rounding in drawing
        // doesn't count as another picture.
        return std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
    };
    for (int row = 0; row < photo.getHeight(); ++row) {
        for (int x = 0; x < photo.getWidth(); ++x) {
            differentFromCage += differs(photo.at(x, row), cage.at(left + x, top + row));
            differentFromFull += differs(photo.at(x, row), full.at(left + x, top + row));
        }
    }
    // Not one pixel may differ from the cage alone. The next check guards this one: it proves that
    // the menus did cover part of this area, without which an exact match would say nothing about
    // them.
    EXPECT_EQ(differentFromCage, 0);
    // The header's and the controls' pixels were there on screen, and are not in the photo.
    EXPECT_GT(differentFromFull, 500);
}

TEST_F(CameraModeTest, YesKeepsThePhotoOnTheHamsterAndNoDeletesIt) {
    importCage(0, kStillCage);
    ASSERT_NE(openCamera(), nullptr);
    // Keeping comes first and deleting second. The second round can only touch the hamster again
    // because closing the popups of the first has started the camera over.
    for (bool keep : {true, false}) {
        touchHamster(106);
        ASSERT_TRUE(camera().isTargetFrameShown());
        driver().tap(frameOnScreen());
        driver().runFrames(4);
        auto* confirm = dynamic_cast<CameraSaveConfirmPopup*>(
            popups()->getPopup(POPUP_CAMERA_TARGET_SAVE_CONFIRM));
        ASSERT_NE(confirm, nullptr);
        const std::string path = confirm->getPhotoPath();
        // The frame is out of sight while the question is open and comes back with either answer.
        EXPECT_FALSE(camera().getTargetFrameLayer()->isVisible());
        ASSERT_TRUE(pressPopupButton(POPUP_CAMERA_TARGET_SAVE_CONFIRM, keep));
        driver().runFrames(2);
        EXPECT_TRUE(camera().getTargetFrameLayer()->isVisible());
        EXPECT_EQ(engine::FileUtils::getInstance()->isFileExist(path), keep) << path;
        EXPECT_EQ(storedPhotos().find(path) != std::string::npos, keep) << storedPhotos();
        EXPECT_EQ(popups()->getPopup(POPUP_CAMERA_TARGET_SAVE_FINISH) != nullptr, keep);
        if (keep) {
            // Closing the kept-photo popup starts the camera over.
            auto* kept = popups()->getPopup(POPUP_CAMERA_TARGET_SAVE_FINISH);
            kept->menuCloseCallback(nullptr);
            driver().runFrames(2);
            EXPECT_FALSE(camera().isTargetFrameShown());
            EXPECT_NE(camera().getMarkersLayer(), nullptr);
            // Without a configuration every occasion is due for the review question.
            ASSERT_NE(popups()->getPopup(POPUP_COMMON_REVIEW), nullptr);
            ASSERT_TRUE(pressPopupButton(POPUP_COMMON_REVIEW, false));
            driver().runFrames(2);
            EXPECT_FALSE(popups()->isShowingPopup());
        }
    }
    // Two photos were taken, and only the one that was kept counts.
    EXPECT_EQ(UserData::getInstance()->getHamsterCameraImgData(1)->getCameraImgNum(), 1);
}

}  // namespace

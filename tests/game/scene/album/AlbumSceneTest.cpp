/*
 * Runs the album screen on a real save: photos of hamster 5 are kept, the album is opened, and
 * taps on its check boxes, photos and buttons are sent through the driver. Each test then compares
 * what the list shows with the user's record, and the deletion tests also look at the image files
 * on disk. The paths in photos_ tie these together: index i there is cell i of the list until
 * something is deleted. The photos have to be kept before the album opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "game/popup/AlbumDetailPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/album/AlbumConstants.h"
#include "game/scene/album/AlbumScene.h"
#include "game/user/UserData.h"
#include "support/CameraFixture.h"
#include "support/ScreenDriver.h"

namespace {

using engine::ui::NodeLookup;

class AlbumSceneTest : public CameraFixture {
protected:
    void keepThree() {
        importCage(0, "1,21,0,0\n");
        // The order matters: tests expect cell 0 to show the first path, cell 1 the second and
        // cell 2 the third.
        photos_ = {keepPhoto(5, "5_screenshot_20260101090001.png", {250, 80, 80, 255}),
                   keepPhoto(5, "5_screenshot_20260101090002.png", {80, 250, 80, 255}),
                   keepPhoto(5, "5_screenshot_20260101090003.png", {80, 80, 250, 255})};
    }
    engine::ui::ListView* list() const { return album()->getListView(); }
    // The cells of the list, row by row, left to right.
    std::vector<engine::ui::Widget*> cells() const {
        std::vector<engine::ui::Widget*> found;
        // Flattens the rows, so with two cells a row the third photo is index 2, the first child
        // of row 1. Deleting rebuilds the list, so pointers from an earlier call must not be kept
        // across it.
        for (engine::ui::Widget* row : list()->getItems()) {
            for (const auto& child : row->getChildren()) {
                found.push_back(dynamic_cast<engine::ui::Widget*>(child.get()));
            }
        }
        return found;
    }
    engine::Node* named(engine::Node* cell, const char* name) const {
        return NodeLookup::seekNodeByName(cell, name);
    }
    void tapCheckBox(int cell) {
        // The cell is looked up afresh for each tap, and the index is not checked: it must be
        // below the number of cells.
        driver().tap(centreOf(named(cells()[cell], "chk_delete")));
        driver().step();
    }
    void pressDelete() {
        // The search starts at the album because the detail popup has a button of the same name in
        // its own layout.
        driver().tap(centreOf(NodeLookup::seekNodeByName(album(), "btn_delete")));
        driver().runFrames(2);
    }
    AlbumDetailPopup* detail() const { return ScreenDriver::findInScene<AlbumDetailPopup>(); }
    bool exists(const std::string& path) const {
        return engine::FileUtils::getInstance()->isFileExist(path);
    }

    // Paths as keepPhoto returned them, empty until keepThree runs. They serve as keys for the
    // tape angle, the delete list and the file checks.
    std::vector<std::string> photos_;
};

TEST_F(AlbumSceneTest, ThreePhotosMakeTwoRowsTapedAtTheirOwnAngles) {
    keepThree();
    ASSERT_NE(openAlbum(5), nullptr);
    ASSERT_EQ(list()->getItems().size(), 2u);
    const float width = list()->getContentSize().width;
    const std::vector<engine::ui::Widget*> all = cells();
    ASSERT_EQ(all.size(), 3u);
    // Cells are centred in the halves of a row: at a width of 640 they stand at 160 and 480, and
    // the third photo starts a new row at 160 again.
    const float expectedX[] = {width * 0.25f, width * 0.75f, width * 0.25f};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FLOAT_EQ(all[i]->getPositionX(), expectedX[i]) << i;
        EXPECT_FLOAT_EQ(all[i]->getPositionY(), 135.0f);
        // The angle is asked for by path, so the test needs no fixed value: it checks the range
        // and that the drawn tape agrees.
        const int angle = album()->getTapeAngle(photos_[i]);
        EXPECT_GE(angle, -10);
        EXPECT_LE(angle, 10);
        EXPECT_FLOAT_EQ(named(all[i], "tape")->getRotation(), static_cast<float>(angle));
    }
    EXPECT_EQ(list()->getItems()[1]->getChildrenCount(), 1u);
    // The footer sits at 145 points whatever the screen's height.
    engine::Node* footer = NodeLookup::seekNodeByName(album(), "base_footer");
    // A node's position is in its parent's space, so the parent converts it to the world.
    EXPECT_FLOAT_EQ(footer->getParent()->convertToWorldSpace(footer->getPosition()).y, 145.0f);
}

TEST_F(AlbumSceneTest, DeletingTwoCheckedPhotosLeavesOneRecordOneFileAndItsTape) {
    keepThree();
    ASSERT_NE(openAlbum(5), nullptr);
    // Read before the deletion, to show later that the surviving photo keeps its angle when it
    // moves from cell 1 to cell 0.
    const int keptAngle = album()->getTapeAngle(photos_[1]);
    // Checked, unchecked and checked again: once in the list.
    tapCheckBox(0);
    tapCheckBox(0);
    tapCheckBox(0);
    tapCheckBox(2);
    // Comparing whole vectors checks order and count too, so a second entry for the first photo
    // would fail here.
    EXPECT_EQ(album()->getDeleteList(), (std::vector<std::string>{photos_[0], photos_[2]}));
    pressDelete();
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), "Delete the chosen photos?");
    ASSERT_TRUE(pressPopupButton(POPUP_COMMON_YES_NO, true));
    driver().runFrames(2);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    EXPECT_EQ(UserData::getInstance()->getHamsterCameraImgData(5)->photos,
              std::vector<std::string>{photos_[1]});
    // The stored form is checked apart from the record in memory: hamster number, tab, path,
    // newline.
    EXPECT_EQ(storedPhotos(), "5\t" + photos_[1] + "\n");
    EXPECT_FALSE(exists(photos_[0]));
    EXPECT_TRUE(exists(photos_[1]));
    EXPECT_FALSE(exists(photos_[2]));
    EXPECT_TRUE(album()->getDeleteList().empty());
    ASSERT_EQ(cells().size(), 1u);
    EXPECT_FLOAT_EQ(named(cells()[0], "tape")->getRotation(), static_cast<float>(keptAngle));
}

TEST_F(AlbumSceneTest, NothingCheckedExplainsItselfAndDeletesNothing) {
    // The empty album has to come first: the second pass leaves three photos behind, which the
    // count after the loop relies on.
    for (bool empty : {true, false}) {
        importCage(0, "1,21,0,0\n");
        if (!empty) {
            keepThree();
        }
        ASSERT_NE(openAlbum(5), nullptr);
        EXPECT_EQ(list()->getItems().size(), empty ? 0u : 2u);
        pressDelete();
        EXPECT_EQ(ScreenDriver::popupText(POPUP_MESSAGE), "Choose the photos to delete.");
        EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_COMMON_YES_NO), nullptr);
        // Closing the message lets the next pass open its album with no popup in the way.
        ASSERT_TRUE(pressPopupButton(POPUP_MESSAGE, true));
        driver().runFrames(2);
        EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    }
    EXPECT_EQ(UserData::getInstance()->getHamsterCameraImgData(5)->getCameraImgNum(), 3);
}

TEST_F(AlbumSceneTest, ATapOpensThePhotoADragDoesNot) {
    keepThree();
    ASSERT_NE(openAlbum(5), nullptr);
    engine::Node* photo = named(cells()[1], "img_album");
    const engine::Vec2 at = centreOf(photo);
    // The drag starts on the photo itself, so only the movement tells it from a tap.
    driver().drag(at, at + engine::Vec2(0.0f, 60.0f), 6);
    driver().runFrames(2);
    EXPECT_EQ(detail(), nullptr);
    // The centre is worked out again because the drag may have scrolled the list away from the old
    // point.
    driver().tap(centreOf(named(cells()[1], "img_album")));
    driver().runFrames(2);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getPath(), photos_[1]);
    EXPECT_EQ(detail()->getTapeAngle(), album()->getTapeAngle(photos_[1]));
}

TEST_F(AlbumSceneTest, DeletingInTheDetailRebuildsTheListAndForgetsTheCheck) {
    keepThree();
    ASSERT_NE(openAlbum(5), nullptr);
    const int firstAngle = album()->getTapeAngle(photos_[0]);
    const int lastAngle = album()->getTapeAngle(photos_[2]);
    tapCheckBox(1);
    driver().tap(centreOf(named(cells()[1], "img_album")));
    driver().runFrames(2);
    ASSERT_NE(detail(), nullptr);
    driver().tap(centreOf(NodeLookup::seekNodeByName(detail()->getLayout(), "btn_delete")));
    driver().runFrames(2);
    // The detail is only hidden while the question is open; it still exists, and is gone from the
    // scene after the yes.
    EXPECT_FALSE(detail()->isVisible());
    EXPECT_EQ(ScreenDriver::popupText(POPUP_COMMON_YES_NO), "Delete this photo?");
    ASSERT_TRUE(pressPopupButton(POPUP_COMMON_YES_NO, true));
    driver().runFrames(2);
    EXPECT_EQ(detail(), nullptr);
    EXPECT_EQ(UserData::getInstance()->getHamsterCameraImgData(5)->photos,
              (std::vector<std::string>{photos_[0], photos_[2]}));
    EXPECT_FALSE(exists(photos_[1]));
    // Photo 1 was checked before it was deleted through the detail. If its path stayed in the
    // list, the next delete would name a file that no longer exists.
    EXPECT_TRUE(album()->getDeleteList().empty());
    ASSERT_EQ(cells().size(), 2u);
    EXPECT_FLOAT_EQ(named(cells()[0], "tape")->getRotation(), static_cast<float>(firstAngle));
    // The last photo has moved from cell 2 to cell 1 but keeps the angle read at the start.
    EXPECT_FLOAT_EQ(named(cells()[1], "tape")->getRotation(), static_cast<float>(lastAngle));
}

}  // namespace

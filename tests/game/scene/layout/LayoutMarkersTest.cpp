#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutMarkers.h"
#include "game/scene/layout/LayoutScene.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

// Every position of the data set empty.
const char* const kEmptyCage =
    "1,0,0,0\n2,0,0,0\n3,0,0,0\n4,0,0,0\n5,0,0,0\n6,0,0,0\n7,0,0,0\n8,0,0,0\n9,0,0,0";
const char* const kOwned = "1,1\n2,1\n3,1\n4,1\n21,2\n22,1\n23,1\n24,1\n25,1\n26,1\n27,1\n28,1";

const std::string kSmall = "Layout/object_pos_1.png";
const std::string kSmallOff = "Layout/object_pos_1_disable.png";
const std::string kLarge = "Layout/object_pos_2.png";
const std::string kLargeOff = "Layout/object_pos_2_disable.png";
const std::string kNone = "";

struct MarkerCase {
    const char* what;
    int tab;     // the tab that shows the item
    int itemNo;  // 0: nothing picked
    // Positions 1 to 9: bowl, small in 4, small in 4, large over 2 and 3, lone small, lone
    // large, bowl on page 1, small on page 1, lone small.
    std::vector<std::string> pictures;
};

class LayoutMarkersTest : public LayoutFixture {};

TEST_F(LayoutMarkersTest, EachPositionShowsTheMarkerOfWhatIsPicked) {
    const MarkerCase cases[] = {
        {"nothing picked",
         kToyTabTag,
         0,
         {kSmall, kSmall, kSmall, kLarge, kSmall, kLarge, kSmall, kSmall, kSmall}},
        // A small toy: the large marker over small positions gives way to them; a lone large
        // position is only disabled.
        {"a small toy",
         kToyTabTag,
         1,
         {kSmallOff, kSmall, kSmall, kNone, kSmall, kLargeOff, kSmallOff, kSmall, kSmall}},
        // A large toy: the small markers inside a large position give way to it; lone small
        // positions are disabled.
        {"a large toy",
         kToyTabTag,
         2,
         {kSmallOff, kNone, kNone, kLarge, kSmallOff, kLarge, kSmallOff, kSmallOff, kSmallOff}},
        {"a food",
         kFoodTabTag,
         21,
         {kSmall, kSmallOff, kSmallOff, kNone, kSmallOff, kLargeOff, kSmall, kSmallOff, kSmallOff}},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(c.what);
        importEditor(1, kEmptyCage, kOwned);
        ASSERT_NE(openEditor(), nullptr);
        tapTab(c.tab);
        if (c.itemNo != 0) {
            pickItem(c.itemNo);
            EXPECT_EQ(LayoutScene::select_item_no, c.itemNo);
        }
        for (int positionId = 1; positionId <= 9; ++positionId) {
            EXPECT_EQ(markerPicture(positionId), c.pictures[positionId - 1])
                << "position " << positionId;
        }
    }
}

TEST_F(LayoutMarkersTest, MarkersStandOnTheirPositionsAboveTheItems) {
    importEditor(1, "1,21,0,0\n2,1,0,0\n7,0,0,0\n8,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    struct Expected {
        int positionId;
        float x, y;
    };
    for (const Expected& e : {Expected{1, 150, 560}, Expected{2, 300, 600}, Expected{7, 790, 560},
                              Expected{8, 1040, 300}, Expected{4, 380, 560}}) {
        engine::Node* node = marker(e.positionId);
        ASSERT_NE(node, nullptr) << e.positionId;
        EXPECT_EQ(node->getTag(), 3000 + e.positionId);
        EXPECT_EQ(node->getLocalZOrder(), 80000 + e.positionId);
        EXPECT_FLOAT_EQ(node->getPositionX(), e.x) << e.positionId;
        EXPECT_FLOAT_EQ(node->getPositionY(), e.y) << e.positionId;
    }
    // Positions without a stored record still get their marker.
    EXPECT_NE(marker(9), nullptr);
    // In front of the bowl and the toy, behind the remove button.
    EXPECT_GT(marker(1)->getLocalZOrder(), editorCage()->getChildByTag(7001)->getLocalZOrder());
    EXPECT_LT(marker(2)->getLocalZOrder(), editorCage()->getChildByTag(9002)->getLocalZOrder());
}

TEST_F(LayoutMarkersTest, UnpickingShowsThePlainMarkersAgain) {
    importEditor(1, kEmptyCage, kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    pickItem(2);
    EXPECT_EQ(markerPicture(2), kNone);
    // Picking the picked item again drops it.
    pickItem(2);
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    EXPECT_EQ(markerPicture(2), kSmall);
    EXPECT_EQ(markerPicture(4), kLarge);
    EXPECT_EQ(markerPicture(5), kSmall);
}

TEST_F(LayoutMarkersTest, AnItemPickedAtCreationMarksItsPositionsOnEntry) {
    importEditor(0, kEmptyCage, kOwned);
    ASSERT_NE(openEditor(2), nullptr);
    EXPECT_EQ(markerPicture(2), kNone);
    EXPECT_EQ(markerPicture(4), kLarge);
    EXPECT_EQ(markerPicture(5), kSmallOff);
}

}  // namespace

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/sim/HamController.h"
#include "game/user/UserData.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

// A fresh save with the tutorial finished: a food and two toys placed in the editor, the
// player away for twenty minutes, and the cage the next start builds shows hamsters at all
// three.
class LayoutRoundTripTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // Hamster 14, one of the three a new player starts with, naps in the house.
        const std::string actions =
            engine::FileUtils::getInstance()->getStringFromFile("ja/res/Data/action_data_list.txt");
        writeDataFile("action_data_list.txt",
                      actions +
                          "0\t107\tham1_nap.png\t0.25\t0\t0\t0\t2\t0\t0\t1\t0\t0\t10\t100\t0"
                          "\t-\t1\t0\t14\t0\t0\t0\t0\t0\n");
        writeDataFile("action_table_noon.txt",
                      joinLines({actionTableRow(21, 1, {101}), actionTableRow(21, 3, {107}),
                                 actionTableRow(21, 21, {102})}));
        reloadMasterData();
    }

    // What the loading screen runs at every start.
    void catchUp() { UserData::getInstance()->updateHamsterState(); }
};

TEST_F(LayoutRoundTripTest, AFoodAndTwoToysPlacedFromAFreshSaveAreVisitedAfterACatchUp) {
    setTutorialState(13);
    rebuildUserData();
    catchUp();  // the first start
    ASSERT_EQ(user()->getPossessingItemNum(1), 1);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);

    tapTab(kFoodTabTag);
    pickItem(21);
    tapMarker(1);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHECK_FOOD_SET, true));
    driver().step();
    tapTab(kToyTabTag);
    pickItem(1);
    tapMarker(2);
    pickItem(3);
    tapMarker(5);
    ASSERT_FALSE(PopupManager::getInstance()->isShowingPopup());
    // Every placement is in the store already.
    EXPECT_EQ(storedMapping(1), "1,21,0,0");
    EXPECT_EQ(storedMapping(2), "2,1,0,0");
    EXPECT_EQ(storedMapping(5), "5,3,0,0");
    EXPECT_EQ(settings()->getIntegerForKey("food_item_no_0"), 21);

    // Leave through the header, quit, come back twenty minutes later.
    engine::Node* cageButton = layout->getChildByTag(2600);
    ASSERT_NE(cageButton, nullptr);
    driver().tap(worldPoint(cageButton->getChildren().front().get()));
    driver().runSeconds(0.6);
    ASSERT_NE(screen(), nullptr);
    engine::Clock::setFixed(engine::Clock::now() + 20 * 60);
    rebuildUserData();
    catchUp();
    MainScene* cage = openCage();
    ASSERT_NE(cage, nullptr);
    EXPECT_NE(inCage(101), nullptr) << "no hamster in the wheel";
    EXPECT_NE(inCage(102), nullptr) << "no hamster at the bowl";
    EXPECT_NE(inCage(107), nullptr) << "no hamster in the house";
    EXPECT_NE(inCage(7001), nullptr);
    EXPECT_NE(inCage(7002), nullptr);
    EXPECT_NE(inCage(7005), nullptr);
}

}  // namespace

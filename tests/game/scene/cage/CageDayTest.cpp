#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "game/data/DataTable.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ThanksCoinPopup.h"
#include "game/scene/cage/CageBowlFlow.h"
#include "game/scene/common/CageConstants.h"
#include "game/scene/common/CageHamsterView.h"
#include "game/scene/common/CageItemView.h"
#include "game/scene/cage/MainScene.h"
#include "game/user/UserData.h"
#include "support/BuiltAssets.h"
#include "support/CageFixture.h"

namespace {

using namespace CageConstants;

std::string readSave(const std::string& name) {
    std::ifstream in(std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/scene/saves/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A day with the game's own data and pictures: a full cage of three pages (toys at every
// position, long-lasting food on the first two pages, a short one on the third) left three
// hours ago, brought up to date, looked at page by page by day and by night, its thanks
// collected and the emptied bowl refilled. The pictures land in the build tree's screenshots.
class CageDayTest : public CageFixture {
protected:
    void SetUp() override {
        CageFixture::SetUp();
        assets_ = std::make_unique<BuiltAssets>("ja");
        reloadMasterData();
        ASSERT_NE(DataTable::getInstance()->getObjectData(30), nullptr);
    }
    void TearDown() override {
        assets_.reset();
        CageFixture::TearDown();
    }

    // The save left three hours ago, brought up to date as the loading screen does.
    void catchUp(bool night) {
        importSave(readSave("full_cage.json"));
        user()->setChangeNoonNight(night);
        user()->updateHamsterState();
        ASSERT_EQ(user()->isNight(), night);
    }

    // Every running action is drawn at its position's anchor plus its shift (walkers start
    // there), in its position's depth band; returns how many hamster sprites were checked.
    int checkHamstersStandWhereTheirActionsPutThem() {
        const DataTable* data = DataTable::getInstance();
        int checked = 0;
        for (const auto& [positionId, mapping] : user()->getObjectMappingData()) {
            const ObjectPositionData* position = data->getObjectPositionData(positionId);
            engine::Node* item = inCage(CageItemView::mainImageTag(positionId));
            const ActionData* first = data->getActionData(mapping->actions.front());
            if (item && first) {
                EXPECT_EQ(item->isVisible(), first->itemVisible) << positionId;
            }
            for (int actionId : mapping->actions) {
                const ActionData* action = data->getActionData(actionId);
                if (!action || !position) {
                    continue;
                }
                engine::Node* sprite = inCage(actionId);
                if (!sprite) {
                    ADD_FAILURE() << "no sprite of action " << actionId;
                    continue;
                }
                const bool walks = CageHamsterView::createMovement(*action).get() != nullptr;
                if (!walks) {
                    EXPECT_FLOAT_EQ(sprite->getPositionX(),
                                    position->x + position->page * kWidth + action->shiftX)
                        << actionId;
                    EXPECT_FLOAT_EQ(sprite->getPositionY(), position->y + action->shiftY)
                        << actionId;
                }
                EXPECT_EQ(sprite->getLocalZOrder(), CageHamsterView::depthZ(positionId, *action))
                    << actionId;
                if (item) {
                    // In front of the item exactly when the depth class says so.
                    EXPECT_EQ(sprite->getLocalZOrder() > item->getLocalZOrder(),
                              action->depthClass != 0 && action->depthClass != 1)
                        << actionId;
                }
                ++checked;
            }
        }
        return checked;
    }

    void shootPages(const std::string& prefix) {
        for (int page = 0; page < 3; ++page) {
            screen()->onMoveScreen(-kWidth * page - cageLayer()->getPositionX(), 0.0f);
            driver().runSeconds(0.5);
            EXPECT_TRUE(driver().saveScreenshot(
                screenshotPath(prefix + "_page" + std::to_string(page + 1) + ".png")));
        }
        screen()->onMoveScreen(-cageLayer()->getPositionX(), 0.0f);
    }

    std::unique_ptr<BuiltAssets> assets_;
};

TEST_F(CageDayTest, AFullCageByDayAndByNightCollectsItsThanksAndRefillsTheEmptyBowl) {
    ASSERT_TRUE(startDrawing());

    // Night first: its pictures are kept to look at.
    catchUp(true);
    ASSERT_NE(openCage(), nullptr);
    EXPECT_NE(cageLayer()->getChildByTag(kNightLightTag), nullptr);
    EXPECT_GT(checkHamstersStandWhereTheirActionsPutThem(), 0);
    shootPages("cage_night");

    // The day, from the same save.
    catchUp(false);
    ASSERT_NE(openCage(), nullptr);
    driver().runSeconds(0.1);
    EXPECT_EQ(cageLayer()->getChildByTag(kNightLightTag), nullptr);
    const int hamsters = checkHamstersStandWhereTheirActionsPutThem();
    EXPECT_GT(hamsters, 2);
    shootPages("cage_day");

    // The third page's food ran out an hour into the three: nobody is there, the bowl is empty.
    ObjectMappingData* bowl = user()->getObjectMappingData(25);
    ASSERT_NE(bowl, nullptr);
    EXPECT_EQ(bowl->actions.front(), 0);
    EXPECT_EQ(user()->getFoodStatus(2), 0);

    // The thanks of three hours: collect the first row, then the rest.
    const int thanks = user()->getThanksHamsterDataCount();
    ASSERT_GT(thanks, 1);
    int freeDue = 0, goldDue = 0;
    for (int i = 0; i < thanks; ++i) {
        const ThanksHamsterData* t = user()->getThanksHamsterData(i);
        (t->isNormalCoin ? freeDue : goldDue) += t->coins;
    }
    const int freeBefore = user()->getFreeCoinNum();
    const int goldBefore = user()->getChargeCoinNum();
    screen()->onMenuBtnThanks(nullptr);
    driver().runSeconds(2.0);  // the title animation
    auto* popup = dynamic_cast<ThanksCoinPopup*>(
        PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(driver().saveScreenshot(screenshotPath("cage_thanks_popup.png")));
    driver().tap(worldPoint(popup->getTableView()->cellAtIndex(0)));
    EXPECT_EQ(user()->getThanksHamsterDataCount(), thanks - 1);
    popup->onAllGetBtn(nullptr);
    driver().step();
    EXPECT_TRUE(driver().saveScreenshot(screenshotPath("cage_thanks_collected.png")));
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 0);
    EXPECT_EQ(user()->getFreeCoinNum(), freeBefore + freeDue);
    EXPECT_EQ(user()->getChargeCoinNum(), goldBefore + goldDue);
    PopupManager::getInstance()->removePopup(POPUP_THANKS_COIN_LIST);
    driver().step();

    // Refill the empty bowl of the third page; the new cage opens on that page.
    screen()->onMoveScreen(-1280.0f, 0.0f);
    driver().tap(worldPoint(inCage(CageItemView::mainImageTag(25))));
    ASSERT_NE(fillFoodPopup(), nullptr);
    ASSERT_EQ(fillFoodPopup()->getPage(), 2);
    confirmRefill();
    driver().runSeconds(1.0);
    EXPECT_EQ(cageLayer()->getPositionX(), -1280.0f);
    EXPECT_EQ(user()->getFoodStatus(2), 1800);
    auto* refilled = dynamic_cast<engine::Sprite*>(inCage(CageItemView::mainImageTag(25)));
    ASSERT_NE(refilled, nullptr);
    const std::string picture = refilled->getSpriteFrame()->getTextureName();
    EXPECT_NE(picture.find("obj_food_23_1.png"), std::string::npos) << picture;
    EXPECT_TRUE(driver().saveScreenshot(screenshotPath("cage_day_refilled_page3.png")));
}

}  // namespace

/*
 * Drives the owned-items screen with simulated taps and drags and checks what its grids, tabs and
 * popups show. A test first sets what is owned, then calls openItems, which builds the scene,
 * hands it to the director and runs a few frames. The fixture keeps no pointer into the scene:
 * items, grid, rowNames and cellBase look the live nodes up again on each call. They therefore
 * find something only while the items scene is the settled one.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/popup/ItemDetailPopup.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/items/ItemGridView.h"
#include "game/scene/items/ItemScene.h"
#include "game/scene/shop/ShopScene.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

class ItemSceneTest : public ShopFixture {
protected:
    // gtest calls only this override, so the base SetUp has to be called by hand, and before
    // anything that builds on it. Tests begin at tutorial state 13 unless they set another one
    // before opening the scene.
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
    }
    // A failed creation is recorded by the EXPECT, and the early return keeps the null scene away
    // from the director. Callers then get null, which is why they wrap the call in ASSERT_TRUE.
    ItemScene* openItems(int tab = ITEM_TAB_FOOD) {
        engine::RefPtr<engine::Scene> scene = ItemScene::createScene(tab);
        EXPECT_TRUE(scene);
        if (!scene) {
            return nullptr;
        }
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
        return items();
    }
    ItemScene* items() const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag<ItemScene*>(ShopConstants::kItemLayerTag) : nullptr;
    }
    // Needs an open items scene, because the result of items() is dereferenced here.
    ItemGridView* grid(int tab) const {
        return dynamic_cast<ItemGridView*>(items()->getGridView(tab));
    }
    // The names shown in a grid row, left to right ("shop" for the shortcut).
    std::vector<std::string> rowNames(int tab, int row) const {
        // Child order need not be screen order, so each name is paired with its cell's x and the
        // pairs are sorted by it.
        std::vector<std::pair<float, std::string>> cells;
        engine::ui::Widget* item = grid(tab)->getItem(row);
        for (const auto& child : item->getChildren()) {
            auto* name = NodeLookup::seekByName<engine::ui::Text>(child.get(), "txt_name");
            cells.emplace_back(child->getPositionX(), name ? name->getString() : "shop");
        }
        std::sort(cells.begin(), cells.end());
        std::vector<std::string> names;
        for (const auto& cell : cells) {
            names.push_back(cell.second);
        }
        return names;
    }
    engine::Node* cellBase(int tab, const std::string& name) const {
        for (engine::ui::Widget* row : grid(tab)->getItems()) {
            for (const auto& cell : row->getChildren()) {
                auto* text = NodeLookup::seekByName<engine::ui::Text>(cell.get(), "txt_name");
                if (text && text->getString() == name) {
                    // The search starts from the cell that holds the matching text, so the base
                    // belongs to that item and not to a neighbour.
                    return NodeLookup::seekNodeByName(cell.get(), "img_base");
                }
            }
        }
        return nullptr;
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(ItemSceneTest, TheGridHoldsTheShortcutThenTheOwnedItemsThreeToARow) {
    setOwned(21, 2);
    setOwned(22, 1);
    setOwned(23, 5);
    setOwned(1, 1);
    ASSERT_TRUE(openItems());
    // Three foods and the shortcut make four cells: three fill row 0 and Berry starts row 1. Item
    // 1 shows up in the hobby grid and does not count here.
    ASSERT_EQ(grid(ITEM_TAB_FOOD)->getItems().size(), 2u);
    EXPECT_EQ(rowNames(ITEM_TAB_FOOD, 0), (std::vector<std::string>{"shop", "Seeds", "Pellets"}));
    EXPECT_EQ(rowNames(ITEM_TAB_FOOD, 1), std::vector<std::string>{"Berry"});
    const float width = grid(ITEM_TAB_FOOD)->getContentSize().width;
    const auto& secondRow = grid(ITEM_TAB_FOOD)->getItem(1)->getChildren();
    ASSERT_EQ(secondRow.size(), 1u);
    EXPECT_FLOAT_EQ(secondRow.front()->getPositionX(), width / 2 - 196) << "at the left";
    EXPECT_EQ(rowNames(ITEM_TAB_HOBBY, 0), (std::vector<std::string>{"shop", "Chew"}));
    EXPECT_TRUE(grid(ITEM_TAB_FOOD)->isVisible());
    EXPECT_FALSE(grid(ITEM_TAB_HOBBY)->isVisible());
}

TEST_F(ItemSceneTest, AnEmptyGridShowsOnlyTheShopShortcutWhichOpensTheMatchingTab) {
    ASSERT_TRUE(openItems(ITEM_TAB_HOBBY));
    ASSERT_EQ(grid(ITEM_TAB_HOBBY)->getItems().size(), 1u);
    EXPECT_EQ(rowNames(ITEM_TAB_HOBBY, 0), std::vector<std::string>{"shop"});
    engine::Node* shortcut = grid(ITEM_TAB_HOBBY)->getItem(0)->getChildren().front().get();
    screen().tap(shortcut);
    // Gives the scene change time to finish, so that settledScene returns the shop.
    driver().runSeconds(1.0);
    engine::Scene* scene = settledScene();
    auto* shop = scene ? scene->getChildByTag<ShopScene*>(ShopConstants::kShopLayerTag) : nullptr;
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getSelectedTab(), SHOP_TAB_HOBBY);
}

TEST_F(ItemSceneTest, ATapOnACellOpensItsDetailAndADragScrollsInstead) {
    setOwned(22, 4);
    ASSERT_TRUE(openItems());
    engine::Node* base = cellBase(ITEM_TAB_FOOD, "Pellets");
    ASSERT_NE(base, nullptr);
    const engine::Vec2 from = ScreenDriver::centreOf(base);
    // The drag starts at the centre of the cell, where a tap would open the detail, so the
    // movement alone has to keep the popup away.
    driver().drag(from, from + engine::Vec2(0, 25), 5);
    driver().runFrames(2);
    EXPECT_EQ(ScreenDriver::findInScene<ItemDetailPopup>(), nullptr) << "a 25-unit drag";

    screen().tap(base);
    auto* detail = ScreenDriver::findInScene<ItemDetailPopup>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getItemNo(), 22);
}

TEST_F(ItemSceneTest, TabsSwitchTheGridsAndBothReactBeforeTheTutorialEnds) {
    // Replaces the 13 from SetUp, and does so before the scene is created.
    setTutorialState(3);
    ASSERT_TRUE(openItems());
    screen().tap(items()->getTabButton(ITEM_TAB_HOBBY));
    driver().runSeconds(0.5);
    EXPECT_EQ(items()->getSelectedTab(), ITEM_TAB_HOBBY);
    EXPECT_TRUE(grid(ITEM_TAB_HOBBY)->isVisible());
    EXPECT_FALSE(grid(ITEM_TAB_FOOD)->isVisible());
}

// Frames of the owned items to look at.
TEST_F(ItemSceneTest, ScreenshotsOfTheGridAndTheDetail) {
    drawFrames();
    setSeeds(1234, 12);
    for (int itemNo : {21, 22, 23}) {
        setOwned(itemNo, 2);
    }
    ASSERT_TRUE(openItems());
    driver().runSeconds(1.0);
    ASSERT_TRUE(saveScreenshot("items_food"));
    screen().tap(cellBase(ITEM_TAB_FOOD, "Berry"));
    driver().runSeconds(0.5);
    ASSERT_TRUE(saveScreenshot("items_detail"));
}

}  // namespace

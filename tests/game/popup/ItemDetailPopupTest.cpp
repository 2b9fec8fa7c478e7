/*
 * Opens the item detail popup on a small set of owned items and checks which item each page shows,
 * the texts on it and what its two buttons do. Each test marks items as owned first and calls
 * open() afterwards, because the row of pages follows from what is owned. In the tests with
 * neighbours, page 1 is the opened item and page 0 the one before it. The pages are searched by
 * label and button name, one page layout at a time, since the same names occur on every page.
 */
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/MasterItemData.h"
#include "game/popup/ItemDetailPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/user/UserData.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

using engine::ui::NodeLookup;

class ItemDetailPopupTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        useBuiltAssets();
        setTutorialState(13);
        runEmptyScene();
    }
    // Returns a plain pointer although the local reference ends here: the popup lives on only
    // because the scene holds it, so the pointer must not be used once the popup is closed. ASSERT
    // cannot be used in a function that returns a value, hence the EXPECT with an early return.
    ItemDetailPopup* open(int itemNo) {
        engine::RefPtr<ItemDetailPopup> popup = ItemDetailPopup::createWithItemId(itemNo);
        EXPECT_TRUE(popup);
        if (!popup) {
            return nullptr;
        }
        popup->show();
        driver().runFrames(2);
        return popup.get();
    }
    // The items of the pager's pages, in order.
    static std::vector<int> pages(ItemDetailPopup* popup) {
        std::vector<int> items;
        for (int page = 0; page < popup->getPageView()->getPageCount(); ++page) {
            items.push_back(ItemDetailPopup::itemNoOf(popup->itemLayout(page)));
        }
        return items;
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = NodeLookup::seekByName<engine::ui::Text>(root, name);
        // The placeholder tells a missing label from one that is there but empty.
        return label ? label->getString() : "(none)";
    }
};

TEST_F(ItemDetailPopupTest, APagerOverTwoItemsStartsAsTheOtherTheItemAndTheOther) {
    setOwned(21, 1);
    setOwned(23, 2);
    setOwned(1, 1);  // a toy: another kind, never paged to
    ItemDetailPopup* popup = open(21);
    ASSERT_NE(popup, nullptr);
    // pageNum() counts the items, not the pages in the row: 21 and 23 are two items but fill three
    // pages, as 23 is both the previous and the next item of 21.
    EXPECT_EQ(popup->pageNum(), 2);
    EXPECT_EQ(pages(popup), (std::vector<int>{23, 21, 23}));
    EXPECT_EQ(popup->getPageView()->getCurrentPageIndex(), 1);
}

TEST_F(ItemDetailPopupTest, ShowsThePlacedAndOwnedCountsWithInfinityForAnUnlimitedItem) {
    setOwned(21, 4);
    setOwned(22, 5);
    ItemDetailPopup* popup = open(21);
    ASSERT_NE(popup, nullptr);
    engine::Node* page = popup->itemLayout(1);
    EXPECT_EQ(text(page, "txt_have"), "∞") << "food 21 has no limit";
    EXPECT_EQ(text(page, "txt_put"), "0");
    EXPECT_EQ(text(page, "txt_name"), "Seeds");
    // Page 0 holds item 22, which has a limit and so shows its owned count instead of the infinity
    // sign.
    EXPECT_EQ(text(popup->itemLayout(0), "txt_have"), "5");
    EXPECT_EQ(text(popup->itemLayout(0), "txt_desc_1"), "Crunchy");
    EXPECT_EQ(text(popup->itemLayout(0), "txt_desc_2"), "seeds");
}

TEST_F(ItemDetailPopupTest, ASingleOwnedItemShowsOnePageThatCannotBeSwiped) {
    setOwned(2, 1);
    ItemDetailPopup* popup = open(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pageNum(), 1);
    EXPECT_FALSE(popup->getPageView()->isTouchEnabled());
}

TEST_F(ItemDetailPopupTest, ThePutButtonGoesToTheLayoutEditorAndCloseDismisses) {
    setOwned(22, 1);
    ItemDetailPopup* popup = open(22);
    ASSERT_NE(popup, nullptr);
    ScreenDriver screen(driver());
    // The tap closes the popup, so the pointer is stale from here on and is set again by the
    // second open().
    ASSERT_TRUE(screen.tapNamed(popup->itemLayout(1), "btn_close"));
    EXPECT_EQ(ScreenDriver::findInScene<ItemDetailPopup>(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    // The editor opens with the item picked, at the start of the cage.
    popup = open(22);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(screen.tapNamed(popup->itemLayout(1), "btn_put"));
    // Gives the change of scene time to run before the editor is looked for in the running scene.
    driver().runSeconds(0.6);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* editor = running ? running->getChildByTag<LayoutScene*>(1000003) : nullptr;
    ASSERT_NE(editor, nullptr);
    // select_item_no is static and can be read without an editor, which is why the editor itself
    // is checked first.
    EXPECT_EQ(LayoutScene::select_item_no, 22);
    EXPECT_FALSE(editor->isUnderMenuOpen());
    EXPECT_FLOAT_EQ(editor->getCageLayer()->getPositionX(), 0.0f);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
}

}  // namespace

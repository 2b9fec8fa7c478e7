/*
 * Checks the editor's under menu: the item table and its counts, the sliding tabs, the limits for
 * dragging the cage, and the panel with the picked item. Tests open a tab with tapTab and then
 * read the table cells, icons and node positions directly, mostly as exact numbers that follow
 * from the sizes of the built pictures. The menu's state reaches beyond the menu itself, since its
 * height raises the drag limit of the cage. The tutorial state, the last argument of importEditor
 * where given, decides which tabs react and how many rows the table has.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/scene/Node.h"
#include "engine/ui/TableView.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutItemTable.h"
#include "game/scene/layout/LayoutScene.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

const char* const kOwned = "1,2\n2,1\n3,1\n21,2\n22,1";
// The height of the built menu background: how far the under menu slides.
constexpr float kSlide = 330.0f;

class LayoutMenuTest : public LayoutFixture {
protected:
    // The texts in brackets tell a missing plate from a plate without a label, so a failed
    // comparison says which part was absent. The label has to be the first child of the plate.
    std::string countText(int itemNo) const {
        engine::Node* icon = itemIcon(itemNo);
        engine::Node* plate = icon ? icon->getChildByTag(kCountLabelTag) : nullptr;
        if (!plate || plate->getChildren().empty()) {
            return "(no count)";
        }
        auto* label = dynamic_cast<engine::Label*>(plate->getChildren().front().get());
        return label ? label->getString() : "(no label)";
    }
    // Asks the data source rather than counting cells, because cells outside the view need not
    // exist. Without a table the result is -1, which cannot be mistaken for an empty one.
    ssize_t rows() const {
        engine::ui::TableView* table = itemTable();
        return table ? table->getDataSource()->numberOfCellsInTableView(table) : -1;
    }
};

TEST_F(LayoutMenuTest, EightFoodsMakeThreeRowsTheLastOneEmpty) {
    importEditor(0, "1,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kFoodTabTag);
    // Four items fit in a row and one empty row follows: 8 / 4 + 1 = 3. The four toys below give 4
    // / 4 + 1 = 2.
    ASSERT_EQ(rows(), 3);
    engine::ui::TableView* table = itemTable();
    EXPECT_EQ(LayoutItemTable::basesOfCell(table->cellAtIndex(0)).size(), 4u);
    EXPECT_EQ(LayoutItemTable::basesOfCell(table->cellAtIndex(1)).size(), 4u);
    // The third row has no cell until it is scrolled into view, so the table jumps down and gets a
    // frame before the cell is asked for.
    table->jumpToBottom();
    driver().step();
    ASSERT_NE(table->cellAtIndex(2), nullptr);
    EXPECT_TRUE(LayoutItemTable::basesOfCell(table->cellAtIndex(2)).empty());
    // Four toys also leave an empty second row.
    tapTab(kToyTabTag);
    EXPECT_EQ(rows(), 2);
}

TEST_F(LayoutMenuTest, DuringTheTutorialTheTableHasTwoRows) {
    importEditor(0, "1,0,0,0", kOwned, 1000, 20, 1);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kFoodTabTag);
    // Two rows hold exactly the eight foods; the empty one at the end is left out at tutorial
    // state 1.
    EXPECT_EQ(rows(), 2);
}

TEST_F(LayoutMenuTest, TheBasesStandInFiveEqualGapsOnTheirSeedColour) {
    importEditor(0, "1,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kFoodTabTag);
    const std::vector<engine::Node*> bases =
        LayoutItemTable::basesOfCell(itemTable()->cellAtIndex(0));
    ASSERT_EQ(bases.size(), 4u);
    // 640 wide, bases 130 wide: gaps of 24.
    const float xs[] = {89.0f, 243.0f, 397.0f, 551.0f};
    // Positions are centres: the first is 24 + 130 / 2 = 89, and each next one lies 130 + 24 = 154
    // further on, up to 551.
    for (size_t slot = 0; slot < 4; ++slot) {
        EXPECT_FLOAT_EQ(bases[slot]->getPositionX(), xs[slot]) << slot;
        // Half of a row of the 120-point frame + 24.
        EXPECT_FLOAT_EQ(bases[slot]->getPositionY(), 72.0f) << slot;
    }
    EXPECT_EQ(pictureOf(bases[0]), "Layout/layout_base_normal.png");  // seeds, free
    EXPECT_EQ(pictureOf(bases[1]), "Layout/layout_base_gold.png");    // gold mix
    // The tag of a base is its item number, which is how a cell's base leads back to its item.
    EXPECT_EQ(bases[1]->getTag(), 22);
}

TEST_F(LayoutMenuTest, EachIconCountsWhatIsOwnedAndSpare) {
    // Two wheels with one out, no house, one swing out of no limit; two seeds, no carrots.
    importEditor(0, "2,1,0,0\n6,4,0,0", "1,2\n2,1\n4,1\n21,2");
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    struct Expected {
        int itemNo;
        const char* text;
        bool buyBadge;
    };
    // The text is spare/owned: two wheels less the one on position 2 give "1/2". The swing stands
    // on position 6 and still reads "∞/∞", as an unlimited item is not used up by placing it.
    for (const Expected& e : {Expected{1, "1/2", false}, Expected{2, "1/1", false},
                              Expected{3, "None", true}, Expected{4, "∞/∞", false}}) {
        EXPECT_EQ(countText(e.itemNo), e.text) << e.itemNo;
        EXPECT_EQ(itemIcon(e.itemNo)->getChildByTag(kBuyBadgeTag) != nullptr, e.buyBadge)
            << e.itemNo;
        EXPECT_FALSE(itemIcon(e.itemNo)->getChildByTag(kStampTag)->isVisible()) << e.itemNo;
    }
    // Toys carry their size in the icon's top-left corner.
    auto sizeBadge = [&](int itemNo) {
        for (const auto& child : itemIcon(itemNo)->getChildren()) {
            const std::string picture = pictureOf(child.get());
            // find() == 0 accepts only pictures that start with this path, so the other children
            // of the icon are passed over.
            if (picture.find("Shop/shop_size_") == 0) {
                // With y growing upwards, a left edge at 0 and a top edge at the icon's height
                // mean the top-left corner.
                EXPECT_FLOAT_EQ(child->getBoundingBox().getMinX(), 0.0f);
                EXPECT_FLOAT_EQ(child->getBoundingBox().getMaxY(),
                                itemIcon(itemNo)->getContentSize().height);
                return picture;
            }
        }
        // Written as std::string() because a lambda without a declared return type needs the same
        // type from each return; a plain "" would not compile next to the string above.
        return std::string();
    };
    EXPECT_EQ(sizeBadge(1), "Shop/shop_size_s.png");
    EXPECT_EQ(sizeBadge(2), "Shop/shop_size_l.png");
    tapTab(kFoodTabTag);
    // Foods show a single number instead of spare/owned. Item 28 is not in the imported list and
    // yet shows ∞ without a buy badge, so being absent from the list does not make an unlimited
    // food count as missing.
    for (const Expected& e :
         {Expected{21, "2", false}, Expected{23, "None", true}, Expected{28, "∞", false}}) {
        EXPECT_EQ(countText(e.itemNo), e.text) << e.itemNo;
        EXPECT_EQ(itemIcon(e.itemNo)->getChildByTag(kBuyBadgeTag) != nullptr, e.buyBadge)
            << e.itemNo;
    }
}

TEST_F(LayoutMenuTest, PlacingAndRemovingRefreshTheCounts) {
    importEditor(0, "2,0,0,0\n5,0,0,0", kOwned);
    ASSERT_NE(openEditor(), nullptr);
    tapTab(kToyTabTag);
    ASSERT_EQ(countText(1), "2/2");
    pickItem(1);
    tapMarker(2);
    EXPECT_EQ(countText(1), "1/2");
    // This pick works only because placing dropped the earlier one. Picking an item that is still
    // picked would unpick it, and the tap on marker 5 would then place nothing.
    pickItem(1);
    tapMarker(5);
    EXPECT_EQ(countText(1), "0/2");
    // Below the limit of 3: no stamp, but a question to buy when picked.
    EXPECT_FALSE(itemIcon(1)->getChildByTag(kStampTag)->isVisible());
    driver().tap(worldPoint(editorCage()->getChildByTag(9002)));
    // The node tagged 9002 is the remove button of position 2 (9000 plus the position). Taking
    // that wheel back makes one of the two spare again.
    EXPECT_EQ(countText(1), "1/2");
}

TEST_F(LayoutMenuTest, TheMenuSlidesUpByItsBackgroundAndTheOpenTabRises) {
    importEditor(0, "1,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    engine::Node* menu = layout->getUnderMenu();
    engine::Node* foodTab = underMenuNode(kFoodTabTag);
    engine::Node* toyTab = underMenuNode(kToyTabTag);
    engine::Node* foodHamster = underMenuNode(kFoodHamsterTag);
    engine::Node* close = underMenuNode(kCloseTabTag);
    ASSERT_TRUE(menu && foodTab && toyTab && foodHamster && close);
    // The resting heights are read before the first tap, since everything below is measured
    // against them.
    const float tabY = foodTab->getPositionY();
    const float hamsterY = foodHamster->getPositionY();
    EXPECT_FALSE(close->isVisible());
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0.0f);

    driver().tap(worldPoint(foodTab->getChildren().front().get()));
    // A tenth of a second leaves the menu in the middle of its slide, which is the only time the
    // moving flag and the ignored tap can be seen.
    driver().runSeconds(0.1);
    EXPECT_TRUE(layout->isUnderMenuMoving());
    // Tabs do nothing while the menu slides.
    driver().tap(worldPoint(toyTab->getChildren().front().get()));
    settle();
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_FOOD);
    EXPECT_TRUE(layout->isUnderMenuOpen());
    EXPECT_FALSE(layout->isUnderMenuMoving());
    EXPECT_FLOAT_EQ(menu->getPositionY(), kSlide);
    EXPECT_TRUE(close->isVisible());
    // The tab rose by a quarter of its 72 points less 2; its hamster hopped in front of the
    // strip, half its 68 points up.
    EXPECT_FLOAT_EQ(foodTab->getPositionY(), tabY + 16.0f);
    EXPECT_FLOAT_EQ(toyTab->getPositionY(), tabY);
    EXPECT_FLOAT_EQ(foodHamster->getPositionY(), hamsterY + 34.0f);
    EXPECT_EQ(foodHamster->getLocalZOrder(), 100010);

    // Another tab while up: the pictures swap.
    tapTab(kToyTabTag);
    EXPECT_EQ(layout->getOpenTab(), LayoutScene::TAB_TOY);
    EXPECT_FLOAT_EQ(foodTab->getPositionY(), tabY);
    EXPECT_FLOAT_EQ(toyTab->getPositionY(), tabY + 16.0f);
    EXPECT_FLOAT_EQ(foodHamster->getPositionY(), hamsterY);
    // With the tab closed the hamster drops from 100010 back to 100007, so it no longer stands in
    // front of the strip.
    EXPECT_EQ(foodHamster->getLocalZOrder(), 100007);

    // The close tab: down again, the tab lowered, the cage back on the banner.
    layout->onMoveScreen(0.0f, 200.0f);
    driver().tap(worldPoint(close->getChildren().front().get()));
    settle();
    EXPECT_FALSE(layout->isUnderMenuOpen());
    EXPECT_FLOAT_EQ(menu->getPositionY(), 0.0f);
    EXPECT_FLOAT_EQ(toyTab->getPositionY(), tabY);
    // The cage was moved up while the menu allowed it. Once the menu is down the limit is 100
    // again, so closing has to bring the cage back to it.
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionY(), 100.0f);
    EXPECT_FALSE(close->isVisible());
}

TEST_F(LayoutMenuTest, DraggingStopsAt100WithTheMenuDownAndAtMPlus100WithItUp) {
    importEditor(2, "1,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    engine::Node* cageLayer = layout->getCageLayer();
    ASSERT_FLOAT_EQ(cageLayer->getPositionY(), 100.0f);
    const engine::Vec2 from(320.0f, 700.0f);
    // The cage already rests at its upper limit, so 400 points of dragging must not move it at
    // all.
    driver().drag(from, from + engine::Vec2(0.0f, 400.0f), 8);
    EXPECT_FLOAT_EQ(cageLayer->getPositionY(), 100.0f);
    // One move: the whole way counts (the first 20 points of a slower drag are the tap's).
    driver().drag(from, from + engine::Vec2(0.0f, -60.0f), 1);
    EXPECT_FLOAT_EQ(cageLayer->getPositionY(), 40.0f);
    // From 40 a drag of 300 downwards would end far below 0, so this checks the lower limit.
    driver().drag(from, from + engine::Vec2(0.0f, -300.0f), 4);
    EXPECT_FLOAT_EQ(cageLayer->getPositionY(), 0.0f);
    // Across three pages: 0 to -1280.
    driver().drag(from, from + engine::Vec2(-2000.0f, 0.0f), 8);
    // Three pages of 640 leave two to scroll: -2 x 640 = -1280. A drag of 2000 would go past that
    // without the limit.
    EXPECT_FLOAT_EQ(cageLayer->getPositionX(), -1280.0f);
    driver().drag(from, from + engine::Vec2(3000.0f, 0.0f), 8);
    EXPECT_FLOAT_EQ(cageLayer->getPositionX(), 0.0f);

    tapTab(kFoodTabTag);
    driver().drag(from, from + engine::Vec2(0.0f, 450.0f), 8);
    // The second drag pushes on against the limit, so 330 + 100 = 430 is a real stop and not just
    // where one drag happened to end.
    driver().drag(from, from + engine::Vec2(0.0f, 450.0f), 8);
    EXPECT_FLOAT_EQ(cageLayer->getPositionY(), kSlide + 100.0f);
}

TEST_F(LayoutMenuTest, ADragOfUpTo20PointsIsATapOnAMarker) {
    importEditor(0, "5,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    const engine::Vec2 at = worldPoint(marker(5));
    // The finger moves 20 points along each axis, about 28 in a straight line, and this still has
    // to count as a tap. The changed mode shows that the marker took it, and the unchanged y that
    // the cage did not scroll.
    driver().drag(at, at + engine::Vec2(20.0f, -20.0f), 2);
    settle();
    EXPECT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionY(), 100.0f);
}

// The tabs, the close tab and the picked-item panel during the tutorial.
TEST_F(LayoutMenuTest, TheTutorialOpensOnlyTheTabItPointsAt) {
    struct Case {
        int state;
        bool foodOpens;
        bool toyOpens;
    };
    for (const Case& c : {Case{1, true, false}, Case{2, false, false}, Case{4, false, true},
                          Case{5, false, false}, Case{13, true, true}}) {
        SCOPED_TRACE(c.state);
        for (int tab : {kFoodTabTag, kToyTabTag}) {
            // Each state is tried with both tabs, each time in a newly opened editor, so a menu
            // opened by the first tab cannot influence the second.
            importEditor(0, "1,0,0,0", kOwned, 1000, 20, c.state);
            LayoutScene* layout = openEditor();
            ASSERT_NE(layout, nullptr);
            dropTutorialOverlay();
            // Opening the editor logs a runNextTutorial of its own, so the log is cleared to count
            // only the calls the tab causes.
            clearLog();
            tapTab(tab);
            // State 1 lets only the food tab open, state 4 only the toy tab, 2 and 5 neither, and
            // 13 both.
            EXPECT_EQ(layout->isUnderMenuOpen(), tab == kFoodTabTag ? c.foodOpens : c.toyOpens)
                << tab;
            if (layout->isUnderMenuOpen() && c.state != 13) {
                // The slide's end advances the tutorial; so does the toy tab.
                EXPECT_EQ(logCount("TutorialManager::runNextTutorial()"),
                          tab == kToyTabTag ? 2 : 1);
                // Only the finished tutorial lets the close tab close.
                layout->onMenuBtnClose(nullptr);
                settle();
                // The handler is called directly, so the refusal has to come from the handler
                // itself and not from a button that cannot be reached.
                EXPECT_TRUE(layout->isUnderMenuOpen());
            }
        }
    }
}

TEST_F(LayoutMenuTest, ThePanelShowsThePickedItemAndDropsItWhenTouched) {
    importEditor(0, "1,0,0,0", kOwned);
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    engine::Node* panel = layout->getButtonLayer()->getChildByTag(kSelectPanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(pictureOf(panel), "Layout/layout_select_bg.png");
    // Reads the children anew on each call, because picking and dropping an item change what the
    // panel holds.
    auto pictures = [&] {
        std::vector<std::string> names;
        for (const auto& child : panel->getChildren()) {
            names.push_back(pictureOf(child.get()));
        }
        return names;
    };
    EXPECT_EQ(pictures().front(), "Layout/layout_unselect.png");
    tapTab(kToyTabTag);
    pickItem(2);
    ASSERT_GE(pictures().size(), 2u);
    // The order matters: the item's picture comes first and the frame second. With nothing picked,
    // the first child is the unselect picture instead.
    EXPECT_EQ(pictures()[0], "Item/toy_02.png");
    EXPECT_EQ(pictures()[1], "Layout/layout_select.png");
    EXPECT_TRUE(LayoutScene::map_select_frames.at(2)->isVisible());
    EXPECT_FALSE(LayoutScene::map_select_frames.at(1)->isVisible());

    // One tap on the panel has to undo the pick everywhere: in the static item number, in the
    // panel, on the icon's frame and on the markers. Marker 2, a small one, gives way while a
    // large toy is picked, so its plain picture shows that the markers were refreshed too.
    driver().tap(worldPoint(panel));
    EXPECT_EQ(LayoutScene::select_item_no, 0);
    EXPECT_EQ(pictures().front(), "Layout/layout_unselect.png");
    EXPECT_FALSE(LayoutScene::map_select_frames.at(2)->isVisible());
    EXPECT_EQ(markerPicture(2), "Layout/object_pos_1.png");
}

}  // namespace

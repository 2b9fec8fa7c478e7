/*
 * Checks the hamster list: a lottery banner and the hamster cells, two places to a row, with a
 * name box and three buttons in each cell. Tests prepare ownership, names, new marks or the
 * tutorial state in the user store, open the list, and then inspect cells or act on them with
 * taps, drags and the back key. Cells come out in hamster order, so the cell at index i belongs to
 * hamster i + 1, and many checks rest on that. Because a tap may leave for another screen, tests
 * that loop over cases open the list again in each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterData.h"
#include "game/popup/ShopConstants.h"
#include "game/scene/album/AlbumConstants.h"
#include "game/scene/album/AlbumScene.h"
#include "game/scene/library/ActionListScene.h"
#include "game/scene/library/HamDetailScene.h"
#include "game/scene/library/HamListScene.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/scene/shop/ShopScene.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "support/LibraryFixture.h"

namespace {

using engine::ui::NodeLookup;
using namespace LibraryConstants;

class HamListSceneTest : public LibraryFixture {
protected:
    HamListScene* openList(bool restore = false) {
        runScreen(HamListScene::createScene(restore));
        return list();
    }
    HamListScene* list() const { return screenOf<HamListScene>(kHamListLayerTag); }
    engine::ui::ListView* listView() const { return list()->getListView(); }

    // The cells below the banner, in list order (hamster cells carry a name).
    std::vector<engine::Node*> hamsterCells() const {
        // Children of a row need not be stored from left to right, so each row is sorted by x
        // before it is appended. The banner shares the first row with a hamster but has no name
        // node, which keeps it out of the result.
        std::vector<engine::Node*> cells;
        for (engine::ui::Widget* row : listView()->getItems()) {
            std::vector<engine::Node*> inRow;
            for (const auto& child : row->getChildren()) {
                if (NodeLookup::seekNodeByName(child.get(), kNodeName)) {
                    inRow.push_back(child.get());
                }
            }
            std::sort(inRow.begin(), inRow.end(), [](engine::Node* a, engine::Node* b) {
                return a->getPositionX() < b->getPositionX();
            });
            cells.insert(cells.end(), inRow.begin(), inRow.end());
        }
        return cells;
    }
    static engine::ui::Button* button(engine::Node* cell, const char* name) {
        return NodeLookup::seekByName<engine::ui::Button>(cell, name);
    }
    // Looks only at the direct children of the cell and gives null if none is an edit box.
    static engine::ui::EditBox* nameBox(engine::Node* cell) {
        for (const auto& child : cell->getChildren()) {
            if (auto* box = dynamic_cast<engine::ui::EditBox*>(child.get())) {
                return box;
            }
        }
        return nullptr;
    }
    // The label is not checked for null, so pass a cell from hamsterCells(), which picks cells by
    // this same node.
    static std::string name(engine::Node* cell) {
        return NodeLookup::seekByName<engine::ui::Text>(cell, kNodeName)->getString();
    }
    // The first row also holds a hamster cell, so the banner is recognised by its texture name
    // rather than by its place.
    engine::ui::ImageView* banner() const {
        for (const auto& child : listView()->getItem(0)->getChildren()) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(child.get());
            if (image && image->getTextureFile().find(kGachaBanner) != std::string::npos) {
                return image;
            }
        }
        return nullptr;
    }
};

TEST_F(HamListSceneTest, OwnedHamstersShowTheirNamesAndTheOthersAreUnknownWithoutButtons) {
    // A new save owns three hamsters; one was renamed.
    const std::vector<int> ownedIds = user()->getHaveHamIds();
    ASSERT_EQ(ownedIds.size(), 3u);
    user()->setPossessingHamsterName(ownedIds[1], "Kuro");
    ASSERT_NE(openList(), nullptr);
    // The banner and fifteen hamsters, two a row.
    EXPECT_EQ(listView()->getItems().size(), 8u);
    ASSERT_NE(banner(), nullptr);
    const float width = listView()->getContentSize().width;
    // The banner takes the left place of the first row. That pushes hamster 1 to the right place
    // and lets hamster 2 open the second row on the left.
    EXPECT_FLOAT_EQ(banner()->getPositionX(), width * 0.25f);
    const std::vector<engine::Node*> cells = hamsterCells();
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_FLOAT_EQ(cells[0]->getPositionX(), width * 0.75f);
    EXPECT_FLOAT_EQ(cells[1]->getPositionX(), width * 0.25f);

    int named = 0;
    int unknown = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        SCOPED_TRACE(id);
        const bool owned = std::count(ownedIds.begin(), ownedIds.end(), id) == 1;
        auto* base = NodeLookup::seekByName<engine::ui::ImageView>(cells[i], kNodeBase);
        ASSERT_NE(base, nullptr);
        // Unknown hamsters have an edit box too; it is disabled rather than left out.
        ASSERT_NE(nameBox(cells[i]), nullptr);
        EXPECT_EQ(nameBox(cells[i])->isEnabled(), owned);
        for (const char* which : {kNodeDetailButton, kNodeAlbumButton, kNodeActionButton}) {
            ASSERT_NE(button(cells[i], which), nullptr);
            EXPECT_EQ(button(cells[i], which)->isVisible(), owned) << which;
            EXPECT_EQ(button(cells[i], which)->isEnabled(), owned) << which;
        }
        if (owned) {
            ++named;
            EXPECT_EQ(name(cells[i]), user()->getPossessingHamsterData(id)->name);
            EXPECT_EQ(nameBox(cells[i])->getText(), name(cells[i]));
            EXPECT_NE(base->getTextureFile().find(kOwnedCellBase), std::string::npos);
        } else {
            ++unknown;
            EXPECT_EQ(name(cells[i]), "???");
            EXPECT_EQ(NodeLookup::seekByName<engine::ui::Text>(cells[i], kNodeName)->getTextColor(),
                      engine::Color4B::WHITE);
            EXPECT_NE(base->getTextureFile().find(kUnknownCellBase), std::string::npos);
        }
    }
    EXPECT_EQ(name(cells[ownedIds[1] - 1]), "Kuro");
    // The counts make sure that both branches above really ran: 3 owned and 12 unknown make up the
    // 15 cells.
    EXPECT_EQ(named, 3);
    EXPECT_EQ(unknown, 12);
}

TEST_F(HamListSceneTest, RenamingInACellStoresTheCappedNameAsTyped) {
    const HamsterData* master = DataTable::getInstance()->getHamsterData(4);
    ASSERT_NE(master, nullptr);
    struct Case {
        const char* before;
        const char* typed;
        int backspaces;
        std::string stored;
    };
    // The cap of eight counts characters, not bytes: "Ko" takes six more letters, and the two kana
    // likewise take six more although each is three bytes in UTF-8.
    const Case cases[] = {
        {"Ko", "Marshmallow", 0, "KoMarshm"},
        {"はむ", "もちもちもちもち", 0, "はむもちもちもち"},
        // Nothing left: the master name comes back.
        {"Ko", "", 2, master->name},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Sets the starting name before the list opens, so that every case begins from its own
        // text and not from the last result.
        own(4, c.before);
        ASSERT_NE(openList(), nullptr);
        // Index 3 is hamster 4.
        engine::Node* cell = hamsterCells()[3];
        engine::ui::EditBox* box = nameBox(cell);
        ASSERT_NE(box, nullptr);
        touch().tap(box);
        ASSERT_TRUE(box->isEditing());
        // Two backspaces empty "Ko", and with nothing typed afterwards the master name must appear
        // at once in the store, the label and the box.
        for (int i = 0; i < c.backspaces; ++i) {
            driver().pressBackspace();
        }
        if (*c.typed) {
            driver().typeText(c.typed);
        }
        EXPECT_EQ(user()->getPossessingHamsterData(4)->name, c.stored);
        EXPECT_EQ(name(cell), c.stored);
        EXPECT_EQ(box->getText(), c.stored);
        // Builds the user data anew, so the name can only match if the typing had already saved
        // it, with no separate confirming step.
        rebuildUserData();
        EXPECT_EQ(user()->getPossessingHamsterData(4)->name, c.stored) << "saved";
    }
}

TEST_F(HamListSceneTest, BackFromADetailRestoresTheScrollAndTheMenuWayStartsAtTheTop) {
    // With all fifteen owned, any cell that the scroll brings into view has a working profile
    // button.
    for (int id = 1; id <= 15; ++id) {
        own(id);
    }
    ASSERT_NE(openList(false), nullptr);
    const engine::Vec2 top = listView()->getInnerContainerPosition();
    const engine::Vec2 middle = ScreenDriver::centreOf(listView());
    driver().drag(middle, middle + engine::Vec2(0.0f, 500.0f), 10);
    // Lets the list come to rest, since the position read next is compared with the restored one.
    driver().runSeconds(2.0);
    const engine::Vec2 scrolled = listView()->getInnerContainerPosition();
    // Without a real scroll the restored position and the top would be the same, and the test
    // would prove nothing.
    ASSERT_GT(scrolled.y, top.y + 100.0f);

    // A profile button on screen after the scroll.
    engine::ui::Button* detail = nullptr;
    for (engine::Node* cell : hamsterCells()) {
        engine::ui::Button* candidate = button(cell, kNodeDetailButton);
        // Cells scrolled out of view still exist in the list, so a button counts only if its
        // centre lies within the visible list area.
        if (listView()->hitTest(ScreenDriver::centreOf(candidate))) {
            detail = candidate;
            break;
        }
    }
    ASSERT_NE(detail, nullptr);
    touch().tap(detail);
    driver().runSeconds(1.0);
    ASSERT_NE(screenOf<HamDetailScene>(kHamDetailLayerTag), nullptr);

    driver().pressBack();
    driver().runSeconds(1.0);
    ASSERT_NE(list(), nullptr);
    EXPECT_FLOAT_EQ(listView()->getInnerContainerPosition().y, scrolled.y);

    // Opening with restore off goes to the top even though a scroll position was restored a moment
    // ago.
    ASSERT_NE(openList(false), nullptr);
    EXPECT_FLOAT_EQ(listView()->getInnerContainerPosition().y, top.y);
}

TEST_F(HamListSceneTest, TheBannerOpensTheLotteryTabOnATapAndNothingOnADrag) {
    struct Case {
        float moved;
        bool opens;
    };
    // The finger moves by this amount on both axes, so 15 is a path of about 21 and 45 one of
    // about 64. The limit between a tap and a drag lies somewhere between the two.
    for (const Case& c : {Case{0.0f, true}, Case{15.0f, true}, Case{45.0f, false}}) {
        SCOPED_TRACE(c.moved);
        ASSERT_NE(openList(), nullptr);
        ASSERT_NE(banner(), nullptr);
        const engine::Vec2 from = ScreenDriver::centreOf(banner());
        driver().drag(from, from + engine::Vec2(c.moved, -c.moved), 4);
        driver().runSeconds(1.0);
        auto* shop = screenOf<ShopScene>(ShopConstants::kShopLayerTag);
        // Just one of the two screens may be up: the shop after a tap, the list after a drag.
        EXPECT_EQ(shop != nullptr, c.opens);
        EXPECT_EQ(list() != nullptr, !c.opens);
        if (shop) {
            EXPECT_EQ(shop->getSelectedTab(), SHOP_TAB_HAMSTER);
        }
    }
}

TEST_F(HamListSceneTest, DuringTheTutorialTheListEndsPastItsHamsterAndOnlyItsAlbumWorks) {
    // The tutorial's visit names its hamster.
    writeDataFile("action_data_list.txt", actionRow({385, {2}, 5, false, 100, 0, 1}));
    reloadMasterData();
    setTutorialState(5);
    // Hamsters 1 and 3 are owned as well, so their disabled album buttons are due to the tutorial
    // and not to missing ownership.
    own(1);
    own(2);
    own(3);
    ASSERT_NE(openList(), nullptr);
    // The banner and hamsters 1 to 4.
    EXPECT_EQ(listView()->getItems().size(), 3u);
    const std::vector<engine::Node*> cells = hamsterCells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_FALSE(banner()->isTouchEnabled());
    for (size_t i = 0; i < cells.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        SCOPED_TRACE(id);
        EXPECT_EQ(button(cells[i], kNodeAlbumButton)->isEnabled(), id == 2);
        EXPECT_FALSE(button(cells[i], kNodeDetailButton)->isEnabled());
        EXPECT_FALSE(button(cells[i], kNodeActionButton)->isEnabled());
        EXPECT_FALSE(nameBox(cells[i])->isEnabled());
    }
}

TEST_F(HamListSceneTest, TheNewMarkWigglesOnHamstersWithActionsNotLookedAtAndTheMenuMarkClears) {
    own(1);
    own(2);
    // Both hamsters have a seen action, but only hamster 1's is new, so the mark must depend on
    // newness and not on having been seen.
    see(1, 3, true);
    see(2, 1, false);
    ASSERT_TRUE(user()->getHamsterActionDataListStatusNewMain());
    ASSERT_NE(openList(), nullptr);
    const std::vector<engine::Node*> cells = hamsterCells();
    engine::Node* first = NodeLookup::seekNodeByName(cells[0], kNodeNew);
    engine::Node* second = NodeLookup::seekNodeByName(cells[1], kNodeNew);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_GT(first->getNumberOfRunningActions(), 0);
    EXPECT_FALSE(second->isVisible());
    driver().runSeconds(0.1);
    EXPECT_GT(first->getRotation(), 0.0f) << "turning";
    // Opening the list clears the menu's mark, while the cell's own mark is still showing.
    EXPECT_FALSE(user()->getHamsterActionDataListStatusNewMain());
}

}  // namespace

namespace {

// Reopening the unnamed namespace in the same source file continues the earlier one, so the
// fixture is in reach here.
TEST_F(HamListSceneTest, TheBackKeyLeadsToTheMenuOnce) {
    ASSERT_NE(openList(), nullptr);
    // Counting starts from the log's present length, so lines written while the list was opening
    // are left out. A back key handled twice would give two menu entries.
    const size_t before = logLines().size();
    driver().pressBack();
    driver().runSeconds(1.0);
    int menus = 0;
    for (size_t i = before; i < logLines().size(); ++i) {
        menus += logLines()[i].find("MenuScene::onEnter") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(menus, 1);
}

}  // namespace

namespace {

TEST_F(HamListSceneTest, EachButtonOfACellOpensItsScreenForThatHamster) {
    struct Case {
        const char* button;
        // Gives 0 when the expected screen is not up. Hamster ids start at 1, so this fails the
        // comparison without a null dereference.
        std::function<int()> shownHamster;
    };
    const Case cases[] = {
        {kNodeDetailButton,
         [this] {
             auto* s = screenOf<HamDetailScene>(kHamDetailLayerTag);
             return s ? s->getHamsterId() : 0;
         }},
        {kNodeAlbumButton,
         [this] {
             auto* s = screenOf<AlbumScene>(AlbumConstants::kAlbumLayerTag);
             return s ? s->getHamsterId() : 0;
         }},
        {kNodeActionButton,
         [this] {
             auto* s = screenOf<ActionListScene>(kActionListLayerTag);
             return s ? s->getHamsterId() : 0;
         }},
    };
    // The first owned hamster of a new save sits in the first rows.
    const int id = user()->getHaveHamIds().front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NE(openList(), nullptr);
        engine::Node* cell = hamsterCells()[id - 1];
        // Hamster id sits in row id / 2, counted from 0 with the banner's row first, and the last
        // of the eight rows is 7. Hamster 5 is in row 2, so the list jumps to about 29 percent;
        // hamster 1 leaves it at the top.
        listView()->jumpToPercentVertical(100.0f * (id / 2) / 7);
        // Gives the jump two frames to take effect before the button is tapped at its new place.
        driver().runFrames(2);
        touch().tap(button(cell, c.button));
        driver().runSeconds(1.0);
        EXPECT_EQ(c.shownHamster(), id);
    }
}

}  // namespace

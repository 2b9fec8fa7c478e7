/*
 * Checks the list of one hamster's actions and the paged popup that opens from it, by driving both
 * with touches and simulated time. Tests first mark actions as seen, new or not, in the user
 * store, then open the screen and compare the cells and pages with that store. The store is what
 * ties the two screens together: showing a popup page clears a mark there, and the list catches up
 * a moment later. The walk from one seen action to the next is also tested directly, with no scene
 * open.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SettingsStore.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterActionListData.h"
#include "game/platform/MessageManager.h"
#include "game/popup/ActionDetailPopup.h"
#include "game/popup/CustomPageView.h"
#include "game/scene/library/ActionListScene.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"
#include "support/LibraryFixture.h"

namespace {

using engine::ui::NodeLookup;
using namespace LibraryConstants;

// Hamster 5's catalogue in the game's data.
constexpr int kHamster = 5;

class ActionListSceneTest : public LibraryFixture {
protected:
    // Runs the scene first and then looks its layer up by tag. Tests assert that the result is not
    // null before they use the helpers below, which dereference actions() unchecked.
    ActionListScene* openActions(int hamsterId = kHamster) {
        runScreen(ActionListScene::createScene(hamsterId));
        return actions();
    }
    ActionListScene* actions() const { return screenOf<ActionListScene>(kActionListLayerTag); }
    int actionCount(int hamsterId = kHamster) const {
        return static_cast<int>(
            DataTable::getInstance()->getHamsterActionListDataList(hamsterId).size());
    }
    // Gives null when the number has no cell, but the list itself must already be open.
    engine::Node* cellPart(int number, const char* name) const {
        engine::ui::Widget* cell = actions()->getCell(number);
        return cell ? NodeLookup::seekNodeByName(cell, name) : nullptr;
    }
    // Returns whichever popup is in the scene after the tap, not necessarily one that this tap
    // opened. A test that expects null must therefore tap before any popup is up.
    ActionDetailPopup* tapAction(int number) {
        touch().tap(cellPart(number, kNodeBase), 3);
        return ScreenDriver::findInScene<ActionDetailPopup>();
    }
    // Reads the pages by index without scrolling, so this tells which actions were built into
    // pages, not which were shown to the player.
    static std::vector<int> pages(ActionDetailPopup* popup) {
        std::vector<int> numbers;
        for (int page = 0; page < popup->getPageView()->getPageCount(); ++page) {
            numbers.push_back(ActionDetailPopup::numberOf(popup->itemLayout(page)));
        }
        return numbers;
    }
    // The numbers shown while the player keeps paging right.
    std::vector<int> pageRight(ActionDetailPopup* popup, int turns) {
        // The current index is read afresh before each turn and again after the 0.6 second wait
        // that lets the scroll end. A popup of three pages can be turned four times, so the index
        // cannot simply count up from the start.
        std::vector<int> shown;
        for (int i = 0; i < turns; ++i) {
            CustomPageView* view = popup->getPageView();
            view->scrollToPage(view->getCurrentPageIndex() + 1);
            driver().runSeconds(0.6);
            shown.push_back(
                ActionDetailPopup::numberOf(popup->itemLayout(view->getCurrentPageIndex())));
        }
        return shown;
    }
};

TEST_F(ActionListSceneTest, CellsThreeARowShowSeenActionsAndOnlyThoseOpen) {
    see(kHamster, 2, false);
    see(kHamster, 5, true);
    ASSERT_NE(openActions(), nullptr);
    const int count = actionCount();
    // More than six actions means at least three rows, and also that actions 2 and 5 exist.
    ASSERT_GT(count, 6);
    // Rounds up to whole rows of three: 7 actions give (7 + 2) / 3 = 3 rows, and 9 give 3 as well.
    EXPECT_EQ(static_cast<int>(actions()->getListView()->getItems().size()), (count + 2) / 3);
    const float middle = actions()->getListView()->getContentSize().width / 2.0f;
    for (int number = 1; number <= count; ++number) {
        SCOPED_TRACE(number);
        const HamsterActionListData* row =
            DataTable::getInstance()->getHamsterActionListData(kHamster, number);
        ASSERT_NE(actions()->getCell(number), nullptr);
        const bool seen = number == 2 || number == 5;
        // The column offset runs -1, 0, 1: action 1 sits 162 left of the middle, action 2 on it,
        // action 3 162 right, and action 4 starts again at the left.
        EXPECT_FLOAT_EQ(actions()->getCell(number)->getPositionX(),
                        middle + ((number - 1) % 3 - 1) * 162.0f);
        auto* number_ = dynamic_cast<engine::ui::Text*>(cellPart(number, kNodeNumber));
        EXPECT_EQ(number_->getString(), formatString("%03d", number));
        auto* picture = dynamic_cast<engine::ui::ImageView*>(cellPart(number, kNodeHamster));
        EXPECT_NE(picture->getTextureFile().find(seen ? row->seenImage : row->unseenImage),
                  std::string::npos);
        // An unseen cell stays in the list with its number, but its base takes no touch.
        EXPECT_EQ(dynamic_cast<engine::ui::Widget*>(cellPart(number, kNodeBase))->isTouchEnabled(),
                  seen);
        EXPECT_EQ(cellPart(number, kNodeNew)->isVisible(), number == 5);
    }
    // The unseen action is tapped first, because once a popup is open tapAction() would find it
    // whatever was tapped.
    EXPECT_EQ(tapAction(1), nullptr) << "not seen: nothing opens";
    ActionDetailPopup* popup = tapAction(2);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getNumber(), 2);
}

TEST_F(ActionListSceneTest, PagingGoesThroughTheSeenActionsOnlyWrappingAtTheEnds) {
    const int count = actionCount();
    const int last = count;
    struct Case {
        std::vector<int> seen;
        int from;
        int next;
        int prev;
    };
    // Each row gives the seen numbers, the start, and the expected next and previous. From the
    // last action, next wraps round to 2 and previous is 5; a single seen action leads back to
    // itself.
    const Case cases[] = {
        {{2, 5, last}, last, 2, 5},
        {{2, 5, last}, 2, 5, last},
        {{2, 5, last}, 5, last, 2},
        {{7}, 7, 7, 7},
        // A number nothing leads to: the walk ends after one lap.
        {{}, 3, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // All cases share one user store, so the marks of the case before are wiped first. The
        // status is stored by the row's entry id, not by its number within the hamster.
        for (int number = 1; number <= count; ++number) {
            const HamsterActionListData* row =
                DataTable::getInstance()->getHamsterActionListData(kHamster, number);
            user()->setHamsterActionDataListStatus(row->entryId, false);
        }
        for (int number : c.seen) {
            see(kHamster, number, false);
        }
        EXPECT_EQ(ActionDetailPopup::nextSeenNumber(kHamster, c.from), c.next);
        EXPECT_EQ(ActionDetailPopup::prevSeenNumber(kHamster, c.from), c.prev);
        EXPECT_EQ(ActionDetailPopup::seenCount(kHamster), static_cast<int>(c.seen.size()));
    }
    // A start beyond the catalogue comes back unchanged.
    EXPECT_EQ(ActionDetailPopup::nextSeenNumber(kHamster, count + 5), count + 5);
}

TEST_F(ActionListSceneTest, ThePopupOfThreeSeenActionsPagesThroughExactlyThoseThree) {
    for (int number : {3, 8, 11}) {
        see(kHamster, number, true);
    }
    ASSERT_NE(openActions(), nullptr);
    ActionDetailPopup* popup = tapAction(8);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->pageNum(), 3);
    EXPECT_EQ(pages(popup), (std::vector<int>{3, 8, 11}));
    // Starting on 8, four turns right give 11, then wrap to 3, then 8 and 11 again.
    EXPECT_EQ(pageRight(popup, 4), (std::vector<int>{11, 3, 8, 11}));

    // Every page shown lost its new mark, in the store and, within a second, on the list.
    driver().runSeconds(1.1);
    for (int number : {3, 8, 11}) {
        EXPECT_FALSE(user()->getHamsterActionDataListStatusNew(kHamster, number)) << number;
        EXPECT_FALSE(cellPart(number, kNodeNew)->isVisible()) << number;
    }
    // With none of the three actions new any more, the mark for the hamster as a whole is down
    // too.
    EXPECT_FALSE(user()->getHamsterActionDataListStatusNewHam(kHamster));
}

// Both actions are new and both get pages, so clearing marks when a page is built rather than when
// it is shown would fail here.
TEST_F(ActionListSceneTest, OpeningAPageClearsOnlyItsOwnNewMark) {
    see(kHamster, 4, true);
    see(kHamster, 9, true);
    ASSERT_NE(openActions(), nullptr);
    ASSERT_NE(tapAction(4), nullptr);
    driver().runSeconds(1.1);
    EXPECT_FALSE(user()->getHamsterActionDataListStatusNew(kHamster, 4));
    EXPECT_FALSE(cellPart(4, kNodeNew)->isVisible());
    // Its neighbour page is built, not shown.
    EXPECT_TRUE(user()->getHamsterActionDataListStatusNew(kHamster, 9));
    EXPECT_TRUE(cellPart(9, kNodeNew)->isVisible());
}

TEST_F(ActionListSceneTest, APageShowsThreeDescriptionLinesAndATweetTakesTheBonusMarkAway) {
    // The written rows replace the hamster's catalogue with actions 1 to 3. The doubled backslash
    // puts a literal backslash and n into the file, which the popup shows as line breaks; the
    // fourth part of action 1 must not run into its third line.
    writeDataFile(
        "hamster_action_list_data_list.txt",
        joinLines({"0\t901\t5\t1\tham05_act_01.png\tact_unknown.png\tone\\ntwo\\nthree\\nfour",
                   "0\t902\t5\t2\tham05_act_02.png\tact_unknown.png\tonly",
                   "0\t903\t5\t3\tham05_act_03.png\tact_unknown.png\tx"}));
    reloadMasterData();
    for (int number : {1, 2, 3}) {
        see(kHamster, number, false);
    }
    runEmptyScene();
    // The reference is held for the whole test, since the pages are still read after the
    // notifications.
    engine::RefPtr<ActionDetailPopup> popup = ActionDetailPopup::createWithParam(kHamster, 1);
    ASSERT_TRUE(popup);
    popup->show();
    driver().runFrames(3);
    // The opened action is on the middle page, index 1, and action 2 follows on page 2.
    engine::Node* first = popup->itemLayout(1);
    ASSERT_EQ(ActionDetailPopup::numberOf(first), 1);
    auto line = [](engine::Node* page, int i) {
        return NodeLookup::seekByName<engine::ui::Text>(page, formatString("txt_desc_%d", i))
            ->getString();
    };
    EXPECT_EQ(line(first, 1), "one");
    EXPECT_EQ(line(first, 2), "two");
    EXPECT_EQ(line(first, 3), "three");
    EXPECT_EQ(line(popup->itemLayout(2), 1), "only");
    EXPECT_EQ(line(popup->itemLayout(2), 2), "");
    EXPECT_EQ(NodeLookup::seekByName<engine::ui::Text>(first, "txt_no")->getString(), "001");

    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(NodeLookup::seekNodeByName(popup->itemLayout(page), "img_get")->isVisible());
    }
    // A finished Facebook post leaves the bonus mark in place; only the Twitter report below
    // removes it.
    MessageManager::getInstance()->notifySNSComplete(SNS_TYPE_FACEBOOK, 101);
    EXPECT_TRUE(NodeLookup::seekNodeByName(first, "img_get")->isVisible());
    // The platform's report of a tweet: the bonus is taken and no page offers it.
    settings()->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true);
    MessageManager::getInstance()->notifySNSComplete(SNS_TYPE_TWITTER, 1001);
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(NodeLookup::seekNodeByName(popup->itemLayout(page), "img_get")->isVisible())
            << page;
    }
    // A page created after the tweet must also come without the mark, so updating the pages that
    // already exist is not enough.
    engine::RefPtr<engine::ui::Layout> later = popup->createView(3);
    EXPECT_FALSE(NodeLookup::seekNodeByName(later.get(), "img_get")->isVisible());
}

}  // namespace

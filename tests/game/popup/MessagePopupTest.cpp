/*
 * Checks the message windows: where their lines and buttons sit, when they move down for the
 * rectangle ad, and how the close button and the cage extension text behave. Most tests create a
 * popup directly and search the labels and menu items under its frame body, without putting it on
 * a scene. The one that goes through PopupManager has to step a frame before its windows can be
 * measured. Expected positions are worked out from sizes read at run time, so they follow the font
 * and the pictures in use.
 */
#include <gtest/gtest.h>

#include "engine/platform/Language.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "game/popup/CageExtentionFinishPopup.h"
#include "game/popup/CommonMessagePopup.h"
#include "game/popup/MessageLayout.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupTestSupport.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "support/ShellFixture.h"

namespace {

using popuptest::all;
using popuptest::endsWith;
using popuptest::pictureOf;

class MessagePopupTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        runEmptyScene();
    }
    // Builds a window 198 high with no callbacks. It is not added to a scene, so the returned
    // reference is what keeps it alive, and its layout has to be complete as soon as create()
    // returns.
    static engine::RefPtr<CommonMessagePopup> message(const std::string& text, int type = 2,
                                                      bool rectangleAd = false) {
        return CommonMessagePopup::create(type, POPUP_COMMON_YES, 198, text, nullptr, nullptr,
                                          rectangleAd);
    }
};

// One text and the number of labels it should give. That is not always its number of lines: the
// four-line text expects 0.
struct LineCase {
    const char* name;
    const char* text;
    size_t lines;
};

class MessageLineTest : public MessagePopupTest, public ::testing::WithParamInterface<LineCase> {};

// One to three lines sit around the one-line position, 70 below the body's top; more lines
// show no text at all.
TEST_P(MessageLineTest, LinesAreLaidOutAroundTheOneLinePosition) {
    const LineCase& lineCase = GetParam();
    engine::RefPtr<CommonMessagePopup> popup = message(lineCase.text);
    ASSERT_TRUE(popup);
    engine::Scale9Sprite* body = popup->getFrameBody();
    // The checks below take the labels in line order, with the top line first.
    const std::vector<engine::Label*> labels = all<engine::Label>(body);
    ASSERT_EQ(labels.size(), lineCase.lines);
    // For the texts that show nothing the label count was the whole check, and labels[0] must not
    // be touched.
    if (labels.empty()) {
        return;
    }
    const float bw = body->getContentSize().width;
    const float bh = body->getContentSize().height;
    ASSERT_FLOAT_EQ(bh, 198.0f);
    for (engine::Label* label : labels) {
        EXPECT_FLOAT_EQ(label->getPositionX(), bw / 2.0f);
    }
    // With the body 198 high this is 128, the height shared by a single line and by the middle one
    // of three.
    const float centre = bh - 70.0f;
    const float h1 = labels[0]->getContentSize().height;
    switch (labels.size()) {
        case 1:
            EXPECT_FLOAT_EQ(labels[0]->getPositionY(), centre);
            break;
        case 2:
            EXPECT_FLOAT_EQ(labels[0]->getPositionY(), centre + (h1 / 2.0f + 1.0f));
            EXPECT_FLOAT_EQ(labels[1]->getPositionY(), centre - (h1 / 2.0f + 1.0f));
            break;
        case 3:
            EXPECT_FLOAT_EQ(labels[0]->getPositionY(), centre + h1 + 2.0f);
            EXPECT_FLOAT_EQ(labels[1]->getPositionY(), centre);
            EXPECT_FLOAT_EQ(labels[2]->getPositionY(),
                            centre - labels[2]->getContentSize().height - 2.0f);
            break;
    }
    EXPECT_EQ(labels[0]->getTextColor(), engine::Color4B(38, 6, 6, 255));
}

// The last argument turns each case's name into part of the test name, where googletest takes only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, MessageLineTest,
                         ::testing::Values(LineCase{"One", "one line", 1},
                                           LineCase{"Two", "first\nsecond", 2},
                                           LineCase{"Three", "first\nsecond\nthird", 3},
                                           LineCase{"Four", "a\nb\nc\nd", 0},
                                           LineCase{"Empty", "", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagePopupTest, ReviewTypePutsReviewNowOnTheRight) {
    int ok = 0;
    int cancel = 0;
    engine::RefPtr<CommonMessagePopup> popup = CommonMessagePopup::create(
        COMMON_POPUP_TYPE_REVIEW, POPUP_COMMON_REVIEW, 198, "review?", [&](engine::Ref*) { ++ok; },
        [&](engine::Ref*) { ++cancel; }, false);
    ASSERT_TRUE(popup);
    engine::Scale9Sprite* body = popup->getFrameBody();
    std::vector<CustomMenuItem*> items = all<CustomMenuItem>(body);
    ASSERT_EQ(items.size(), 2u);
    CustomMenuItem* right = items[0];
    CustomMenuItem* left = items[1];
    const float centre = body->getContentSize().width / 2.0f;
    // The position is read from the item's parent, because the menu around the item is what gets
    // placed in the body.
    auto x = [](CustomMenuItem* item) { return item->getParent()->getPositionX(); };
    // The order in which the items are found is not relied on; they are sorted by where they sit.
    if (x(right) < x(left)) {
        std::swap(right, left);
    }
    EXPECT_TRUE(endsWith(pictureOf(right), "btn_review_now.png"));
    EXPECT_TRUE(endsWith(pictureOf(left), "btn_review_later.png"));
    // Each button is moved out by half its own width plus 12, so the two stand 24 apart. One 200
    // wide sits 112 from the centre.
    EXPECT_FLOAT_EQ(x(right), centre + right->getContentSize().width / 2.0f + 12.0f);
    EXPECT_FLOAT_EQ(x(left), centre - left->getContentSize().width / 2.0f - 12.0f);
    // Half the height plus 7 leaves 7 below the button: one 80 high sits at 47.
    EXPECT_FLOAT_EQ(right->getParent()->getPositionY(), right->getContentSize().height / 2 + 7);
    // Activating both items shows that the two callbacks are not swapped or shared: each counter
    // ends at exactly 1.
    right->activate();
    left->activate();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(right->getTag(), POPUP_COMMON_REVIEW);
}

TEST_F(MessagePopupTest, RectangleAdLowersTheWindowByAQuarterScreenLessFifty) {
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    engine::RefPtr<CommonMessagePopup> centred = message("x", 2, false);
    engine::RefPtr<CommonMessagePopup> lowered = message("x", 2, true);
    EXPECT_FLOAT_EQ(centred->getFrameBody()->getPositionY(), height / 2.0f);
    // This comes to a quarter of the height plus 50. On a screen 1136 high the window moves from
    // 568 down to 334.
    EXPECT_FLOAT_EQ(lowered->getFrameBody()->getPositionY(), height / 2.0f + 50.0f - height / 4.0f);
}

TEST_F(MessagePopupTest, ManagerUsesTheRectangleAdLayoutOnceTheTutorialIsDone) {
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // The layout is settled when the popup is requested, not when it is shown: the state is
    // already 13 when the frame runs, yet the popup requested at 12 stays centred. Two numbers are
    // used because a second request for the same number would be ignored.
    setTutorialState(12);
    PopupManager::getInstance()->showPopup(POPUP_COMMON_YES, nullptr, nullptr, "x");
    setTutorialState(13);
    PopupManager::getInstance()->showPopup(POPUP_FINISH_ITEM_BUY, nullptr, nullptr, "x");
    driver().step();
    EXPECT_FLOAT_EQ(
        PopupManager::getInstance()->getPopup(POPUP_COMMON_YES)->getFrameBody()->getPositionY(),
        height / 2.0f);
    EXPECT_FLOAT_EQ(PopupManager::getInstance()
                        ->getPopup(POPUP_FINISH_ITEM_BUY)
                        ->getFrameBody()
                        ->getPositionY(),
                    height / 4.0f + 50.0f);
}

TEST_F(MessagePopupTest, CloseButtonRunsTheCallbackAndTakesTheWindowAway) {
    int closed = 0;
    // The layer is added to the scene directly, not through PopupManager. The reference held here
    // keeps it alive after it closes, so its parent can still be read.
    engine::RefPtr<ModalLayer> layer = ModalLayer::create(300, [&](engine::Ref*) { ++closed; });
    ASSERT_TRUE(layer);
    runningScene()->addChild(layer);
    auto items = all<CustomMenuItem>(layer);
    ASSERT_EQ(items.size(), 1u);
    // While the button is disabled, activating it must neither run the callback nor remove the
    // layer; enabling it brings both back.
    layer->setEnableCloseBtn(false);
    items[0]->activate();
    EXPECT_EQ(closed, 0);
    EXPECT_NE(layer->getParent(), nullptr);
    layer->setEnableCloseBtn(true);
    items[0]->activate();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(layer->getParent(), nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
}

TEST_F(MessagePopupTest, CageExtensionStatesTheNewCapacityAndColoursItInJapanese) {
    user()->setExtentionPages(2);
    // The override is set before the strings are reset, so that strings looked up afterwards are
    // the Japanese ones.
    engine::Language::setOverride("ja");
    resetLocalizedStrings();
    engine::RefPtr<CageExtentionFinishPopup> popup = CageExtentionFinishPopup::create(
        POPUP_CAGE_EXTENSION_FINISH, 200,
        "ケージが広くなった！\nあいうえおかきく%d匹まで\nよろしくね");
    ASSERT_TRUE(popup);
    std::vector<engine::Label*> labels = all<engine::Label>(popup->getFrameBody());
    std::vector<std::string> coloured;
    std::string secondLine;
    for (engine::Label* label : labels) {
        // In Japanese the capacity is picked out by its own colour, and the coloured piece takes
        // in the counter after the number, not the digits alone.
        if (label->getTextColor() == engine::Color4B(255, 37, 67, 255)) {
            coloured.push_back(label->getString());
        }
        // The second line is built from several labels under a node of its own, while the other
        // lines hang directly on the body. Joining the labels with a different parent gives the
        // whole line back.
        if (label->getParent() != popup->getFrameBody()) {
            secondLine += label->getString();
        }
    }
    // Two extension pages give 15 here and one page gives 10 in the next test, which is 5 for each
    // page and 5 to start with.
    EXPECT_EQ(secondLine, "あいうえおかきく15匹まで");
    EXPECT_EQ(coloured, std::vector<std::string>{"15匹"});
}

TEST_F(MessagePopupTest, CageExtensionIsPlainOutsideJapanese) {
    user()->setExtentionPages(1);
    engine::RefPtr<CageExtentionFinishPopup> popup = CageExtentionFinishPopup::create(
        POPUP_CAGE_EXTENSION_FINISH, 200, "The cage grew!\nUp to %d hamsters");
    ASSERT_TRUE(popup);
    // Here every line is a single label, so the texts come back whole, with the number already
    // filled in.
    EXPECT_EQ(popuptest::texts(popup->getFrameBody()),
              (std::vector<std::string>{"The cage grew!", "Up to 10 hamsters"}));
    const float height = engine::Director::getInstance()->getVisibleSize().height;
    // create() is given no ad argument, yet this popup sits at the lowered position that makes
    // room for the rectangle ad.
    EXPECT_FLOAT_EQ(popup->getFrameBody()->getPositionY(), height / 4.0f + 50.0f);
}

}  // namespace

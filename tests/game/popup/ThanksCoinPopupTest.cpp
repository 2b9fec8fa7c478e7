/*
 * Tests the popup that lists hamsters' thanks and lets the player collect the seeds they bring,
 * one row at a time or all at once. Each test imports a cage with a thanks record, opens it and
 * has PopupManager show the popup. The checks then compare three things that must agree: the
 * table's rows, the user's free and gold counters, and which of the collect-all button and the
 * thank-you picture is visible. Where seeds are collected, the user data may be rebuilt afterwards
 * to see that the result was kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/action/SpriteFrame.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/platform/AdManager.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/popup/ThanksCoinPopup.h"
#include "game/user/UserData.h"
#include "support/CageFixture.h"

namespace {

// These tags find the popup's parts among the children of its frame body, so they must equal the
// ones the popup gives them.
constexpr int kTitleTag = 800;
constexpr int kAllGetTag = 850;
constexpr int kThankYouTag = 851;

// Hamster 5 (owned, "Daifuku") thanks with 25 free seeds at the wheel, hamster 10 ("Poteto")
// with 5 gold seeds at the bowl, hamster 12 (not owned) with 8 free seeds.
const char* const kThanks = ",\n  \"thanks_ham_data\": \"5,1,1,25\\n10,21,0,5\\n12,1,1,8\\n\"";

// Gives the bare file name of the frame a sprite shows, or an empty string for a node that is no
// sprite or has no frame yet.
std::string fileOf(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->getSpriteFrame()) {
        return std::string();
    }
    const std::string& path = sprite->getSpriteFrame()->getTextureName();
    // Without a slash the search yields npos, and npos + 1 is 0, so the whole name is returned.
    return path.substr(path.find_last_of('/') + 1);
}

template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (const auto& child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
        // Goes below matches too. A parent precedes its children, and this order is what the label
        // checks rely on.
        collect(child.get(), found);
    }
}

std::vector<std::string> textsOf(engine::Node* root) {
    std::vector<engine::Label*> labels;
    collect(root, labels);
    std::vector<std::string> texts;
    for (engine::Label* label : labels) {
        texts.push_back(label->getString());
    }
    return texts;
}

std::vector<std::string> filesOf(engine::Node* root) {
    std::vector<engine::Sprite*> sprites;
    collect(root, sprites);
    std::vector<std::string> files;
    for (engine::Sprite* sprite : sprites) {
        // Sprites without a frame leave empty entries, which do no harm because the tests only
        // look names up with has().
        files.push_back(fileOf(sprite));
    }
    return files;
}

bool has(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

class ThanksCoinPopupTest : public CageFixture {
protected:
    // The record is spliced into the imported data as further JSON text, hence the leading comma
    // in kThanks; an empty string adds no record. The import must come before the cage is opened,
    // and the popup is looked up after one frame. The result is null if the manager holds no popup
    // of this type under the id.
    ThanksCoinPopup* openThanks(const std::string& thanks = kThanks) {
        importCage(0, "2,1,0,0\n", thanks);
        openCage();
        PopupManager::getInstance()->showThanksCoinPopup();
        driver().step();
        return dynamic_cast<ThanksCoinPopup*>(
            PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST));
    }
    engine::Node* body(ThanksCoinPopup* popup) const { return popup->getFrameBody(); }
    engine::Node* cell(ThanksCoinPopup* popup, int row) const {
        return popup->getTableView()->cellAtIndex(row);
    }
};

TEST_F(ThanksCoinPopupTest, TheWindowHoldsTitleButtonThankYouPictureAndTable) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), settledScene());
    // PopupManager's popups are told apart in the scene by this tag: a common base plus the
    // popup's id.
    EXPECT_EQ(popup->getTag(), PopupConstants::kPopupTagBase + POPUP_THANKS_COIN_LIST);
    EXPECT_EQ(popup->getLocalZOrder(), PopupConstants::kPopupZ + 1);

    engine::Node* frame = body(popup);
    const engine::Size size = frame->getContentSize();
    EXPECT_EQ(size.height, 638.0f);
    const float top = popup->getTopSize().height;
    const float bottom = popup->getBottomSize().height;

    engine::Node* title = frame->getChildByTag(kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getPosition(), engine::Vec2(size.width / 2.0f, size.height + top));
    EXPECT_EQ(title->getLocalZOrder(), 1);
    engine::Node* allGet = frame->getChildByTag(kAllGetTag);
    ASSERT_NE(allGet, nullptr);
    EXPECT_EQ(allGet->getPosition(), engine::Vec2(size.width / 2.0f, 572.0f - bottom));
    // With rows pending the button shows and the picture below is hidden; the two swap once the
    // list is empty.
    EXPECT_TRUE(allGet->isVisible());
    engine::Node* thankYou = frame->getChildByTag(kThankYouTag);
    ASSERT_NE(thankYou, nullptr);
    EXPECT_EQ(thankYou->getPosition(), engine::Vec2(size.width / 2.0f, 326.0f - bottom));
    EXPECT_FALSE(thankYou->isVisible());

    engine::ui::TableView* table = popup->getTableView();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getParent(), frame);
    // The table takes what 142 points above and 24 below leave of the frame's 638, so 472.
    EXPECT_EQ(table->getContentSize(), engine::Size(420.0f, 638.0f - 142.0f - 24.0f));
    // Half of the table's 420 points is 210, so it is centred across the frame.
    EXPECT_EQ(table->getPosition(), engine::Vec2(size.width / 2.0f - 210.0f, 24.0f - bottom));
    // 472 points hold two rows of 180, which leaves 112 for the third.
    EXPECT_EQ(table->getCellsInViewCount(), 3);  // the third one partly, clipped
    EXPECT_EQ(popup->tableCellSizeForIndex(table, 0), engine::Size(420.0f, 180.0f));
    // Filled from the top down, one row every 180 points.
    EXPECT_FLOAT_EQ(cell(popup, 0)->getPositionY() - cell(popup, 1)->getPositionY(), 180.0f);
    // Positions count from the bottom, so the first row's upper edge must meet the top of the
    // content.
    EXPECT_FLOAT_EQ(cell(popup, 0)->getPositionY() + 180.0f, table->getInnerContainerSize().height);
}

TEST_F(ThanksCoinPopupTest, ARowShowsWhoThankedForWhatAndHowManySeeds) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    struct Row {
        std::string name;
        std::string coins;
        std::string seed;
        std::string item;
    };
    const Row rows[] = {{"Daifuku", "25", "normal_tane.png", "wheel.png"},
                        {"Poteto", "5", "gold_tane.png", "seeds.png"},
                        {"Ham12", "8", "normal_tane.png", "wheel.png"}};  // not owned
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::vector<std::string> texts = textsOf(cell(popup, i));
        // The whole list is compared, so a row may hold no other label, and the name must come
        // before the amount.
        EXPECT_EQ(texts, (std::vector<std::string>{rows[i].name, rows[i].coins}));
        const std::vector<std::string> files = filesOf(cell(popup, i));
        EXPECT_TRUE(has(files, "item_frame_base.png"));
        EXPECT_TRUE(has(files, "icon.png"));
        EXPECT_TRUE(has(files, "btn_get.png"));
        EXPECT_TRUE(has(files, rows[i].seed));
        EXPECT_TRUE(has(files, rows[i].item));
    }
    // The name starts at x 186 and the seeds end at x 385 of the row's picture.
    std::vector<engine::Label*> labels;
    collect(cell(popup, 0), labels);
    ASSERT_EQ(labels.size(), 2u);
    // The name is pinned by its left edge and the amount by its right edge, so neither check
    // depends on how wide the text is.
    EXPECT_FLOAT_EQ(labels[0]->getBoundingBox().getMinX(), 186.0f);
    EXPECT_FLOAT_EQ(labels[0]->getPositionY(), 139.0f);
    EXPECT_FLOAT_EQ(labels[1]->getBoundingBox().getMaxX(), 385.0f);
    EXPECT_FLOAT_EQ(labels[1]->getPositionY(), 90.0f);
}

TEST_F(ThanksCoinPopupTest, TouchingAnywhereOnARowCollectsItsSeedsIntoTheirOwnCounter) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    // The second row (5 gold seeds), touched on its left edge, far from its button.
    driver().tap(cell(popup, 1)->convertToWorldSpace(engine::Vec2(12.0f, 90.0f)));
    // The user starts with 20 gold seeds, so 5 more make 25, while the 1000 free seeds stay as
    // they are.
    EXPECT_EQ(user()->getChargeCoinNum(), 25);
    EXPECT_EQ(user()->getFreeCoinNum(), 1000);
    ASSERT_EQ(user()->getThanksHamsterDataCount(), 2);
    EXPECT_EQ(popup->getTableView()->getCellsInViewCount(), 2);
    // The row below moves up: hamster 12 was at index 2 and is now at index 1.
    EXPECT_EQ(textsOf(cell(popup, 1)), (std::vector<std::string>{"Ham12", "8"}));
    EXPECT_TRUE(body(popup)->getChildByTag(kAllGetTag)->isVisible());
    EXPECT_FALSE(body(popup)->getChildByTag(kThankYouTag)->isVisible());

    // A drag over the rows collects nothing.
    driver().drag(worldPoint(cell(popup, 0)), worldPoint(cell(popup, 0)) + engine::Vec2(0, 60), 3);
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 2);

    // Builds the user data again, so the checks below see what was stored and not just what was in
    // memory.
    rebuildUserData();
    EXPECT_EQ(user()->getChargeCoinNum(), 25);
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 2);
}

TEST_F(ThanksCoinPopupTest, CollectingTheLastRowShowsTheThankYouPicture) {
    // Just one record, so a single tap empties the list.
    ThanksCoinPopup* popup = openThanks(",\n  \"thanks_ham_data\": \"5,1,1,25\\n\"");
    ASSERT_NE(popup, nullptr);
    driver().tap(worldPoint(cell(popup, 0)));
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 0);
    EXPECT_EQ(user()->getFreeCoinNum(), 1025);
    EXPECT_EQ(popup->getTableView()->getCellsInViewCount(), 0);
    EXPECT_FALSE(body(popup)->getChildByTag(kAllGetTag)->isVisible());
    EXPECT_TRUE(body(popup)->getChildByTag(kThankYouTag)->isVisible());
}

TEST_F(ThanksCoinPopupTest, CollectAllCreditsFreeAndGoldSeedsToTheirOwnCounters) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    engine::Node* allGet = body(popup)->getChildByTag(kAllGetTag);
    // The tagged node is the container; the button to tap is its first child.
    driver().tap(worldPoint(allGet->getChildren().front().get()));
    // Hamsters 5 and 12 bring free seeds, 25 + 8, and hamster 10 brings 5 gold ones.
    EXPECT_EQ(user()->getFreeCoinNum(), 1000 + 25 + 8);
    EXPECT_EQ(user()->getChargeCoinNum(), 20 + 5);
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 0);
    EXPECT_EQ(popup->getTableView()->getCellsInViewCount(), 0);
    EXPECT_FALSE(allGet->isVisible());
    EXPECT_TRUE(body(popup)->getChildByTag(kThankYouTag)->isVisible());
    rebuildUserData();
    EXPECT_EQ(user()->getFreeCoinNum(), 1033);
    EXPECT_EQ(user()->getChargeCoinNum(), 25);
    EXPECT_EQ(user()->getThanksHamsterDataCount(), 0);
}

TEST_F(ThanksCoinPopupTest, WithNothingPendingTheThankYouPictureShowsAtOnce) {
    ThanksCoinPopup* popup = openThanks("");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(body(popup)->getChildByTag(kThankYouTag)->isVisible());
    // No row is made for a missing record, and the picture is up without any tap.
    EXPECT_EQ(popup->getTableView()->getCellsInViewCount(), 0);
}

TEST_F(ThanksCoinPopupTest, TheTitlePlaysItsSixteenFramesOnceAndKeepsTheLast) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    engine::Node* title = body(popup)->getChildByTag(kTitleTag);
    EXPECT_EQ(fileOf(title), "orei_title_1.png");
    // The waits add up to about 0.15, 0.45, 0.55 and 0.65 s. At a tenth of a second per frame each
    // falls near the middle of a frame, here the second, so a small shift in timing doesn't change
    // the picture.
    driver().runSeconds(0.15);
    EXPECT_EQ(fileOf(title), "orei_title_1_b.png");
    driver().runSeconds(0.3);
    EXPECT_EQ(fileOf(title), "orei_title_5.png");
    driver().runSeconds(0.1);
    EXPECT_EQ(fileOf(title), "orei_title_5.png");  // the fifth and sixth frames are the same
    driver().runSeconds(0.1);
    EXPECT_EQ(fileOf(title), "orei_title_8.png");
    // By now about 1.85 s have passed, more than the 1.6 s that sixteen frames take.
    driver().runSeconds(1.2);
    EXPECT_EQ(fileOf(title), "orei_title_18.png");
    driver().runSeconds(1.0);
    EXPECT_EQ(fileOf(title), "orei_title_18.png");
    // A looping animation would still be running and could show the last picture by chance; none
    // may be left.
    EXPECT_EQ(title->getNumberOfRunningActions(), 0);
}

TEST_F(ThanksCoinPopupTest, BannersShowWhileItIsOpenAndTheCloseButtonRemovesIt) {
    // The settings must be in place before the cage and the popup open, as both show their adverts
    // while opening.
    useConfig(R"({"ad": {"is_show_main_icon": true, "is_show_header_banner": true,
                         "is_show_footer_banner": true}})");
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    AdManager* ads = AdManager::getInstance();
    EXPECT_EQ(ads->getHeaderBannerCount(), 1);
    EXPECT_EQ(ads->getFooterBannerCount(), 1);
    EXPECT_EQ(ads->getMainIconCount(), 0);  // the cage's icon, hidden

    // The close button sits at the window's top right corner.
    engine::Node* close = popup->getChildByTag(PopupConstants::kBackgroundTag)
                              ->getChildByTag(PopupConstants::kCloseMenuTag);
    ASSERT_NE(close, nullptr);
    // The close menu is a container as well, so the tap goes to its first child.
    driver().tap(worldPoint(close->getChildren().front().get()));
    driver().step();
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST), nullptr);
    // The popup has to be gone from the scene as well as from the manager's own record.
    EXPECT_EQ(settledScene()->getChildByTag(PopupConstants::kPopupTagBase + POPUP_THANKS_COIN_LIST),
              nullptr);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());
    EXPECT_EQ(ads->getHeaderBannerCount(), 0);
    EXPECT_EQ(ads->getFooterBannerCount(), 0);
    // Closing brings the cage's icon back, and the two banners leave with the popup.
    EXPECT_EQ(ads->getMainIconCount(), 1);
}

TEST_F(ThanksCoinPopupTest, ASecondRequestWhileItIsOpenChangesNothing) {
    ThanksCoinPopup* popup = openThanks();
    ASSERT_NE(popup, nullptr);
    PopupManager::getInstance()->showThanksCoinPopup();
    driver().step();
    // The same object must still be registered, which rules out a replacement.
    EXPECT_EQ(PopupManager::getInstance()->getPopup(POPUP_THANKS_COIN_LIST), popup);
    int shown = 0;
    for (const auto& child : settledScene()->getChildren()) {
        // Counts the popups directly below the scene, where they are attached, so a second one
        // unknown to the manager would be noticed.
        shown += dynamic_cast<ThanksCoinPopup*>(child.get()) ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

}  // namespace

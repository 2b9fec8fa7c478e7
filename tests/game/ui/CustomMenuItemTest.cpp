/*
 * Drives one CustomMenu button through presses, releases and drags in an empty scene and checks
 * the feedback and the callback of its item. A button made with a null colour argument shrinks to
 * nine tenths while held, and one given a colour lays a tinted child over itself. Touch tests go
 * through the driver at the button's position and then run frames, since the scale is animated.
 * The others call the item's methods directly to control how far an animation gets.
 */
#include <gtest/gtest.h>

#include "game/ui/CustomMenu.h"
#include "game/ui/CustomMenuItem.h"
#include "game/ui/UiConstants.h"
#include "support/ShellFixture.h"

namespace {

class CustomMenuItemTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        scene_ = runEmptyScene();
    }
    CustomMenu* add(engine::RefPtr<CustomMenu> menu) {
        // Touches in the tests aim at this same point, so changing it means changing them too. The
        // scene receives the inner menu node, while menus_ holds the wrapper so that the returned
        // raw pointer stays valid during the test.
        menu->setPosition(200, 300);
        scene_->addChild(menu->getMenu());
        menus_.push_back(menu);
        return menu.get();
    }

    engine::Scene* scene_ = nullptr;
    std::vector<engine::RefPtr<CustomMenu>> menus_;
};

TEST_F(CustomMenuItemTest, PressShrinksAndReleaseRunsTheCallback) {
    int clicks = 0;
    CustomMenu* button =
        add(CustomMenu::create("ja/res/Popup/btn_ok.png", [&](engine::Ref* sender) {
            ++clicks;
            EXPECT_EQ(static_cast<engine::Node*>(sender)->getTag(), 42);
        }));
    button->setIndexTag(42);
    driver().touchBegan(engine::Vec2(200, 300));
    driver().runFrames(5);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 0.9f);
    driver().touchEnded(engine::Vec2(200, 300));
    driver().runFrames(5);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 1.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomMenuItemTest, ASecondQuickPressKeepsTheFirstBaseScale) {
    CustomMenu* button = add(CustomMenu::create("ja/res/Popup/btn_ok.png", nullptr));
    CustomMenuItem* item = button->getItem();
    item->setScale(2.0f);
    item->selected();
    driver().step();  // part way down
    item->unselected();
    driver().step();  // part way back up
    ASSERT_LT(item->getScale(), 2.0f);
    // This press starts while the scale is still below 2.0. Taking that passing value as the new
    // base would leave the button smaller after each quick tap. With the base kept at 2.0 it
    // settles at 2.0 * 0.9 = 1.8.
    item->selected();
    EXPECT_FLOAT_EQ(item->getBaseScale(), 2.0f);
    driver().runFrames(10);
    EXPECT_FLOAT_EQ(item->getScale(), 1.8f);
    item->unselected();
    driver().runFrames(10);
    EXPECT_FLOAT_EQ(item->getScale(), 2.0f);
}

TEST_F(CustomMenuItemTest, OverlayModeLaysItsColourOverWhilePressed) {
    CustomMenu* button =
        add(CustomMenu::create("ja/res/Popup/btn_ok.png", nullptr, engine::Color4B(0, 0, 0, 100)));
    CustomMenuItem* item = button->getItem();
    item->selected();
    engine::Node* overlay = item->getChildByTag(UiConstants::kPressOverlayTag);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getContentSize(), item->getContentSize());
    item->selected();  // a second press replaces the overlay
    int overlays = 0;
    for (const auto& child : item->getChildren()) {
        // Counting is needed because a lookup by tag returns one child and would hide a leftover
        // overlay.
        overlays += child->getTag() == UiConstants::kPressOverlayTag ? 1 : 0;
    }
    EXPECT_EQ(overlays, 1);
    item->unselected();
    EXPECT_EQ(item->getChildByTag(UiConstants::kPressOverlayTag), nullptr);
    EXPECT_FLOAT_EQ(item->getScale(), 1.0f);
}

TEST_F(CustomMenuItemTest, DisabledItemsGiveNoFeedbackAndNoCallback) {
    int clicks = 0;
    CustomMenu* button =
        add(CustomMenu::create("ja/res/Popup/btn_ok.png", [&](engine::Ref*) { ++clicks; }));
    button->getItem()->setEnabled(false);
    // Calling the item directly bypasses touch handling, so the item itself has to respect its
    // disabled state.
    button->getItem()->selected();
    button->getItem()->activate();
    driver().runFrames(5);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 1.0f);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CustomMenuItemTest, DraggingOffTheButtonCancelsTheClick) {
    int clicks = 0;
    CustomMenu* button =
        add(CustomMenu::create("ja/res/Popup/btn_ok.png", [&](engine::Ref*) { ++clicks; }));
    driver().drag(engine::Vec2(200, 300), engine::Vec2(500, 900), 4);
    driver().runFrames(5);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(button->getItem()->getScale(), 1.0f);
}

}  // namespace

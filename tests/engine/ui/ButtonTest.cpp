/*
 * Taps, drags and draws a button to check which touches it takes, which events it sends and which
 * picture it shows. The tests share one red button in the middle of the scene; the driver feeds
 * touches in scene coordinates, listeners count or record what arrives, and drawn frames are
 * sampled for colour and width. A table of cases covers when a touch goes on to whatever lies
 * behind the button. The last test puts a button inside a clipping container instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

namespace enginetest {
namespace {

using engine::Vec2;
using engine::ui::Button;
using engine::ui::Widget;

class ButtonTest : public UiFixture {
protected:
    // A 100 x 60 red button centred at (320, 500).
    engine::RefPtr<Button> addButton(const std::string& disabledPicture = "") {
        // With its centre at (320, 500) the picture covers x 270 to 370 and y 470 to 530. The
        // touch points in the tests are chosen against these limits.
        const std::string red = solid("red.png", 100, 60, kRed);
        auto button = Button::create(red, "", disabledPicture);
        button->setPosition(320, 500);
        scene()->addChild(button);
        return button;
    }
};

// One tap and its outcome. Whether the button is clicked and whether the touch goes on are
// separate answers, because a button that does not swallow gives yes to both.
struct SwallowCase {
    const char* name;
    bool swallow;
    bool enabled;
    Vec2 tapAt;
    bool clicked;
    bool reachesBehind;
};

class ButtonSwallowTest : public ButtonTest, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(ButtonSwallowTest, TakesWhatLandsOnItAndLetsTheRestThrough) {
    const SwallowCase& c = GetParam();
    // The counter sits on the scene and stands for whatever is behind the button. It counts the
    // touches that the button lets through.
    TouchCounter behind(scene());
    auto button = addButton();
    button->setSwallowTouches(c.swallow);
    button->setEnabled(c.enabled);
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });

    driver().tap(c.tapAt);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(behind.began(), c.reachesBehind ? 1 : 0);
}

// (369, 529) is one unit inside the upper right corner at (370, 530), and x 380 is ten units
// outside. The last case has swallowing switched on, yet the touch passes: a disabled button
// neither clicks nor holds touches back.
const SwallowCase kSwallowCases[] = {
    {"OnTheButton", true, true, Vec2(320, 500), true, false},
    {"OnItsEdge", true, true, Vec2(369, 529), true, false},
    {"BesideTheButton", true, true, Vec2(380, 500), false, true},
    {"NotSwallowing", false, true, Vec2(320, 500), true, true},
    {"Disabled", true, false, Vec2(320, 500), false, true},
};
// The case name becomes part of the test name, for which googletest wants plain letters and digits
// without spaces.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonSwallowTest, ::testing::ValuesIn(kSwallowCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With no disabled picture given, the button draws its normal one without colour. Enabling it
// again must bring the red back.
TEST_F(ButtonTest, DisabledWithoutItsOwnPictureItIsDrawnGrey) {
    auto button = addButton();
    EXPECT_TRUE(near(at(drawFrame(), 320, 500), kRed));

    button->setEnabled(false);
    const engine::Color4B grey = at(drawFrame(), 320, 500);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // Red counts for 0.299 in the usual luminance weights, and 0.299 * 255 is about 76.
    EXPECT_NEAR(grey.r, 76, 2);  // the luminance of pure red

    button->setEnabled(true);
    EXPECT_TRUE(near(at(drawFrame(), 320, 500), kRed));
}

TEST_F(ButtonTest, DisabledWithADisabledPictureShowsThatPicture) {
    auto button = addButton(solid("blue.png", 100, 60, kBlue));
    button->setEnabled(false);
    EXPECT_TRUE(near(at(drawFrame(), 320, 500), kBlue));
    EXPECT_EQ(button->getShownFace(), Button::Face::DISABLED);
}

// setBright changes the look alone, unlike setEnabled(false), which greys the button and also
// stops its clicks.
TEST_F(ButtonTest, NotBrightIsGreyButStillTakesTouches) {
    auto button = addButton();
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });
    button->setBright(false);
    const engine::Color4B grey = at(drawFrame(), 320, 500);
    EXPECT_EQ(grey.r, grey.b);
    driver().tap(Vec2(320, 500));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReportsEachStageWithWhereTheTouchBeganAndEnded) {
    auto button = addButton();
    std::vector<Widget::TouchEventType> events;
    button->addTouchEventListener(
        [&](engine::Ref*, Widget::TouchEventType type) { events.push_back(type); });
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });

    // Both ends lie within the button, so the gesture still counts as a click. The two steps of
    // the drag give the two MOVED events.
    driver().drag(Vec2(300, 490), Vec2(340, 510), 2);
    EXPECT_EQ(events, (std::vector<Widget::TouchEventType>{
                          Widget::TouchEventType::BEGAN, Widget::TouchEventType::MOVED,
                          Widget::TouchEventType::MOVED, Widget::TouchEventType::ENDED}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->getTouchBeganPosition(), Vec2(300, 490));
    EXPECT_EQ(button->getTouchEndPosition(), Vec2(340, 510));
}

// The drag ends at y 650, well above the upper edge at 530. The touch must then end in CANCELED,
// with no click and without leaving the button highlighted.
TEST_F(ButtonTest, LeavingTheButtonBeforeLettingGoCancelsTheClick) {
    auto button = addButton();
    std::vector<Widget::TouchEventType> events;
    button->addTouchEventListener(
        [&](engine::Ref*, Widget::TouchEventType type) { events.push_back(type); });
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });

    driver().drag(Vec2(320, 500), Vec2(320, 650), 3);
    EXPECT_EQ(clicks, 0);
    // Needed before back(), which has no meaning on an empty vector.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(ButtonTest, PressedActionDrawsItLargerOnlyWhilePressed) {
    auto button = addButton();
    button->setPressedActionEnabled(true);
    const float normalWidth = notBlack(drawFrame()).box.size.width;

    // The touch is held over the next drawing, so the frame shows the pressed state. The button
    // has no pressed picture, yet it reports the PRESSED face.
    driver().touchBegan(Vec2(320, 500));
    EXPECT_EQ(button->getShownFace(), Button::Face::PRESSED);
    const float pressedWidth = notBlack(drawFrame()).box.size.width;
    driver().touchEnded(Vec2(320, 500));
    const float releasedWidth = notBlack(drawFrame()).box.size.width;

    EXPECT_EQ(normalWidth, 100);
    // A tenth wider than normal. The size has to return to 100 on release and not build up from
    // press to press.
    EXPECT_EQ(pressedWidth, 110);
    EXPECT_EQ(releasedWidth, 100);
}

TEST_F(ButtonTest, AClickMayRemoveTheButtonItself) {
    auto button = addButton();
    // The listener works from the sender and captures nothing, because the local pointer is
    // cleared before the tap. The button must survive being taken out of the scene inside its own
    // click.
    button->addClickEventListener(
        [](engine::Ref* sender) { static_cast<Button*>(sender)->removeFromParent(); });
    button = nullptr;  // the scene holds it alone
    driver().tap(Vec2(320, 500));
    // One more frame runs after the removal, so a leftover use of the button would have its chance
    // to show.
    driver().step();
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

TEST_F(ButtonTest, ATouchOutsideAClippingContainerDoesNotReachTheButtonInIt) {
    auto clip = engine::ui::Layout::create();
    clip->setContentSize(engine::Size(100, 100));
    clip->setPosition(300, 400);
    clip->setClippingEnabled(true);
    scene()->addChild(clip);
    auto button = Button::create(solid("red.png", 100, 60, kRed));
    // In the scene the container covers x 300 to 400 and y 400 to 500. The button's centre lands
    // at (350, 500), so it covers y 470 to 530 and the part above 500 is cut off.
    button->setPosition(50, 100);  // its upper half sticks out above the container
    clip->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](engine::Ref*) { ++clicks; });

    driver().tap(Vec2(350, 520));  // on the button, outside the container
    EXPECT_EQ(clicks, 0);
    driver().tap(Vec2(350, 480));  // on the button, inside
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(near(at(drawFrame(), 350, 480), kRed));
    // Drawing and touch must agree: the point that took no tap also shows no red.
    EXPECT_EQ(at(drawFrame(), 350, 520), kBlack);
}

}  // namespace
}  // namespace enginetest

/*
 * Builds one panel holding a title, buttons, a check box, a loading bar, a list and an edit box,
 * draws a frame, and saves it as widgets.png. It then reads the same frame back and checks a few
 * areas by colour and position. Children are placed relative to the panel at (40, 120), so that
 * offset is part of every screen coordinate expected at the end. Moving or resizing a widget means
 * working those numbers out again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace enginetest {
namespace {

using engine::Color3B;
using engine::Color4B;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;
namespace ui = engine::ui;

const Color4B kPanel(250, 240, 220, 255);
// The bar and the rows are found in the frame by colour, so kBar and kRow must differ from
// everything else drawn in the scene.
const Color4B kBar(255, 120, 160, 255);
const Color4B kRow(120, 200, 120, 255);

// A small screen of widgets, saved for a person to look at; the checks are what the eye
// would check first.
TEST_F(UiFixture, ASmallSceneOfWidgetsDrawsAsLaidOut) {
    auto panel = ui::Layout::create();
    panel->setContentSize(Size(560, 900));
    panel->setPosition(40, 120);
    panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(kPanel));
    scene()->addChild(panel);

    auto title = ui::Text::create("ハムスターのおみせ", "", 36);
    title->setTextColor(Color4B(90, 50, 20, 255));
    title->setPosition(280, 850);
    panel->addChild(title);

    auto buy = ui::Button::create(solid("button.png", 160, 60, Color4B(60, 140, 230, 255)));
    buy->setTitleText("かう");
    buy->setTitleFontSize(28);
    buy->setPosition(140, 760);
    panel->addChild(buy);
    auto off = ui::Button::create(solid("button2.png", 160, 60, Color4B(230, 120, 40, 255)));
    off->setTitleText("うりきれ");
    off->setTitleFontSize(28);
    off->setPosition(420, 760);
    off->setEnabled(false);
    panel->addChild(off);

    auto check = ui::CheckBox::create(
        solid("box.png", 40, 40, kWhite), picture("cross.png", 40, 40, [](int x, int row) {
            // The two tests mark the two diagonals of the 40 x 40 picture, each 7 pixels wide in a
            // row. At x = 20, row = 20 the difference is 0 and the pixel is red; at x = 0, row =
            // 10 the values are 10 and 29, so it stays transparent.
            const bool onDiagonal = std::abs(x - row) < 4 || std::abs(x + row - 39) < 4;
            return onDiagonal ? kRed : Color4B(0, 0, 0, 0);
        }));
    check->setSelected(true);
    check->setPosition(60, 670);
    panel->addChild(check);
    auto label = ui::Text::create("けす", "", 26);
    label->setTextColor(Color4B(0, 0, 0, 255));
    // Anchored at its left middle, the text starts at x = 95 whatever its width, clear of the box
    // that ends at 80.
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setPosition(95, 670);
    panel->addChild(label);

    auto bar = ui::LoadingBar::create(solid("bar.png", 300, 24, kBar), 60);
    // The bar is placed by its centre: on screen its left edge is 40 + 380 - 150 = 270 and its
    // lower edge 120 + 670 - 12 = 778. At 60 percent, 180 of its 300 units are filled.
    bar->setPosition(380, 670);
    panel->addChild(bar);

    auto list = ui::ListView::create();
    list->setContentSize(Size(480, 300));
    list->setPosition(40, 300);
    list->setItemsMargin(10);
    list->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
    list->setBackGroundColor(Color3B(200, 190, 170));
    const std::string rowPicture = solid("row.png", 40, 40, kRow);
    // Six rows of 80 with five gaps of 10 need 530 units, more than the list's 300. Three rows
    // with their gaps take 270, which leaves 30 for part of the fourth.
    for (int i = 0; i < 6; ++i) {
        auto row = ui::ImageView::create(rowPicture);
        row->setScale9Enabled(true);
        // The row must not take its size from the 40 x 40 picture, or the 460 x 80 set next would
        // not hold.
        row->ignoreContentAdaptWithSize(false);
        row->setContentSize(Size(460, 80));
        auto name = ui::Text::create("ハム " + std::to_string(i + 1), "", 28);
        name->setTextColor(Color4B(20, 60, 20, 255));
        name->setPosition(230, 40);
        row->addChild(name);
        list->pushBackCustomItem(row);
    }
    panel->addChild(list);

    auto edit = ui::EditBox::create(Size(400, 60), solid("form.png", 30, 30, kWhite));
    edit->setPlaceHolder("なまえをいれてね");
    edit->setFontColor(Color3B::BLACK);
    edit->setPosition(280, 200);
    panel->addChild(edit);

    // A frame has to be drawn before there is anything to save or read back.
    driver().step();
    // The folder may not exist yet on a fresh build; an existing one is no error.
    std::filesystem::create_directories(HAMCAGE_SCREENSHOT_DIR);
    ASSERT_TRUE(driver().saveScreenshot(std::string(HAMCAGE_SCREENSHOT_DIR) + "/widgets.png"));
    const engine::PixelBuffer frame = renderer_->readFrame();

    // The bar shows 60 % of its 300 units from the left.
    EXPECT_EQ(coverageOf(frame, kBar).box, engine::Rect(270, 778, 180, 24));
    // The list (480 x 300 from (80, 420)) is cut at its edges: of the six rows, three and a
    // part show, centred across it.
    EXPECT_EQ(coverageOf(frame, kRow).box, engine::Rect(90, 420, 460, 300));
    // The disabled button is grey, the other keeps its colour.
    const Color4B grey = at(frame, 400, 900);
    // Equal channels mean grey. The sampled point (400, 900) lies near the upper left corner of
    // the disabled button, which spans 380 to 540 by 850 to 910, away from its centred title.
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_TRUE(near(at(frame, 120, 870), Color4B(60, 140, 230, 255)));
}

}  // namespace
}  // namespace enginetest

#include <gtest/gtest.h>

#include <string>

#include "engine/render/PixelBuffer.h"
#include "engine/scene/Director.h"
#include "engine/ui/TableView.h"
#include "game/data/DataTable.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutScene.h"
#include "support/BuiltAssets.h"
#include "support/LayoutFixture.h"

namespace {

using namespace LayoutConstants;

// The editor with the built game's data and pictures, drawn headless and saved for a person to
// look at: the menu down, then item first with a large toy picked, then position first on an
// empty small position.
class LayoutScreenshotTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        assets_ = std::make_unique<BuiltAssets>("ja");
        DataTable::getInstance()->load();
        // Page 0 of the built cage: a bowl of sunflower seeds, the big wheel over the two
        // small places at the front left, a ball, and both swings the player may own (so the
        // swing is stamped); more toys in stock.
        importSave(
            "{\n"
            "  \"tutorial_state\": 13,\n"
            "  \"extention_pages\": 1,\n"
            "  \"normal_coin\": 1200,\n"
            "  \"gold_coin\": 8,\n"
            "  \"food_item_no_0\": 21,\n"
            "  \"food_status_0\": 2400,\n"
            "  \"last_get_time\": \"" +
            std::to_string(START_TIME) +
            "\",\n"
            "  \"object_mapping_data\": \"1,0,0,0\\n2,0,0,0\\n3,13,0,0\\n4,2,0,0\\n5,21,0,0\\n"
            "6,9,0,0\\n7,9,0,0\\n8,0,0,0\\n9,0,0,0\\n10,0,0,0\\n11,0,0,0\\n12,0,0,0\\n"
            "13,0,0,0\\n14,0,0,0\\n15,0,0,0\\n16,0,0,0\\n\",\n"
            "  \"possessing_item_data\": "
            "\"1,2\\n2,1\\n6,1\\n8,3\\n9,2\\n13,1\\n14,1\\n21,3\\n22,1\\n\"\n"
            "}\n");
        ASSERT_TRUE(startDrawing());
    }

    void TearDown() override {
        assets_.reset();
        LayoutFixture::TearDown();
    }

    std::string shoot(const std::string& name) {
        driver().step();
        const std::string path = screenshotPath(name);
        EXPECT_TRUE(driver().saveScreenshot(path)) << path;
        return path;
    }

    std::unique_ptr<BuiltAssets> assets_;
};

TEST_F(LayoutScreenshotTest, TheEditorInBothModes) {
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    shoot("layout_menu_down.png");

    // Item first: the toy tab up, the log house (large) picked; the markers of small places
    // inside large ones give way to the large marker.
    tapTab(kToyTabTag);
    // The large toys are in the lower rows.
    itemTable()->jumpToPercentVertical(60.0f);
    driver().step();
    pickItem(14);
    settle();
    ASSERT_EQ(LayoutScene::select_item_no, 14);
    shoot("layout_item_first.png");

    // Position first: nothing picked, the empty small place at the wheel's left tapped; the
    // toy tab opens on its own and only that place keeps its marker.
    pickItem(14);
    layout->onMenuBtnClose(nullptr);
    settle();
    tapMarker(1);
    settle();
    ASSERT_EQ(layout->getMode(), LayoutScene::MODE_POSITION_FIRST);
    shoot("layout_position_first.png");

    // The gnawing stick picked goes there; the wheel over it is cleared, the menu closes.
    itemTable()->jumpToTop();
    driver().step();
    pickItem(1);
    settle();
    ASSERT_EQ(layout->getMode(), LayoutScene::MODE_ITEM_FIRST);
    shoot("layout_position_first_placed.png");

    // A toy never bought: the question, then the buy confirmation over the editor.
    tapTab(kToyTabTag);
    pickItem(3);
    driver().step();
    ASSERT_TRUE(pressButton(POPUP_LAYOUT_CHACK_BUY, true));
    settle();
    ASSERT_NE(buyConfirmPopup(), nullptr);
    shoot("layout_buy_confirm.png");
}

}  // namespace

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/scene/layout/LayoutScene.h"
#include "support/LayoutFixture.h"

namespace {

class LayoutNodeTreeTest : public LayoutFixture {};

// The tags other screens, the header and the tutorial find the editor's nodes by.
TEST_F(LayoutNodeTreeTest, EveryNodeHasItsFixedParentZAndTag) {
    importEditor(0, "1,21,0,0\n2,1,0,0", "1,1\n21,1");
    LayoutScene* layout = openEditor();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getTag(), 1000003);
    EXPECT_EQ(layout->getLocalZOrder(), 0);

    struct Expected {
        std::vector<int> path;  // tags from the editor down
        int z;
        const char* picture;  // "" for nodes that show no picture of their own
    };
    const Expected nodes[] = {
        {{10000000}, 1000000, "Common/banner.png"},
        {{1000}, 0, ""},
        {{1000, 1001}, 0, "Background/bk1.png"},
        {{1000, 1004}, 3, "Background/cage1.png"},
        {{1000, 1004, 7002}, 2400, "Object/wheel_1.png"},
        {{1000, 1004, 7001}, 1400, "Object/seeds_5.png"},  // an empty bowl: no food left
        {{1000, 1004, 9002}, 180000, ""},
        {{1000, 1004, 3002}, 80002, "Layout/object_pos_1.png"},
        {{2000}, 100000, ""},
        {{2000, 2003}, 100001, ""},
        {{2000, 2003, 2014}, 100001, ""},
        {{2000, 2003, 2014, 2034}, 100008, "Shop/shop_top.png"},
        {{2000, 2003, 2014, 2012}, 100008, "Layout/layout_menu_bg.png"},
        {{2000, 2003, 2014, 2004}, 100002, ""},
        {{2000, 2003, 2014, 2005}, 100003, ""},
        {{2000, 2003, 2014, 2013}, 100001, ""},
        {{2000, 2003, 2014, 2016}, 100007, "Shop/shop_ham_food.png"},
        {{2000, 2003, 2014, 2017}, 100007, "Shop/shop_ham_toy.png"},
        {{2000, 2003, 2014, 2015}, 100009, ""},
        {{2000, 2003, 2019}, 100001, "Layout/layout_select_bg.png"},
    };
    for (const Expected& e : nodes) {
        engine::Node* node = layout;
        std::string where;
        for (int tag : e.path) {
            where += "/" + std::to_string(tag);
            node = node ? node->getChildByTag(tag) : nullptr;
        }
        ASSERT_NE(node, nullptr) << where;
        EXPECT_EQ(node->getLocalZOrder(), e.z) << where;
        if (*e.picture) {
            EXPECT_EQ(pictureOf(node), e.picture) << where;
        }
    }
    // Only the day background is there by day.
    EXPECT_EQ(layout->getCageLayer()->getChildByTag(1002), nullptr);
    // The cage stands on the banner; the button layer too.
    EXPECT_FLOAT_EQ(layout->getCageLayer()->getPositionY(), 100.0f);
    EXPECT_FLOAT_EQ(layout->getButtonLayer()->getPositionY(), 100.0f);
    EXPECT_FLOAT_EQ(layout->getMenuLayer()->getContentSize().height, 1136.0f - 100.0f);
    // The item table is the menu background's width and M - 16 high, below the strip.
    engine::Node* table = layout->getUnderMenu()->getChildByTag(2015);
    EXPECT_FLOAT_EQ(table->getContentSize().width, 640.0f);
    EXPECT_FLOAT_EQ(table->getContentSize().height, 330.0f - 16.0f);
    EXPECT_FLOAT_EQ(table->getPositionY(), -330.0f);
    // The picked-item panel in the top right corner of the button layer, 10 points in.
    engine::Node* panel = layout->getButtonLayer()->getChildByTag(2019);
    EXPECT_FLOAT_EQ(panel->getBoundingBox().getMaxX(), 630.0f);
    EXPECT_FLOAT_EQ(panel->getBoundingBox().getMaxY(), 1036.0f - 10.0f);
}

}  // namespace

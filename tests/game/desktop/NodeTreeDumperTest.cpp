/*
 * Builds a small scene by hand, dumps it to JSON text and parses that text back, so the checks
 * depend on the keys and values and not on the layout. The scene mixes a plain node, a coloured
 * layer, a tiled sprite, an image and a text, and the checks reach each of them through nested
 * "children" arrays. Every reference taken on the way points into the parsed document, which must
 * stay alive until the end of the test.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "desktop/NodeTreeDumper.h"
#include "engine/scene/LayerColor.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/ui/MoveTiledSprite.h"
#include "support/ShellFixture.h"

namespace {

class NodeTreeDumperTest : public ShellFixture {};

TEST_F(NodeTreeDumperTest, EveryNodeHasItsFieldsAndItsWorldBox) {
    engine::Scene* scene = runEmptyScene();
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    parent->setPosition(100, 200);
    // The scale makes the world box of the child differ from its own position and size, so the two
    // cannot be confused.
    parent->setScale(2.0f);
    engine::RefPtr<engine::LayerColor> box =
        engine::LayerColor::create(engine::Color4B(10, 20, 30, 128), 50, 40);
    box->setPosition(5, 6);
    box->setName("box");
    box->setVisible(false);
    parent->addChild(box, 3, 77);
    scene->addChild(parent, -2, 5);
    scene->addChild(MoveTiledSprite::createWithSprite("ja/res/Library/zukan_bg.png", 0, 0));
    engine::RefPtr<engine::ui::ImageView> image =
        engine::ui::ImageView::create("ja/res/Menu/btn_plus.png");
    image->addChild(engine::ui::Text::create("seeds", "", 20));
    scene->addChild(image);

    rapidjson::Document dump;
    // Stops here on malformed text, because looking up a member requires a parsed object.
    ASSERT_FALSE(dump.Parse(NodeTreeDumper::dump(scene).c_str()).HasParseError());
    const rapidjson::Value& children = dump["children"];
    ASSERT_EQ(children.Size(), 3u);
    const rapidjson::Value& node = children[0];
    EXPECT_STREQ(node["type"].GetString(), "Node");
    EXPECT_EQ(node["tag"].GetInt(), 5);
    EXPECT_EQ(node["z"].GetInt(), -2);
    const rapidjson::Value& layer = node["children"][0];
    EXPECT_STREQ(layer["type"].GetString(), "LayerColor");
    EXPECT_STREQ(layer["name"].GetString(), "box");
    EXPECT_EQ(layer["tag"].GetInt(), 77);
    EXPECT_EQ(layer["pos"][0].GetDouble(), 5.0);
    EXPECT_FALSE(layer["visible"].GetBool());
    // 128 is the alpha given in Color4B(10, 20, 30, 128).
    EXPECT_EQ(layer["opacity"].GetInt(), 128);
    // (5, 6) in a parent at (100, 200) scaled by 2: 50 x 40 becomes 100 x 80 at (110, 212).
    const rapidjson::Value& world = layer["world"];
    // Small whole numbers and a scale of 2 are exact in floating point, so plain equality holds.
    EXPECT_EQ(world[0].GetDouble(), 110.0);
    EXPECT_EQ(world[1].GetDouble(), 212.0);
    EXPECT_EQ(world[2].GetDouble(), 100.0);
    EXPECT_EQ(world[3].GetDouble(), 80.0);
    EXPECT_FALSE(layer.HasMember("image"));
    EXPECT_FALSE(layer.HasMember("text"));

    const rapidjson::Value& tiles = children[1];
    EXPECT_STREQ(tiles["type"].GetString(), "MoveTiledSprite");
    EXPECT_STREQ(tiles["image"].GetString(), "ja/res/Library/zukan_bg.png");
    EXPECT_STREQ(tiles["children"][0]["type"].GetString(), "Sprite");
    EXPECT_STREQ(tiles["children"][0]["image"].GetString(), "ja/res/Library/zukan_bg.png");

    const rapidjson::Value& widget = children[2];
    EXPECT_STREQ(widget["type"].GetString(), "ui::ImageView");
    EXPECT_STREQ(widget["image"].GetString(), "ja/res/Menu/btn_plus.png");
    EXPECT_STREQ(widget["children"][0]["type"].GetString(), "ui::Text");
    EXPECT_STREQ(widget["children"][0]["text"].GetString(), "seeds");
}

}  // namespace

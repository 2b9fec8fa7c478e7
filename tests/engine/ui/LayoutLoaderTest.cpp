/*
 * Loads JSON layouts into trees of nodes and checks their kinds, their properties, copies made of
 * them and what happens with bad files. The fixture writes one cell layout with the node types
 * under test and the pictures it names; most tests load it under its .csb name and reach the nodes
 * through NodeLookup. Cloning is checked by walking both trees in the same order, then by drawing
 * them one after the other. A table of broken files and a layout with an unknown node type cover
 * the errors: a fault at the top gives null, a fault further down drops just that branch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace enginetest {
namespace {

using engine::Node;
using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::ui::LayoutLoader;
using engine::ui::NodeLookup;
namespace ui = engine::ui;

// A cell layout with a node of every kind, each named.
const char* const kCell = R"({
  "format": "hamcage-layout", "version": 1,
  "node": { "type": "node", "name": "file", "children": [
    { "type": "layout", "name": "root", "size": [400, 300], "backgroundColor": [0, 0, 80],
      "children": [
      { "type": "image", "name": "img_base", "image": "bg.png", "position": [200, 150],
        "size": [380, 280], "scale9": true, "capInsets": [4, 4, 2, 2] },
      { "type": "sprite", "name": "img_ham", "image": "icon.png", "position": [60, 240], "z": 2 },
      { "type": "text", "name": "txt_name", "text": "ハム太郎", "fontSize": 24,
        "textColor": [0, 0, 0], "position": [200, 260], "tag": 7 },
      { "type": "button", "name": "btn_buy", "normal": "btn.png", "pressed": "btn.png",
        "position": [320, 40], "pressedAction": true, "title": "買う",
        "swallowTouches": false },
      { "type": "checkbox", "name": "chk_delete", "background": "bg.png", "cross": "cross.png",
        "position": [30, 30], "size": [40, 40], "selected": true },
      { "type": "loadingbar", "name": "lb_natuki", "image": "bar.png", "percent": 40,
        "position": [200, 100] },
      { "type": "node", "name": "holder", "position": [10, 10], "children": [
        { "type": "sprite", "name": "deep", "image": "icon.png" } ] },
      { "type": "scrollview", "name": "scrollview", "size": [100, 80], "position": [280, 150],
        "innerSize": [100, 200], "children": [
        { "type": "layout", "name": "content", "size": [100, 200], "children": [
          { "type": "image", "name": "inner_img", "image": "icon.png", "position": [50, 150] }
        ] } ] },
      { "type": "listview", "name": "listview", "size": [100, 80], "position": [10, 150],
        "itemsMargin": 4, "children": [
        { "type": "layout", "name": "row_a", "size": [100, 30] },
        { "type": "layout", "name": "row_b", "size": [100, 30] } ] }
    ] } ] }
})";

// Pairs a name in the cell layout with a test of the node's class. The test is a function so that
// some entries can ask for an exact class and others accept derived ones.
struct NamedNode {
    const char* name;
    std::function<bool(Node*)> isRightKind;
};

template <typename T>
std::function<bool(Node*)> kind() {
    // A dynamic_cast also accepts classes derived from T. It is enough for the widgets, but for
    // Node it would accept anything.
    return [](Node* node) { return dynamic_cast<T*>(node) != nullptr; };
}

// "file" and "holder" are of type "node" in the layout and must be plain nodes, so they compare
// typeid, which a derived class does not pass.
const NamedNode kNamed[] = {
    {"file", [](Node* node) { return typeid(*node) == typeid(Node); }},
    {"root", kind<ui::Layout>()},
    {"img_base", kind<ui::ImageView>()},
    {"img_ham", kind<engine::Sprite>()},
    {"txt_name", kind<ui::Text>()},
    {"btn_buy", kind<ui::Button>()},
    {"chk_delete", kind<ui::CheckBox>()},
    {"lb_natuki", kind<ui::LoadingBar>()},
    {"holder", [](Node* node) { return typeid(*node) == typeid(Node); }},
    {"deep", kind<engine::Sprite>()},
    {"scrollview", kind<ui::ScrollView>()},
    {"content", kind<ui::Layout>()},
    {"inner_img", kind<ui::ImageView>()},
    {"listview", kind<ui::ListView>()},
    {"row_a", kind<ui::Layout>()},
    {"row_b", kind<ui::Layout>()},
};

// Every node of a tree, the inner containers of scroll views included.
void collect(Node* node, std::vector<Node*>& out) {
    // A node goes in before its children, and an inner container right after its scroll view. Two
    // trees of the same shape therefore give lists in which equal indexes belong together, which
    // the clone test needs.
    out.push_back(node);
    if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
        // A scroll view's inner container is fetched through its own getter, so that a clone
        // sharing it with the original would be noticed.
        out.push_back(view->getInnerContainer());
    }
    for (const RefPtr<Node>& child : node->getChildren()) {
        collect(child.get(), out);
    }
}

class LayoutLoaderTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The pictures differ in colour so that parts can be told apart in a drawn frame: the
        // button is red and the loading bar blue.
        solid("bg.png", 10, 10, kWhite);
        solid("icon.png", 20, 20, kGreen);
        solid("btn.png", 80, 40, kRed);
        solid("cross.png", 10, 10, kBlack);
        solid("bar.png", 200, 10, kBlue);
        // Written as .json although loadCell asks for .csb; the loader turns one name into the
        // other.
        ASSERT_TRUE(writeText(dir_.file("ItemCell.json"), kCell));
    }

    RefPtr<Node> loadCell() {
        RefPtr<Node> file = LayoutLoader::createNode("ItemCell.csb");
        EXPECT_TRUE(file);
        return file;
    }
};

TEST_F(LayoutLoaderTest, FindsEveryNamedNodeWithItsKind) {
    RefPtr<Node> file = loadCell();
    ASSERT_TRUE(file);
    for (const NamedNode& named : kNamed) {
        Node* node = NodeLookup::seekNodeByName(file, named.name);
        // Stops the test here, as the kind check below looks into the node.
        ASSERT_NE(node, nullptr) << named.name;
        EXPECT_TRUE(named.isRightKind(node)) << named.name;
    }
    // The cell has nothing to complain about, so a log line means a type or property was not
    // understood. The text after << is worked out on failure alone, when front() has a line to
    // give.
    EXPECT_TRUE(logLines().empty()) << logLines().front();
}

TEST_F(LayoutLoaderTest, NodesTakeTheirProperties) {
    RefPtr<Node> file = loadCell();
    ASSERT_TRUE(file);
    auto* text = NodeLookup::seekByName<ui::Text>(file, "txt_name");
    EXPECT_EQ(text->getString(), "ハム太郎");
    EXPECT_EQ(text->getTag(), 7);
    EXPECT_EQ(text->getPosition(), Vec2(200, 260));
    // The layout gives three colour numbers, and the alpha is filled in as 255.
    EXPECT_EQ(text->getTextColor(), engine::Color4B(0, 0, 0, 255));
    auto* image = NodeLookup::seekByName<ui::ImageView>(file, "img_base");
    // The size written in the layout wins over the picture, which is 10 x 10.
    EXPECT_EQ(image->getContentSize(), Size(380, 280));
    EXPECT_TRUE(image->isScale9Enabled());
    auto* button = NodeLookup::seekByName<ui::Button>(file, "btn_buy");
    // The layout gives no size for this button, so it takes that of its picture.
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_FALSE(button->isSwallowTouches());
    EXPECT_EQ(button->getTitleText(), "買う");
    EXPECT_TRUE(NodeLookup::seekByName<ui::CheckBox>(file, "chk_delete")->isSelected());
    EXPECT_EQ(NodeLookup::seekByName<ui::LoadingBar>(file, "lb_natuki")->getPercent(), 40);
    EXPECT_EQ(NodeLookup::seekNodeByName(file, "img_ham")->getLocalZOrder(), 2);
    auto* list = NodeLookup::seekByName<ui::ListView>(file, "listview");
    ASSERT_EQ(list->getItems().size(), 2u);
    // Items keep the order of the file, so index 1 is the second row.
    EXPECT_EQ(list->getItem(1)->getName(), "row_b");
    auto* scroll = NodeLookup::seekByName<ui::ScrollView>(file, "scrollview");
    EXPECT_EQ(scroll->getInnerContainerSize(), Size(100, 200));
    // The content sits in the inner container, yet the scroll view finds it as its own child, and
    // it is the same node as the one found from the top.
    EXPECT_EQ(scroll->getChildByName("content"), NodeLookup::seekNodeByName(file, "content"));
}

TEST_F(LayoutLoaderTest, ACloneSharesNoNodeWithTheOriginalAndLooksTheSame) {
    RefPtr<Node> file = loadCell();
    ASSERT_TRUE(file);
    // The copy is made from "root" because clone belongs to widgets, and the top of the file is a
    // plain node.
    auto* root = NodeLookup::seekWidgetByName(file, "root");
    RefPtr<ui::Widget> copy = root->clone();
    ASSERT_TRUE(copy);

    std::vector<Node*> originals;
    std::vector<Node*> copies;
    collect(root, originals);
    collect(copy, copies);
    // The loop below indexes both lists together, so unequal lengths must stop the test.
    ASSERT_EQ(copies.size(), originals.size());
    const std::set<Node*> originalSet(originals.begin(), originals.end());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        // Checked against the whole set of originals and not just the partner at the same index,
        // so a node shared at another place is found too.
        EXPECT_EQ(originalSet.count(copies[i]), 0u) << "shared: " << copies[i]->getName();
        EXPECT_EQ(copies[i]->getName(), originals[i]->getName());
        EXPECT_EQ(copies[i]->getPosition(), originals[i]->getPosition()) << originals[i]->getName();
        EXPECT_EQ(copies[i]->getContentSize(), originals[i]->getContentSize())
            << originals[i]->getName();
        // typeid compares the exact class: a clone that came back as a base class would fail here
        // even with the right name and size.
        EXPECT_EQ(typeid(*copies[i]), typeid(*originals[i])) << originals[i]->getName();
    }
    // Drawn side by side in turn, the two give the same pixels.
    RefPtr<Node> original(root);
    // root was a bare pointer kept alive by its parent. The RefPtr made just before takes over, so
    // the node survives leaving the file's tree and can then join the scene.
    original->removeFromParent();
    scene()->addChild(original);
    const engine::PixelBuffer originalFrame = drawFrame();
    // The original has to leave before the copy comes in, or the second frame would show both.
    original->removeFromParent();
    scene()->addChild(copy);
    const engine::PixelBuffer copyFrame = drawFrame();
    // Two black frames would also be equal, so this makes sure something was drawn. The dark blue
    // background alone is 400 x 300, or 120000 units of area.
    EXPECT_GT(notBlack(originalFrame).count, 10000);
    // The counts compare the button and the bar, and the box compares the outline of the whole
    // drawing.
    EXPECT_EQ(coverageOf(copyFrame, kRed).count, coverageOf(originalFrame, kRed).count);
    EXPECT_EQ(coverageOf(copyFrame, kBlue).count, coverageOf(originalFrame, kBlue).count);
    EXPECT_EQ(notBlack(copyFrame).box, notBlack(originalFrame).box);
}

TEST_F(LayoutLoaderTest, ChangingACloneLeavesTheOriginalAlone) {
    RefPtr<Node> file = loadCell();
    ASSERT_TRUE(file);
    auto* root = NodeLookup::seekWidgetByName(file, "root");
    // Text, percentage, selection and position are changed on the copy, and the same four are then
    // read back from the original. State shared between the two would show up there.
    RefPtr<ui::Widget> copy = root->clone();
    NodeLookup::seekByName<ui::Text>(copy, "txt_name")->setString("ほか");
    NodeLookup::seekByName<ui::LoadingBar>(copy, "lb_natuki")->setPercent(90);
    NodeLookup::seekByName<ui::CheckBox>(copy, "chk_delete")->setSelected(false);
    NodeLookup::seekNodeByName(copy, "deep")->setPosition(99, 99);

    EXPECT_EQ(NodeLookup::seekByName<ui::Text>(file, "txt_name")->getString(), "ハム太郎");
    EXPECT_EQ(NodeLookup::seekByName<ui::LoadingBar>(file, "lb_natuki")->getPercent(), 40);
    EXPECT_TRUE(NodeLookup::seekByName<ui::CheckBox>(file, "chk_delete")->isSelected());
    // The position is relative to the parent: "deep" has none in the layout, so it is at zero even
    // though its holder is at (10, 10).
    EXPECT_EQ(NodeLookup::seekNodeByName(file, "deep")->getPosition(), Vec2::ZERO);

    // Each button answers its own taps.
    copy->setPosition(0, 0);
    scene()->addChild(copy);
    int copyClicks = 0;
    NodeLookup::seekByName<ui::Button>(copy, "btn_buy")->addClickEventListener([&](engine::Ref*) {
        ++copyClicks;
    });
    // The copy is at (0, 0), so the button's position in the layout is also its place in the
    // scene. The original was not added to the scene and cannot take the tap.
    driver().tap(Vec2(320, 40));
    EXPECT_EQ(copyClicks, 1);
}

// The contents of a bad file and a piece of the log line it should cause.
struct BrokenCase {
    const char* name;
    const char* text;  // null: no file at all
    const char* logged;
};

class LayoutLoaderBrokenTest : public LayoutLoaderTest,
                               public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(LayoutLoaderBrokenTest, ABrokenFileGivesNothingAndOneLogLine) {
    const BrokenCase& c = GetParam();
    // A null text leaves the file unwritten, while an empty one writes a file with nothing in it.
    // The two have to stay apart here even though the loader treats them alike.
    if (c.text) {
        ASSERT_TRUE(writeText(dir_.file("Broken.json"), c.text));
    }
    EXPECT_EQ(LayoutLoader::createNode("Broken.csb").get(), nullptr);
    // An assertion, because the next line reads the first entry. Exactly one line also means that
    // one fault is not reported twice on the way out.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find(c.logged), std::string::npos) << logLines()[0];
}

// Format and version are both needed: the third and fourth layouts have a node to build and are
// turned down all the same. An unknown type at the top leaves nothing to return, while further
// down it costs just its branch, as the next test shows.
const BrokenCase kBroken[] = {
    {"Missing", nullptr, "missing"},
    {"Empty", "", "missing or empty"},
    {"NotJson", "{\"format\": \"hamcage-layout\", ", "not JSON"},
    {"NotALayout", R"({"node": {"type": "node"}})", "not a layout"},
    {"WrongVersion", R"({"format": "hamcage-layout", "version": 2, "node": {"type": "node"}})",
     "not a layout"},
    {"NoNode", R"({"format": "hamcage-layout", "version": 1})", "no \"node\""},
    {"TopOfUnknownType", R"({"format": "hamcage-layout", "version": 1, "node": {"type": "x"}})",
     "unknown type"},
};
INSTANTIATE_TEST_SUITE_P(Cases, LayoutLoaderBrokenTest, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutLoaderTest, ANodeOfUnknownTypeIsLeftOutWithWhatIsBelowIt) {
    const char* text = R"({"format": "hamcage-layout", "version": 1, "node": {
        "type": "node", "name": "top", "children": [
          {"type": "node", "name": "before"},
          {"type": "particle", "name": "odd", "children": [{"type": "node", "name": "under"}]},
          {"type": "node", "name": "after", "position": "not a point"} ] } })";
    RefPtr<Node> top = LayoutLoader::createNodeFromString(text, "test");
    ASSERT_TRUE(top);
    // Three children are written and two arrive. "particle" is left out, and "under" goes with it
    // although its own type is known.
    EXPECT_EQ(top->getChildrenCount(), 2);
    EXPECT_NE(NodeLookup::seekNodeByName(top, "before"), nullptr);
    EXPECT_NE(NodeLookup::seekNodeByName(top, "after"), nullptr);
    EXPECT_EQ(NodeLookup::seekNodeByName(top, "under"), nullptr);
    // A position that is not a pair of numbers is passed over, and the node keeps its default.
    EXPECT_EQ(NodeLookup::seekNodeByName(top, "after")->getPosition(), Vec2::ZERO);
    // The one line is for the unknown type; the unusable position adds none.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("\"particle\""), std::string::npos);
}

// An ending of ".csb" becomes ".json" and the directory in front stays. "csb" without a dot is not
// an ending, so that name comes back unchanged, as does one that is already .json.
TEST_F(LayoutLoaderTest, ScreenNamesMapToOurFiles) {
    EXPECT_EQ(LayoutLoader::layoutFileFor("SceneShop.csb"), "SceneShop.json");
    EXPECT_EQ(LayoutLoader::layoutFileFor("Popup/Frame.csb"), "Popup/Frame.json");
    EXPECT_EQ(LayoutLoader::layoutFileFor("Other.json"), "Other.json");
    EXPECT_EQ(LayoutLoader::layoutFileFor("csb"), "csb");
}

TEST_F(LayoutLoaderTest, LayoutsAreFoundThroughTheSearchPaths) {
    std::filesystem::create_directories(dir_.file("studio"));
    ASSERT_TRUE(writeText(dir_.file("studio/ScenePaths.json"), kCell));
    // The file lies in "studio" but is asked for without a directory, so it is found through the
    // search path alone.
    engine::FileUtils::getInstance()->setSearchPaths({"studio"});
    EXPECT_NE(LayoutLoader::createNode("ScenePaths.csb").get(), nullptr);
}

}  // namespace
}  // namespace enginetest

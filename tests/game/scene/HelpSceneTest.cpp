/*
 * Opens the help list and its topic pages in a running director and checks their layout, titles,
 * navigation, scrolling and the main ad icon. The tests run a scene through a shared helper, fetch
 * its layer by tag and look inside the frame body of the layer's panel. Taps, drags and the back
 * key go through the driver, followed by some running time so that a scene change can finish
 * before the next lookup. The titles live in a static list, which is emptied around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/ui/TableView.h"
#include "game/platform/AdManager.h"
#include "game/popup/ModalLayer.h"
#include "game/popup/PopupManager.h"
#include "game/scene/help/HelpConstants.h"
#include "game/scene/help/HelpDetailScene.h"
#include "game/scene/help/HelpScene.h"
#include "game/scene/help/HelpTopics.h"
#include "game/scene/menu/MenuConstants.h"
#include "game/ui/CustomMenuItem.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"
#include "support/ScreenDriver.h"
#include "support/ShopFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace HelpConstants;

// The first label below `node`, depth first.
engine::Label* labelBelow(engine::Node* node) {
    // A child is tested before its own children, and its whole subtree before the next sibling.
    // Null means that there is no label at any depth.
    for (const auto& child : node->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            return label;
        }
        if (engine::Label* deeper = labelBelow(child.get())) {
            return deeper;
        }
    }
    return nullptr;
}

// The same depth-first search for any node type; `node` itself is not considered, and null means
// no match.
template <typename T>
T* firstBelow(engine::Node* node) {
    for (const auto& child : node->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            return match;
        }
        if (T* deeper = firstBelow<T>(child.get())) {
            return deeper;
        }
    }
    return nullptr;
}

class HelpSceneTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // The tests compare positions with the sizes of real pictures, so the built assets are
        // needed.
        useBuiltAssets();
        setTutorialState(13);
        // The list is static and outlives its scene. Starting empty makes the seven titles counted
        // later the work of the scene under test.
        HelpScene::menu_titles.clear();
    }
    void TearDown() override {
        // Titles of this test's messages must not leak into the next one.
        HelpScene::menu_titles.clear();
        ShopFixture::TearDown();
    }
    void run(engine::RefPtr<engine::Scene> scene) {
        // A failed assertion leaves this helper only, not the test that called it.
        ASSERT_TRUE(scene);
        engine::Director::getInstance()->runWithScene(scene);
        driver().runFrames(3);
    }
    // Null when no scene has settled or when the scene on screen has no layer with this tag, which
    // is how the tests tell the screens apart.
    engine::Node* layer(int tag) const {
        engine::Scene* scene = settledScene();
        return scene ? scene->getChildByTag(tag) : nullptr;
    }
    // The layer must already be on screen. Null means that its panel is missing or is no
    // ModalLayer.
    engine::Node* body(int layerTag) const {
        auto* panel = dynamic_cast<ModalLayer*>(layer(layerTag)->getChildByTag(kPanelTag));
        return panel ? panel->getFrameBody() : nullptr;
    }
    // Replaces the messages with `text` (the fixture's message file is a link into the build).
    void useMessages(const std::string& text) {
        const fs::path path = fs::path(engine::FileUtils::getInstance()->getResourceRoot()) /
                              getLocalizedFolder() / "Localizable.strings";
        // The link has to be removed first, since writing through it would change the file in the
        // build.
        fs::remove(path);
        writeMessages(text);
    }
    ScreenDriver screen() { return ScreenDriver(driver()); }
};

TEST_F(HelpSceneTest, TheSevenTopicsStandFromTheTopDownEachWithItsTitle) {
    run(HelpScene::createScene());
    ASSERT_NE(layer(kHelpLayerTag), nullptr);
    // The panel is no popup: the back key still works.
    engine::Node* panel = layer(kHelpLayerTag)->getChildByTag(kPanelTag);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), kPanelZ);
    EXPECT_FALSE(PopupManager::getInstance()->isShowingPopup());

    engine::Node* panelBody = body(kHelpLayerTag);
    ASSERT_NE(panelBody, nullptr);
    const float bodyHeight = panelBody->getContentSize().height;
    // The list has one title for each topic, in topic order, even where the text is empty.
    ASSERT_EQ(HelpScene::menu_titles.size(), 7u);
    float buttonHeight = 0.0f;
    for (int topic = 0; topic < HELP_MENU_MAX; ++topic) {
        engine::Node* button = panelBody->getChildByTag(topic);
        ASSERT_NE(button, nullptr) << topic;
        // The height is that of the item inside the button, because the spacing is derived from
        // the picture.
        buttonHeight = button->getChildren().front()->getContentSize().height;
        // The seven buttons divide this height into six equal steps. With a body 700 high and a
        // button 100 high it is 550: topic 0 stands at 550 + 75 = 625, each further one 91.67
        // lower, and topic 6 at 75.
        const float top = bodyHeight - 1.5f * buttonHeight;
        EXPECT_FLOAT_EQ(button->getPositionX(), panelBody->getContentSize().width / 2.0f);
        EXPECT_FLOAT_EQ(button->getPositionY(), top - topic * top / 6.0f + 0.75f * buttonHeight)
            << topic;
        engine::Label* title = labelBelow(button);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getString(), LocalizedString(HelpTopics::get(topic).titleKey, ""));
        EXPECT_FALSE(title->getString().empty());
        EXPECT_EQ(title->getOutlineWidth(), 2);
    }
    // The last topic sits three quarters of a button above the body's bottom.
    EXPECT_FLOAT_EQ(panelBody->getChildByTag(6)->getPositionY(), 0.75f * buttonHeight);
}

TEST_F(HelpSceneTest, ATopicOpensItsPageAndTheBackKeyLeadsToTheHelpThenTheMenu) {
    run(HelpScene::createScene());
    engine::Node* camera = body(kHelpLayerTag)->getChildByTag(HELP_CAMERA);
    // The button is only the holder; its first child is the item that takes the touch.
    screen().tap(camera->getChildren().front().get());
    driver().runSeconds(1.0);
    auto* detail = dynamic_cast<HelpDetailScene*>(layer(kDetailLayerTag));
    ASSERT_NE(detail, nullptr);
    // The tapped topic has to arrive in the new scene, where it decides both the picture and the
    // title.
    EXPECT_EQ(detail->getTopic(), HELP_CAMERA);
    EXPECT_EQ(detail->getDetailPicture(), "Help/help_detail_camera.png");
    EXPECT_EQ(labelBelow(body(kDetailLayerTag))->getString(), LocalizedString("help_camera", ""));

    // The first press returns from the page to the list, the second from the list to the menu.
    // Each one needs time to complete, or the second would meet the old screen.
    driver().pressBack();
    driver().runSeconds(1.0);
    EXPECT_NE(layer(kHelpLayerTag), nullptr);
    driver().pressBack();
    driver().runSeconds(1.0);
    EXPECT_NE(layer(MenuConstants::kScreenTag), nullptr);
}

TEST_F(HelpSceneTest, AMissingTitleLeavesThePlateEmptyButThePageIsShown) {
    // Only one title is defined here, so the other topics have no text to find.
    useMessages("\"help_howto\" = \"How to play\";\n");
    run(HelpScene::createScene());
    ASSERT_EQ(HelpScene::menu_titles.size(), 7u);
    EXPECT_EQ(HelpScene::menu_titles[HELP_HOWTO], "How to play");
    EXPECT_EQ(HelpScene::menu_titles[HELP_THANKS], "");
    // The page is opened directly, which tests it without depending on a tap on a button whose
    // title is empty.
    run(HelpDetailScene::createScene(HELP_THANKS));
    engine::Node* page = body(kDetailLayerTag);
    ASSERT_NE(page, nullptr);
    // The label still exists and holds an empty string; a missing label would end in a null
    // pointer here.
    EXPECT_EQ(labelBelow(page)->getString(), "");
    auto* table = firstBelow<engine::ui::TableView>(page);
    ASSERT_NE(table, nullptr);
    // The picture of the page is the first child of the table's first cell.
    engine::ui::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    auto* picture = dynamic_cast<engine::Sprite*>(cell->getChildren().front().get());
    ASSERT_NE(picture, nullptr);
    const std::string file =
        engine::TextureCache::getInstance()->getRequestedName(picture->getTexture());
    // A search instead of an exact comparison allows for folders in front of the name.
    EXPECT_NE(file.find("Help/help_detail_thanks.png"), std::string::npos) << file;
}

TEST_F(HelpSceneTest, ThePageShowsItsTopFirstAndADragScrollsThroughTheTallPicture) {
    run(HelpDetailScene::createScene(HELP_HOWTO));
    engine::Node* page = body(kDetailLayerTag);
    auto* table = firstBelow<engine::ui::TableView>(page);
    ASSERT_NE(table, nullptr);
    EXPECT_FLOAT_EQ(table->getContentSize().width, 484.0f);
    EXPECT_FLOAT_EQ(table->getContentSize().height, 602.0f);
    // The table is placed by its lower left corner, so half its width of 484 is taken from the
    // middle of the page.
    EXPECT_FLOAT_EQ(table->getPositionX(), page->getContentSize().width / 2.0f - 242.0f);
    EXPECT_FLOAT_EQ(table->getPositionY(), (page->getContentSize().height - 602.0f) / 2.0f);
    engine::ui::TableViewCell* cell = table->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    const float pictureHeight = cell->getChildren().front()->getContentSize().height;
    // A picture no taller than the view would leave nothing to scroll, and the drag below would
    // show nothing.
    ASSERT_GT(pictureHeight, 602.0f);
    // The top of the picture is at the top of the view.
    const float startY = table->getContentOffset().y;
    // The offset is where the bottom of the picture lies in the view. For a picture 1000 high it
    // is 602 - 1000 = -398, which puts the top edge at 602.
    EXPECT_FLOAT_EQ(startY, 602.0f - pictureHeight);
    // Half of 484 x 602, the centre of the view, so the drag starts well inside the table.
    const engine::Vec2 middle = table->convertToWorldSpace(engine::Vec2(242.0f, 301.0f));
    driver().drag(middle, middle + engine::Vec2(0.0f, 200.0f), 10);
    driver().runSeconds(1.0);
    // The finger moves up by 200, but only more than half of that is required, as the test is
    // about scrolling and not about the exact distance.
    EXPECT_GT(table->getContentOffset().y, startY + 100.0f);
}

TEST_F(HelpSceneTest, TheMainAdIconFollowsTheWindowWhileTheHelpIsShown) {
    ASSERT_TRUE(Config::getInstance()->parseConfig(R"({"ad": {"is_show_main_icon": true}})"));
    AdManager* ads = AdManager::getInstance();
    // The ad manager is shared between tests, so its counts are cleared both here and at the end.
    ads->resetCounts();
    run(HelpScene::createScene());
    engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
    center->postNotification(engine::NotificationCenter::kWindowForeground);
    EXPECT_EQ(ads->getMainIconCount(), 1);
    center->postNotification(engine::NotificationCenter::kWindowBackground);
    EXPECT_EQ(ads->getMainIconCount(), 0);
    // Gone from the screen, the help no longer answers the window.
    run(HelpDetailScene::createScene(HELP_OTHER));
    // The count is 0 at this point, so a 1 would mean that the help still listens after its scene
    // was replaced.
    center->postNotification(engine::NotificationCenter::kWindowForeground);
    EXPECT_EQ(ads->getMainIconCount(), 0);
    ads->resetCounts();
}

}  // namespace

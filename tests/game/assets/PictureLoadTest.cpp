// The built pictures through the engine's own texture loader, and headless screenshots of a
// day and a night scene that show one picture of each kind for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "game/data/DataTable.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

using engine::RefPtr;

// Puts the built pictures through the engine's texture cache and draws two cage scenes without a
// window. SetUp() wires director, view, renderer, driver and scene together, and TearDown() takes
// them apart in an order that matters. The load tests add and remove one texture at a time,
// checking sizes from the manifest or the names found in the master data. The scene tests fill
// scene_ through place() and label(), let saveFrame() step the driver and write the picture, then
// read pixels back from the renderer.
constexpr float kWidth = 640.0f;
constexpr float kHeight = 1136.0f;

// The built tree, a fresh director on the design area, and a headless renderer of one pixel
// per point.
class PictureLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director* director = engine::Director::getInstance();
        // The director is a singleton, so anything an earlier test left in it must go first.
        director->reset();
        auto view = engine::GLView::createWithFrameSize("test", engine::Size(kWidth, kHeight));
        // Frame and design area are the same size, so the scale is 1 and x 197 in a scene is
        // column 197 of the frame read back.
        view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        renderer_ = engine::SdlRenderer::createHeadless(static_cast<int>(kWidth),
                                                        static_cast<int>(kHeight));
        // A fatal failure here skips the test body, but TearDown() still runs, with scene_ and
        // renderer_ null.
        ASSERT_TRUE(renderer_);
        // The director gets a plain pointer while renderer_ keeps ownership, so TearDown() has to
        // clear it before the renderer is destroyed.
        director->setRenderer(renderer_.get());
        driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(kWidth, kHeight), 1000000);
        scene_ = engine::Scene::create();
        director->runWithScene(scene_);
    }

    // Users go before what they use: the scene reference and the cached textures are released
    // while the renderer still exists, then the director lets go of it, and only then is it
    // destroyed.
    void TearDown() override {
        scene_ = nullptr;
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::Director::getInstance()->setRenderer(nullptr);
        engine::Director::getInstance()->reset();
        renderer_.reset();
    }

    // A sprite of a built picture, found the way screens find it, added to the scene.
    engine::Sprite* place(const std::string& picture, float x, float y, int z = 0) {
        RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(picture));
        // A picture that does not load is recorded and the scene goes on without it. Callers that
        // use the returned sprite must therefore check it for null first.
        if (!sprite) {
            ADD_FAILURE() << picture << " does not load";
            return nullptr;
        }
        sprite->setPosition(x, y);
        scene_->addChild(sprite, z);
        return sprite.get();
    }

    // The default z of 10 keeps labels above the pictures, which go no higher than 9 in these
    // scenes. As in place(), a failure is recorded and gives null.
    engine::Label* label(const std::string& text, float size, float x, float y,
                         const engine::Color4B& color, int z = 10) {
        RefPtr<engine::Label> made = engine::Label::createWithTTF(text, getLocalizedFont(), size);
        if (!made) {
            ADD_FAILURE() << "no label in " << getLocalizedFont();
            return nullptr;
        }
        made->setTextColor(color);
        made->setPosition(x, y);
        scene_->addChild(made, z);
        return made.get();
    }

    std::string saveFrame(const std::string& name) {
        // The step has to come before the save, so that what was just added to the scene is drawn
        // into the frame.
        driver_->step();
        const std::string dir = HAMCAGE_SCREENSHOT_DIR;
        std::filesystem::create_directories(dir);
        const std::string path = dir + "/" + name;
        // A failed save does not stop the test, and the path is returned either way.
        EXPECT_TRUE(driver_->saveScreenshot(path)) << path;
        return path;
    }

    // Declared first, so it is built before the other members and before SetUp(), and destroyed
    // after them.
    BuiltAssets assets_;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    RefPtr<engine::Scene> scene_;
};

TEST_F(PictureLoadTest, EveryManifestPictureLoadsAtItsSize) {
    const auto rows = BuiltAssets::sourceTable("pictures/manifest.tsv");
    // Guards against a missing or cut-off manifest, with which the loop would pass after checking
    // little or nothing.
    ASSERT_GT(rows.size(), 1000u);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const std::vector<std::string>& row : rows) {
        RefPtr<engine::Texture2D> texture = cache->addImage(getFilePath(row[0]));
        if (!texture) {
            ADD_FAILURE() << row[0] << " does not load";
            continue;
        }
        // The columns are picture, width and height. std::stoi throws on a cell that is no number,
        // which also fails the test.
        EXPECT_EQ(texture->getPixelsWide(), std::stoi(row[1])) << row[0];
        EXPECT_EQ(texture->getPixelsHigh(), std::stoi(row[2])) << row[0];
        // One picture in memory at a time: the whole set would take hundreds of megabytes.
        cache->removeTexture(texture.get());
    }
}

TEST_F(PictureLoadTest, EveryPictureTheMasterDataNamesLoads) {
    DataTable* table = DataTable::getInstance();
    table->load();
    // Makes sure the tables were really loaded before their maps are walked. The count is exact,
    // so it has to change together with the number of hamsters in the data.
    ASSERT_EQ(table->getHamsterDataSize(), 15);
    std::map<std::string, std::string> pictures;  // picture -> the file naming it
    auto add = [&pictures](const std::string& picture, const char* file) {
        // An empty name in a table leaves only the folder: "Item/" + "" ends in a slash and is
        // skipped, as there is no picture to load.
        if (!picture.empty() && picture.back() != '/') {
            // emplace keeps the first entry, so a picture named by several tables is loaded once
            // and a failure names the first file that used it.
            pictures.emplace(picture, file);
        }
    };
    for (const auto& [no, item] : table->getMasterItemDataMap()) {
        add("Item/" + item.image, DataTable::kMasterItemFile);
    }
    for (const auto& [no, object] : table->getObjectDataMap()) {
        // Front and back images follow the same rule, so both lists are walked by pointer in one
        // loop.
        for (const auto* list : {&object.images, &object.backImages}) {
            for (const std::string& image : *list) {
                add("Object/" + image, DataTable::kObjectFile);
            }
        }
    }
    for (const auto& [id, hamster] : table->getHamsterDataMap()) {
        add("Hamster/" + hamster.icon, DataTable::kHamsterFile);
        // Despite its name, extraText holds a picture name here and is loaded like the icon.
        add("Hamster/" + hamster.extraText, DataTable::kHamsterFile);
        for (const std::string& frame : hamster.frames) {
            add("Hamster/" + frame, DataTable::kHamsterFile);
        }
    }
    for (const auto& [id, action] : table->getActionDataMap()) {
        // Action frames share the Hamster folder with the hamsters' own frames, so a frame used by
        // both is merged into one entry.
        for (const std::string& frame : action.frames) {
            add("Hamster/" + frame, DataTable::kActionFile);
        }
    }
    for (const auto& [id, entry] : table->getHamsterActionListDataMap()) {
        add("Hamster/" + entry.seenImage, DataTable::kHamsterActionListFile);
        add("Hamster/" + entry.unseenImage, DataTable::kHamsterActionListFile);
    }
    for (const auto& [id, row] : table->getFreaiDataMap()) {
        for (const std::string& frame : row.frames) {
            add("Hamster/fureai/" + frame, DataTable::kFreaiFile);
        }
    }
    // Counts distinct pictures after merging, to notice tables that came out largely empty.
    EXPECT_GT(pictures.size(), 700u);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (const auto& [picture, file] : pictures) {
        RefPtr<engine::Texture2D> texture = cache->addImage(getFilePath(picture));
        EXPECT_TRUE(texture) << file << " names " << picture << ", which does not load";
        // The failure above does not stop the loop, so a null texture must not reach
        // removeTexture().
        if (texture) {
            cache->removeTexture(texture.get());
        }
    }
}

// The cage by day as a player meets it: room, cage, toys, bowls, hamsters at their actions,
// the header with its counters, a popup window with item icons and buttons, shop tabs, the
// notice and present box, and the bottom buttons at x 197, 372 and 547.
TEST_F(PictureLoadTest, DaySceneScreenshot) {
    // The negative z values put the room behind the cage and both behind the toys and bowls at 0.
    engine::Sprite* room = place("Background/bk1.png", 0, 0, -2);
    engine::Sprite* cage = place("Background/cage1.png", 0, 0, -1);
    ASSERT_TRUE(room && cage);
    // The position is where the anchor lies, so anchor zero at 0, 0 sets the lower left corner of
    // the picture on that of the screen.
    room->setAnchorPoint(engine::Vec2::ZERO);
    cage->setAnchorPoint(engine::Vec2::ZERO);

    place("Object/obj_toy_13_1.png", 500, 330);
    place("Object/obj_toy_05.png", 330, 560);
    place("Object/obj_food_21_1.png", 140, 280);
    place("Object/obj_food_25_3.png", 330, 250);
    // Hamsters stand at z 2 so that they are drawn over the toys and bowls they share a place
    // with.
    place("Hamster/ham02_eat_1.png", 170, 300, 2);
    place("Hamster/ham03_swing_1.png", 120, 560, 2);  // the swing is drawn with its rider
    place("Hamster/ham01_12_lunch_1.png", 330, 280, 2);
    place("Hamster/ham09_run_1.png", 500, 320, 2);
    place("Hamster/ham05_sleep_1.png", 330, 560, 2);
    place("Menu/news_thanks_2.png", 70, 180, 3);
    place("Background/presentbox1.png", 570, 180, 3);

    place("Menu/menu_btn_cage.png", 52, 1078, 5);
    place("Menu/menu_btn_menu.png", 146, 1078, 5);
    place("Menu/menu_btn_camera.png", 240, 1078, 5);
    engine::Sprite* panel = place("Menu/ham_count.png", kWidth - 145 - 40, kHeight - 60, 5);
    ASSERT_TRUE(panel);
    // 145 and 50 are taken as half the panel's width and height. With its centre at 455, 1076 the
    // lower left corner is 310, 1026, and the counters and plus buttons are placed from there.
    const float panelLeft = panel->getPositionX() - 145;
    const float panelBottom = panel->getPositionY() - 50;
    // Works out at x 310 + 123 - 40 = 393 and y 1026 + 100 - 24 = 1102.
    label("000120", 24, panelLeft + 123 - 40, panelBottom + 100 - 24, engine::Color4B::WHITE);
    label("000003", 24, panelLeft + 244 - 40, panelBottom + 100 - 24, engine::Color4B::WHITE);
    label("6/10", 24, panelLeft + 150, panelBottom + 26, engine::Color4B::WHITE);
    place("Menu/btn_plus.png", panelLeft + 263, panelBottom + 72, 6);
    place("Menu/btn_plus.png", panelLeft + 263, panelBottom + 22, 6);

    place("Shop/shop_btn_tab_food.png", 170, 980, 7);
    place("Shop/shop_btn_tab_toy.png", 320, 980, 7);
    place("Shop/shop_btn_tab_ham.png", 470, 980, 7);
    place("Popup/popup_window_top.png", 320, 909, 8);
    engine::Sprite* body = place("Popup/popup_window_body.png", 320, 784, 8);
    ASSERT_TRUE(body);
    // Stretched in height only, to fill the space between the top piece at y 909 and the bottom
    // piece at y 672.
    body->setScaleY(1.8f);
    place("Popup/popup_window_bottom.png", 320, 672, 8);
    label(LocalizedString("popup_layout_chack_buy", ""), 26, 320, 880,
          engine::Color4B(90, 50, 20, 255));
    place("Item/food_25.png", 180, 790, 9);
    place("Item/toy_13.png", 320, 790, 9);
    place("Item/exchange_03.png", 460, 790, 9);
    place("Popup/btn_yes.png", 205, 700, 9);
    place("Popup/btn_no.png", 435, 700, 9);

    place("Menu/btn_album.png", 197, 65, 5);
    place("Menu/btn_shop.png", 372, 65, 5);
    place("Menu/btn_layout.png", 547, 65, 5);

    const std::string path = saveFrame("assets_day_scene.png");
    // The screenshot is the frame as drawn: the bottom buttons are where the cage puts them.
    const engine::PixelBuffer frame = renderer_->readFrame();
    for (float x : {197.0f, 372.0f, 547.0f}) {
        // Rows count from the top while scene positions count from the bottom: 1136 - 1 - 40 is
        // row 1095, 40 rows above the last and within reach of buttons centred at y 65.
        const engine::Color4B button = frame.at(static_cast<int>(x), frame.getHeight() - 1 - 40);
        // The sum is 0 only for pure black; any other colour passes.
        EXPECT_GT(button.r + button.g + button.b, 0) << x;
    }
    // A blank or nearly flat frame compresses to far fewer bytes, so the size shows that detail
    // was drawn.
    EXPECT_TRUE(std::filesystem::file_size(path) > 100000) << path;
}

// The cage by night: the dark room and cage, the night light over them, sleeping hamsters.
TEST_F(PictureLoadTest, NightSceneScreenshot) {
    // Both pictures get z -2, so the room has to be listed first for the cage to be drawn over it.
    for (const char* picture : {"Background/bk2.png", "Background/cage2.png"}) {
        engine::Sprite* sprite = place(picture, 0, 0, -2);
        ASSERT_TRUE(sprite);
        sprite->setAnchorPoint(engine::Vec2::ZERO);
    }
    place("Object/obj_toy_13_1.png", 500, 330);
    place("Object/obj_food_21_3.png", 140, 280);
    place("Hamster/ham10_sleep_1.png", 160, 300, 2);
    place("Hamster/ham08_sleep_1.png", 330, 560, 2);
    place("Hamster/ham01_12_13_nap3_1.png", 330, 280, 2);
    // z 4 lies above the toys and hamsters and below the buttons at 5, so the light falls on the
    // cage but not on the menu.
    engine::Sprite* light = place("Background/bk2_light.png", 0, 0, 4);
    ASSERT_TRUE(light);
    light->setAnchorPoint(engine::Vec2::ZERO);
    place("Menu/btn_album.png", 197, 65, 5);
    place("Menu/btn_shop.png", 372, 65, 5);
    place("Menu/btn_layout.png", 547, 65, 5);
    const std::string path = saveFrame("assets_night_scene.png");

    // Night is darker than day all over the room.
    const engine::PixelBuffer frame = renderer_->readFrame();
    long brightness = 0;
    // Every 16th pixel in both directions is enough for an average and spares reading the whole
    // frame.
    for (int row = 0; row < frame.getHeight(); row += 16) {
        for (int x = 0; x < frame.getWidth(); x += 16) {
            const engine::Color4B c = frame.at(x, row);
            brightness += c.r + c.g + c.b;
        }
    }
    const long samples = (frame.getHeight() / 16 + 1) * (frame.getWidth() / 16 + 1);
    // Each sample adds three channels, giving 0 to 765, so 3 * 128 = 384 is about the middle. The
    // limit is fixed; the day frame is not consulted.
    EXPECT_LT(brightness / samples, 3 * 128) << path;
}

}  // namespace

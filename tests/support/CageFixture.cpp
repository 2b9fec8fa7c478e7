/*
 * Sets up the complete cage screen for tests without a window: generated pictures, small master
 * data tables, message texts and an importable save. SetUp resets the process-wide singletons,
 * creates the view and a HeadlessDriver, and writes the tables before they are loaded. A test can
 * then import a save with importCage, show the screen with openCage, and look things up through
 * screen, inCage, popupTexts and their neighbours, which start from the running scene. TearDown
 * takes the shared state down again.
 */
#include "support/CageFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/SaveCommand.h"
#include "engine/action/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Language.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "game/platform/AdManager.h"
#include "game/popup/BuyConfirmPopup.h"
#include "game/popup/FillFoodPopup.h"
#include "game/popup/PopupManager.h"
#include "game/scene/cage/CageBowlFlow.h"
#include "game/scene/cage/MainScene.h"
#include "game/scene/common/CageConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CustomMenuItem.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"
#include "game/util/TutorialState.h"

namespace {

namespace fs = std::filesystem;

using Color = engine::Color4B;

// Joins the values with tabs. Empty values keep their place: "a", "" and "b" give a, two tabs and
// b, so later columns do not shift.
std::string columns(const std::vector<std::string>& values) {
    std::string row;
    for (size_t i = 0; i < values.size(); ++i) {
        row += (i > 0 ? "\t" : "") + values[i];
    }
    return row;
}

// --- Pictures ---------------------------------------------------------------------------------

Color darker(const Color& c) {
    // Halves each colour channel and makes the result opaque: (200, 60, 60) becomes (100, 30, 30).
    return Color(static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2),
                 static_cast<uint8_t>(c.b / 2), 255);
}

// A filled box with a dark frame of 3 pixels: stacked items stay apart on a screenshot.
engine::PixelBuffer box(int width, int height, const Color& color) {
    engine::PixelBuffer picture(width, height);
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < 3 || row < 3 || x >= width - 3 || row >= height - 3;
            // The frame is drawn for opaque colours alone. darker gives alpha 255, so a frame
            // would make the edge of a transparent tap area or of the faint light picture visible.
            picture.set(x, row, edge && color.a == 255 ? darker(color) : color);
        }
    }
    return picture;
}

// A hamster: a round body with two ears and an eye on the right, so a mirrored one looks left.
engine::PixelBuffer hamster(int width, int height, const Color& color) {
    engine::PixelBuffer picture(width, height);
    // Rows count from the top, so the body's centre lies a little below the middle and the ears at
    // 18 percent of the height sit above it. For 80 by 64 the centre is (40, 37.12), and the eye
    // is at (60, 32) with a radius of 4.48.
    const float cx = width / 2.0f, cy = height * 0.58f;
    const float rx = width * 0.46f, ry = height * 0.4f;
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x - cx) / rx, dy = (row - cy) / ry;
            // The ellipse equation: values up to 1 lie inside the body. The dark rim starts at
            // 0.82, which is about nine tenths of the way from the centre to the edge.
            const float body = dx * dx + dy * dy;
            const float ear1 = std::hypot(x - width * 0.3f, row - height * 0.18f);
            const float ear2 = std::hypot(x - width * 0.62f, row - height * 0.18f);
            const float eye = std::hypot(x - width * 0.75f, row - height * 0.5f);
            // The colour is painted in layers: ears, then the body over them, then the eye on top.
            // A pixel that none of them touches stays transparent.
            Color c(0, 0, 0, 0);
            if (ear1 < height * 0.13f || ear2 < height * 0.13f) {
                c = darker(color);
            }
            if (body <= 1.0f) {
                c = body > 0.82f ? darker(color) : color;
            }
            if (eye < height * 0.07f) {
                c = Color(20, 20, 20, 255);
            }
            picture.set(x, row, c);
        }
    }
    return picture;
}

// One generated picture. The name is the path below ja/res, and isHamster chooses between the
// hamster drawing and the framed box.
struct FixturePicture {
    const char* name;
    int width;
    int height;
    Color color;
    bool isHamster;
};

const FixturePicture kPictures[] = {
    // Window and header pieces.
    {"Popup/popup_window_top.png", 560, 40, {255, 240, 210, 255}, false},
    {"Popup/popup_window_bottom.png", 560, 40, {255, 240, 210, 255}, false},
    {"Popup/popup_window_body.png", 60, 60, {255, 250, 230, 255}, false},
    {"Popup/btn_x_close.png", 60, 60, {200, 60, 60, 255}, false},
    {"Popup/btn_x_close_ham.png", 50, 50, {230, 180, 120, 255}, false},
    {"Popup/btn_x_close_area.png", 90, 90, {0, 0, 0, 0}, false},
    {"Popup/btn_no.png", 200, 80, {120, 120, 220, 255}, false},
    {"Popup/btn_ok.png", 180, 80, {220, 120, 60, 255}, false},
    {"Popup/btn_yes.png", 160, 80, {220, 100, 100, 255}, false},
    {"Menu/menu_btn_cage.png", 100, 100, {100, 180, 100, 255}, false},
    {"Menu/menu_btn_menu.png", 100, 100, {100, 100, 180, 255}, false},
    {"Menu/menu_btn_camera.png", 100, 100, {180, 100, 100, 255}, false},
    {"Menu/menu_btn_back.png", 100, 100, {180, 180, 100, 255}, false},
    {"Menu/menu_btn_layout.png", 100, 100, {100, 180, 180, 255}, false},
    {"Menu/ham_count.png", 300, 110, {60, 40, 20, 255}, false},
    {"Menu/btn_plus.png", 40, 40, {255, 200, 0, 255}, false},
    {"Menu/ham_count_area_btn.png", 300, 50, {0, 0, 0, 0}, false},
    // The cage screen.
    {"Background/bk1.png", 1920, 1136, {176, 220, 246, 255}, false},
    {"Background/bk2.png", 1920, 1136, {28, 36, 84, 255}, false},
    {"Background/cage1.png", 1900, 760, {236, 214, 170, 255}, false},
    {"Background/cage2.png", 1900, 760, {110, 98, 80, 255}, false},
    {"Background/bk2_light.png", 1920, 1136, {255, 240, 150, 40}, false},
    {"Background/meter.png", 400, 30, {90, 70, 50, 255}, false},
    {"Background/meter_icon.png", 40, 40, {250, 120, 40, 255}, false},
    {"Menu/btn_album.png", 160, 110, {240, 160, 60, 255}, false},
    {"Menu/btn_shop.png", 160, 110, {90, 190, 90, 255}, false},
    {"Menu/btn_layout.png", 160, 110, {90, 150, 230, 255}, false},
    {"ActionScene/clover_l.png", 40, 40, {40, 200, 60, 255}, false},
    {"Menu/news_thanks_1.png", 110, 110, {250, 200, 60, 255}, false},
    {"Menu/news_thanks_2.png", 110, 110, {250, 180, 60, 255}, false},
    {"Menu/news_fureai_1.png", 110, 110, {250, 140, 170, 255}, false},
    {"Menu/news_fureai_2.png", 110, 110, {250, 120, 170, 255}, false},
    {"Menu/news_food_1.png", 110, 110, {240, 170, 80, 255}, false},
    {"Menu/news_food_2.png", 110, 110, {240, 150, 80, 255}, false},
    {"Menu/news_gacha_1.png", 110, 110, {150, 110, 230, 255}, false},
    {"Menu/news_gacha_2.png", 110, 110, {150, 90, 230, 255}, false},
    {"Menu/news_cage_1.png", 110, 110, {120, 190, 120, 255}, false},
    {"Menu/news_cage_2.png", 110, 110, {120, 170, 120, 255}, false},
    {"Menu/news_camera_1.png", 110, 110, {90, 160, 230, 255}, false},
    {"Menu/news_camera_2.png", 110, 110, {90, 140, 230, 255}, false},
    {"Menu/news_none_1.png", 110, 110, {170, 170, 170, 255}, false},
    {"Menu/news_none_2.png", 110, 110, {170, 150, 170, 255}, false},
    {"Background/presentbox1.png", 110, 110, {230, 90, 90, 255}, false},
    {"Background/presentbox2.png", 110, 110, {230, 120, 90, 255}, false},
    {"Background/presentbox3.png", 110, 110, {230, 150, 90, 255}, false},
    {"Background/presentbox_tap_area.png", 130, 130, {0, 0, 0, 0}, false},
    {"Object/wheel_1.png", 130, 150, {230, 120, 40, 255}, false},
    {"Object/wheel_2.png", 130, 150, {210, 100, 30, 255}, false},
    {"Object/tunnel_1.png", 220, 110, {120, 160, 210, 255}, false},
    {"Object/tunnel_2.png", 220, 110, {110, 150, 200, 255}, false},
    {"Object/tunnel_back_1.png", 240, 150, {60, 80, 120, 255}, false},
    {"Object/tunnel_back_2.png", 240, 150, {50, 70, 110, 255}, false},
    {"Object/house.png", 150, 160, {200, 90, 120, 255}, false},
    {"Object/seeds_1.png", 110, 60, {250, 230, 80, 255}, false},
    {"Object/seeds_2.png", 110, 50, {240, 210, 80, 255}, false},
    {"Object/seeds_3.png", 110, 40, {230, 190, 80, 255}, false},
    {"Object/seeds_4.png", 110, 30, {220, 170, 80, 255}, false},
    {"Object/seeds_5.png", 110, 20, {160, 160, 160, 255}, false},
    {"Object/gold_1.png", 110, 60, {255, 200, 0, 255}, false},
    {"Object/gold_2.png", 110, 50, {245, 190, 0, 255}, false},
    {"Object/gold_3.png", 110, 40, {235, 180, 0, 255}, false},
    {"Object/gold_4.png", 110, 30, {225, 170, 0, 255}, false},
    {"Object/gold_5.png", 110, 20, {150, 150, 150, 255}, false},
    {"Hamster/ham5_run_1.png", 80, 64, {250, 250, 245, 255}, true},
    {"Hamster/ham5_run_2.png", 80, 60, {240, 240, 235, 255}, true},
    {"Hamster/ham10_eat.png", 90, 70, {200, 150, 90, 255}, true},
    {"Hamster/pair_walk_1.png", 120, 70, {180, 120, 70, 255}, true},
    {"Hamster/pair_walk_2.png", 120, 66, {170, 110, 60, 255}, true},
    {"Hamster/ham7_house.png", 150, 160, {200, 90, 120, 255}, false},
    {"Hamster/ham3_peek.png", 70, 56, {150, 150, 160, 255}, true},
    {"Hamster/ham1_nap.png", 84, 60, {245, 220, 180, 255}, true},
    // The thanks popup.
    {"Popup/btn_all_get.png", 260, 70, {250, 150, 50, 255}, false},
    {"Popup/orei_thankyou.png", 300, 120, {250, 200, 220, 255}, false},
    {"Popup/item_frame_base.png", 420, 170, {255, 255, 255, 255}, false},
    {"Popup/btn_get.png", 90, 40, {250, 120, 80, 255}, false},
    {"Popup/normal_tane.png", 30, 30, {170, 120, 60, 255}, false},
    {"Popup/gold_tane.png", 30, 30, {250, 200, 0, 255}, false},
    {"Hamster/icon.png", 90, 90, {240, 200, 150, 255}, true},
    {"Item/wheel.png", 80, 80, {230, 120, 40, 255}, false},
    {"Item/seeds.png", 80, 80, {250, 230, 80, 255}, false},
};

// The pictures of the thanks popup's title animation.
const char* const kTitleFrames[] = {"1",  "1_b", "2",  "4",  "5",  "8",  "9",
                                    "10", "12",  "13", "14", "15", "16", "18"};

// The pictures are made once per build tree (ctest runs every test in a process of its own):
// in a directory of their own first, which then takes its final name in one step, so tests
// running side by side never see half of them. A change of the pictures needs a new number.
const std::string& pictureDirectory() {
    // The lambda runs on the first call in a process, and later calls return the stored path. An
    // empty path means that no working directory could be made, which SetUp turns into a failure.
    static const std::string directory = [] {
        const fs::path final = fs::path(HAMCAGE_TEST_WORK_DIR) / "cage-pictures-3";
        std::error_code error;
        // A directory with the final name is complete, because it gets that name after its last
        // picture was written.
        if (fs::is_directory(final, error)) {
            return final.string();
        }
        fs::create_directories(final.parent_path(), error);
        // The temporary directory sits next to the final one, so the rename stays on one file
        // system and needs no copying. mkdtemp replaces the X characters inside this string.
        std::string pattern = (final.parent_path() / "cage-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            return std::string();
        }
        auto write = [&](const std::string& name, const engine::PixelBuffer& picture) {
            // The pictures go below ja/res although the fixture runs in English: an asset that is
            // missing for the current language is looked up in the Japanese folder.
            const fs::path path = fs::path(pattern) / "ja/res" / name;
            fs::create_directories(path.parent_path());
            picture.savePng(path.string());
        };
        for (const FixturePicture& picture : kPictures) {
            write(picture.name, picture.isHamster
                                    ? hamster(picture.width, picture.height, picture.color)
                                    : box(picture.width, picture.height, picture.color));
        }
        // Gives each title picture its own shade of green. The 14 frames run from 120 up to 224 in
        // steps of 8, which still fits the 8-bit channel.
        int shade = 0;
        for (const char* frame : kTitleFrames) {
            write(std::string("Popup/thanks_anim/orei_title_") + frame + ".png",
                  box(320, 90, Color(250, static_cast<uint8_t>(120 + shade), 150, 255)));
            shade += 8;
        }
        // The cage's background animals: four big cats, the bird and the cat outside.
        for (int cat = 0; cat < 4; ++cat) {
            // The four cats differ in their red channel: 120, 150, 180 and 210.
            const auto fur = static_cast<uint8_t>(120 + 30 * cat);
            const std::string prefix = "Background/Animal/" + std::to_string(cat) + "_cat_";
            for (int head = 0; head < 3; ++head) {
                write(prefix + "head_" + std::to_string(head) + ".png",
                      box(300, 260, Color(fur, 90, 60, 255)));
            }
            write(prefix + "body.png", box(500, 400, Color(fur, 80, 50, 255)));
            write(prefix + "hand.png", box(120, 160, Color(fur, 100, 70, 255)));
            write(prefix + "tail.png", box(90, 300, Color(fur, 70, 40, 255)));
        }
        for (int frame = 0; frame < 4; ++frame) {
            write("Background/Animal/bird_" + std::to_string(frame) + ".png",
                  box(66, 54, Color(90, 140, 230, 255)));
        }
        for (int frame = 0; frame < 6; ++frame) {
            write("Background/Animal/cat_" + std::to_string(frame) + ".png",
                  box(140, 120, Color(60, 60, 60, 255)));
        }
        // The rename fails if a filled directory already has the final name. The path returned
        // below is then still right.
        fs::rename(pattern, final, error);
        if (error) {
            // Another test process finished first; its pictures are the same.
            fs::remove_all(pattern, error);
        }
        return final.string();
    }();
    return directory;
}

// --- Master data --------------------------------------------------------------------------------

struct Action {
    // Holds the columns in which the test actions differ; cageActionRow fills the others with
    // constants.
    int id;
    std::string frames;
    float shiftX, shiftY;
    int zAdd, depth, rotation;
    bool flip, itemVisible, gold;
    int coins;
    std::string entries, hamsters;
    // Comma-separated lists whose entries belong together by position. The pair action has two
    // entries in each of the four.
    std::string moveX = "0", moveY = "0", moveTime = "0", moveFlip = "0";
    bool repeat = false;
};

std::string cageActionRow(const Action& a) {
    // Writes a float with six decimals, so 10 becomes 10.000000 in the table.
    auto number = [](float v) { return std::to_string(v); };
    // The row has 25 columns that are told apart by position alone, so a value added or left out
    // here shifts those after it.
    return columns({"0",
                    std::to_string(a.id),
                    a.frames,
                    "0.25",
                    number(a.shiftX),
                    number(a.shiftY),
                    std::to_string(a.zAdd),
                    std::to_string(a.depth),
                    std::to_string(a.rotation),
                    a.flip ? "1" : "0",
                    a.itemVisible ? "1" : "0",
                    "0",
                    a.gold ? "1" : "0",
                    std::to_string(a.coins),
                    "100",
                    "0",
                    "-",
                    "1",
                    a.entries,
                    a.hamsters,
                    a.moveX,
                    a.moveY,
                    a.moveTime,
                    a.moveFlip,
                    a.repeat ? "1" : "0"});
}

}  // namespace

// Gathers the nodes of type T, or of a type derived from it, below root, each parent before its
// children. The root itself is not tested, and a match is searched further for matches inside it.
// The pointers do not own the nodes and are valid only as long as the tree keeps them.
template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
        collect(child.get(), found);
    }
}

// --- Fixture ------------------------------------------------------------------------------------

void CageFixture::SetUp() {
    GameFixture::SetUp();
    // SDL reads this variable when audio starts; the dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The sink captures this fixture, so TearDown has to remove it before the object is gone.
    engine::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
    // The language must be set before writeCageMessages runs, since it decides which folder the
    // message file goes to.
    engine::Language::setOverride("en");
    resetLocalizedStrings();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    PopupManager::destroyInstance();
    Config::destroyInstance();
    AdManager::getInstance()->resetCounts();
    TutorialManager::getInstance()->reset();
    auto view = engine::GLView::createWithFrameSize("test", engine::Size(kWidth, kHeight));
    // Frame size and design size are equal, so the view scales by 1 and the world points computed
    // by worldPoint can be tapped as they are.
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    // The driver starts at the same START_TIME that importCage writes as last_get_time, so an
    // imported cage begins with no time gone by since it was last collected.
    driver_ = std::make_unique<engine::HeadlessDriver>(engine::Size(kWidth, kHeight), START_TIME);

    ASSERT_FALSE(pictureDirectory().empty());
    engine::FileUtils::getInstance()->addSearchPath(pictureDirectory());
    writeCageMasterData();
    writeCageMessages();
    // Has to come after the tables are written, because it is what loads them.
    reloadMasterData();
}

void CageFixture::TearDown() {
    PopupManager::destroyInstance();
    engine::Director* director = engine::Director::getInstance();
    // The director holds a plain pointer to the renderer, which is destroyed a few steps below, so
    // it has to be detached first.
    director->setRenderer(nullptr);
    director->reset();
    driver_.reset();
    renderer_.reset();
    engine::TextureCache::getInstance()->removeAllTextures();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    Config::destroyInstance();
    AdManager::getInstance()->resetCounts();
    engine::Language::setOverride("");
    resetLocalizedStrings();
    engine::setLogSink(nullptr);
    // These are static members and would carry the last selection over into the next test of the
    // same process.
    MainScene::select_item_no = 0;
    MainScene::select_pos_no = 0;
    GameFixture::TearDown();
}

void CageFixture::writeCageMasterData() const {
    // The item ids tie the tables together. Item 21, for example, also appears in the object,
    // food, shop and action tables and in the save of importCage, so a changed id has to be
    // changed in all of them.
    writeDataFile(
        "master_item_data.txt",
        joinLines({columns({"0", "1", "0", "Wheel", "-", "0", "80", "wheel.png", "3", "-"}),
                   columns({"0", "2", "0", "Tunnel", "-", "0", "150", "tunnel.png", "3", "-"}),
                   columns({"0", "3", "0", "House", "-", "0", "120", "house.png", "3", "-"}),
                   columns({"0", "21", "1", "Seeds", "-", "0", "50", "seeds.png", "0", "-"}),
                   columns({"0", "22", "1", "Gold mix", "-", "1", "5", "gold.png", "0", "-"}),
                   columns({"0", "31", "2", "3 gold seeds", "-", "0", "500", "ex1.png", "0", "-"}),
                   columns({"0", "33", "2", "500 seeds", "-", "1", "5", "ex3.png", "0", "-"})}));
    // The food rows have five pictures and four limits, 75, 50, 25 and 1: four limits separate
    // five levels, so one more picture needs one more limit.
    writeDataFile(
        "object_data.txt",
        joinLines({columns({"1", "1", "1", "1", "wheel_1.png,wheel_2.png", "", "", "0.25"}),
                   columns({"2", "2", "2", "2", "tunnel_1.png,tunnel_2.png",
                            "tunnel_back_1.png,tunnel_back_2.png", "", "0.5"}),
                   columns({"3", "3", "1", "0", "house.png", "", "", "0.0"}),
                   columns({"21", "21", "0", "0",
                            "seeds_1.png,seeds_2.png,seeds_3.png,seeds_4.png,seeds_5.png", "",
                            "75,50,25,1", "0.0"}),
                   columns({"22", "22", "0", "0",
                            "gold_1.png,gold_2.png,gold_3.png,gold_4.png,gold_5.png", "",
                            "75,50,25,1", "0.0"})}));
    writeDataFile("object_pos_data.txt",
                  joinLines({columns({"0", "1", "0", "1", "150", "560", "0", "0"}),
                             columns({"0", "2", "1", "1", "320", "600", "0", "0"}),
                             columns({"0", "3", "2", "1", "470", "330", "0", "0"}),
                             columns({"0", "4", "0", "2", "150", "560", "0", "0"}),
                             columns({"0", "5", "1", "2", "400", "300", "0", "0"}),
                             columns({"0", "6", "1", "3", "300", "420", "0", "0"})}));
    writeDataFile("food_data.txt", joinLines({foodRow(21, 60), foodRow(22, 30)}));
    // The last two columns agree with the item names above: 31, "3 gold seeds", has 0 and 3, while
    // 33, "500 seeds", has 500 and 0.
    writeDataFile("shop_item_data.txt",
                  joinLines({columns({"1", "1", "0", "0"}), columns({"21", "21", "0", "0"}),
                             columns({"31", "31", "0", "3"}), columns({"33", "33", "500", "0"})}));

    // The values follow the field order of Action: here a shift of (0, 10), no added z, depth 1,
    // no rotation, not flipped, item visible, not gold, 25 coins. Fields from moveX on keep their
    // defaults.
    Action run{101, "ham5_run_1.png,ham5_run_2.png", 0, 10, 0, 1, 0, false, true, false, 25, "1,2",
               "5"};
    Action eat{102, "ham10_eat.png", -40, 0, 0, 2, 0, true, true, true, 5, "3", "10"};
    Action pair{
        103,   "pair_walk_1.png,pair_walk_2.png", 0, 20, 0, 1, 15, false, true, false, 30, "0",
        "5,10"};
    // The two x values, 60 and -60, add up to zero, so a repeated run does not drift away from its
    // place. The second entry of moveFlip turns the pair round for the way back.
    pair.moveX = "60,-60";
    pair.moveY = "0,0";
    pair.moveTime = "1.0,1.0";
    pair.moveFlip = "0,1";
    pair.repeat = true;
    Action hide{104, "ham7_house.png", 0, 0, 0, 2, 0, false, false, false, 10, "0", "7"};
    Action peek{105, "ham3_peek.png", 60, 60, 5, 0, 0, false, true, false, 10, "0", "3"};
    Action nap{106, "ham1_nap.png", 40, 0, 0, 2, 0, false, true, false, 10, "0", "1"};
    writeDataFile("action_data_list.txt",
                  joinLines({cageActionRow(run), cageActionRow(eat), cageActionRow(pair),
                             cageActionRow(hide), cageActionRow(peek), cageActionRow(nap)}));
    // Each row offers a single action, so the outcome does not depend on chance. Noon and night
    // differ for item 2 (103 or 105) and for item 21 (102 or 106), which shows which of the two
    // tables was used.
    writeDataFile("action_table_noon.txt",
                  joinLines({actionTableRow(21, 1, {101}), actionTableRow(21, 2, {103}),
                             actionTableRow(21, 3, {104}), actionTableRow(21, 21, {102})}));
    writeDataFile("action_table_night.txt",
                  joinLines({actionTableRow(21, 1, {101}), actionTableRow(21, 2, {105}),
                             actionTableRow(21, 3, {104}), actionTableRow(21, 21, {106})}));
}

void CageFixture::writeCageMessages() const {
    // The path follows the language in force at the time of the call, so a test that changes the
    // language has to write the messages again.
    const fs::path path = fs::path(engine::FileUtils::getInstance()->getResourceRoot()) /
                          getLocalizedFolder() / "Localizable.strings";
    fs::create_directories(path.parent_path());
    // The doubled backslash puts a backslash and an n into the file as two characters, not a real
    // line break that would split the entry over two lines.
    std::ofstream(path, std::ios::binary)
        << "\"layout_empty_food_msg\" = \"You have no %s.\\nBuy some?\";\n"
           "\"popup_finish_item_buy_text\" = \"You bought %s x%d!\";\n"
           "\"popup_finish_item_exchange_text\" = \"%s %d for %s %d\";\n"
           "\"shop_shortgold_seed\" = \"Not enough gold seeds.\";\n"
           "\"shop_short_normal_seed\" = \"Not enough seeds.\";\n"
           "\"shop_short_normal_seed_2\" = \"Not enough seeds to exchange.\";\n"
           "\"free_coin\" = \"seeds\";\n"
           "\"gold_coin\" = \"gold seeds\";\n"
           "\"popup_add_coin_text\" = \"You got %s: %d!\";\n"
           "\"popup_full_ham_message\" = \"The cage is full.\";\n";
    // A table loaded before the file was written would hide the new texts.
    resetLocalizedStrings();
}

void CageFixture::importSave(const std::string& json) {
    std::vector<engine::SettingsStore::Entry> entries;
    std::string error;
    // A failed ASSERT leaves this function alone: nothing is written or rebuilt, but the calling
    // test goes on unless it checks for the failure.
    ASSERT_TRUE(parseSaveImport(json, entries, error)) << error;
    ASSERT_TRUE(settings()->writeEntries(entries));
    // The entries went straight into the settings store, so the user data in memory has to be
    // built anew from them.
    rebuildUserData();
    // Another save is another game: the tutorial's scripts start over.
    TutorialManager::getInstance()->reset();
}

void CageFixture::dropTutorialOverlay() {
    // The frame comes first, so that an overlay that is put up during this step is there to be
    // removed.
    driver_->step();
    TutorialManager::getInstance()->removePopup();
}

// Imports a save with the tutorial finished and with stock for the shop and the bowl. The mappings
// are plain text with tabs and line feeds. The extra keys are placed directly behind the last
// value, so a non-empty text must begin with a comma, as in: , "key": 1
void CageFixture::importCage(int extentionPages, const std::string& mappings,
                             const std::string& extraKeys) {
    // JSON strings may not contain raw line feeds or tabs, so each is written as a two-character
    // escape. Other characters pass unchanged, so the mappings must not contain quotes or
    // backslashes.
    std::string escaped;
    for (char c : mappings) {
        escaped += c == '\n'   ? std::string("\\n")
                   : c == '\t' ? std::string("\\t")
                               : std::string(1, c);
    }
    // The five hamsters owned here, 1, 3, 5, 7 and 10, are the ones named in the hamster lists of
    // the test actions. The bowl holds food 21, the food for which both action tables have rows.
    importSave(
        "{\n"
        "  \"tutorial_state\": 13,\n"
        "  \"is_finish_fureai_tutorial\": true,\n"
        "  \"extention_pages\": " +
        std::to_string(extentionPages) +
        ",\n"
        "  \"normal_coin\": 1000,\n"
        "  \"gold_coin\": 20,\n"
        "  \"food_item_no_0\": 21,\n"
        "  \"food_status_0\": 3600,\n"
        "  \"last_get_time\": \"" +
        std::to_string(START_TIME) +
        "\",\n"
        "  \"object_mapping_data\": \"" +
        escaped +
        "\",\n"
        "  \"possessing_hamster_data\": \"1\\tHam1\\t0\\n3\\tHam3\\t0\\n5\\tDaifuku\\t0\\n"
        "7\\tHam7\\t0\\n10\\tPoteto\\t0\\n\",\n"
        "  \"possessing_item_data\": \"1,1\\n2,1\\n3,1\\n21,2\\n\"" +
        extraKeys + "\n}\n");
}

MainScene* CageFixture::openCage(bool cameraMode, const engine::Vec2& position, bool showCageFull) {
    engine::RefPtr<engine::Scene> scene =
        MainScene::createScene(cameraMode, position, showCageFull);
    // No scene could be made, so the director is left as it was and the test gets null.
    if (!scene) {
        return nullptr;
    }
    engine::Director* director = engine::Director::getInstance();
    // The director is started with its first scene; a scene that already runs is replaced instead,
    // so a test can open the cage several times.
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    // One frame lets the director take up the new scene before screen looks for it.
    driver_->step();
    return screen();
}

// Finds the cage screen by its tag, or gives null while another scene is shown. The getters for
// the cage, its layer and the buttons all go through here and pass the null on.
MainScene* CageFixture::screen() const {
    engine::Scene* scene = settledScene();
    return scene ? scene->getChildByTag<MainScene*>(CageConstants::kScreenTag) : nullptr;
}

namespace {

// Looks at the direct children of the scene alone, unlike collect, and keeps their order. A null
// scene gives an empty list.
template <typename T>
std::vector<T*> popupsInScene(engine::Scene* scene) {
    std::vector<T*> found;
    if (scene) {
        for (const engine::RefPtr<engine::Node>& child : scene->getChildren()) {
            if (auto* popup = dynamic_cast<T*>(child.get())) {
                found.push_back(popup);
            }
        }
    }
    return found;
}

}  // namespace

FillFoodPopup* CageFixture::fillFoodPopup() const {
    const std::vector<FillFoodPopup*> popups = popupsInScene<FillFoodPopup>(settledScene());
    // If several are open, the last one in child order is taken. fillFoodPopupCount tells whether
    // there is more than one.
    return popups.empty() ? nullptr : popups.back();
}

int CageFixture::fillFoodPopupCount() const {
    return static_cast<int>(popupsInScene<FillFoodPopup>(settledScene()).size());
}

BuyConfirmPopup* CageFixture::buyConfirmPopup() const {
    const std::vector<BuyConfirmPopup*> popups = popupsInScene<BuyConfirmPopup>(settledScene());
    return popups.empty() ? nullptr : popups.back();
}

void CageFixture::confirmRefill() {
    // Holds a reference across the call below, so the popup is still alive for dismiss even if the
    // flow removes it from the scene.
    engine::RefPtr<FillFoodPopup> popup(fillFoodPopup());
    if (MainScene* cage = screen()) {
        // Calls the flow directly instead of tapping the button, so this works without knowing
        // where the button is.
        cage->getBowlFlow().onFillFoodOk();
    }
    if (popup) {
        popup->dismiss();
    }
}

engine::Scene* CageFixture::runningScene() const {
    return engine::Director::getInstance()->getRunningScene();
}

// While a transition runs, the director's running scene is the transition itself. The incoming
// scene is returned then, so lookups find the new screen before the effect has ended.
engine::Scene* CageFixture::settledScene() const {
    engine::Scene* scene = runningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(scene)) {
        return transition->getInScene();
    }
    return scene;
}

engine::Node* CageFixture::cageLayer() const {
    MainScene* cage = screen();
    return cage ? cage->getCageLayer() : nullptr;
}

engine::Node* CageFixture::cage() const {
    MainScene* cage = screen();
    return cage ? cage->getCage() : nullptr;
}

engine::Node* CageFixture::buttonLayer() const {
    MainScene* cage = screen();
    return cage ? cage->getButtonLayer() : nullptr;
}

engine::Node* CageFixture::inCage(int tag) const {
    engine::Node* picture = cage();
    return picture ? picture->getChildByTag(tag) : nullptr;
}

// Gives the middle of the node's content in world coordinates, whatever its anchor is. For a
// button of 200 by 80 the local point is (100, 40); the conversion then applies the transforms of
// the node and its parents.
engine::Vec2 CageFixture::worldPoint(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

// Drawing is optional: a test that needs pixels calls this first and can skip itself if it returns
// false. The fixture owns the renderer and the director gets a plain pointer, so it must stay
// alive until TearDown detaches it.
bool CageFixture::startDrawing() {
    renderer_ =
        engine::SdlRenderer::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight));
    if (!renderer_) {
        return false;
    }
    engine::Director::getInstance()->setRenderer(renderer_.get());
    return true;
}

bool CageFixture::logContains(const std::string& text) const { return logCount(text) > 0; }

// Counts the lines logged since SetUp that contain the text. A line counts once even if the text
// occurs in it twice.
int CageFixture::logCount(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines_) {
        if (line.find(text) != std::string::npos) {
            ++count;
        }
    }
    return count;
}

void CageFixture::setTutorialState(int state) const { TutorialState::setState(state); }

// Puts the document in force at once, without a request. It lasts until the Config instance is
// destroyed, which TearDown does.
void CageFixture::useConfig(const std::string& json) const {
    ASSERT_TRUE(Config::getInstance()->parseConfig(json)) << json;
}

std::string CageFixture::screenshotPath(const std::string& name) const {
    const fs::path directory = fs::path(HAMCAGE_SCREENSHOT_DIR);
    fs::create_directories(directory);
    return (directory / name).string();
}

// Gives the texts of all labels in the popup, in tree order, including those on its buttons. A
// popup that is not open gives an empty list, the same as one without labels.
std::vector<std::string> CageFixture::popupTexts(int number) const {
    std::vector<std::string> texts;
    std::vector<engine::Label*> labels;
    if (engine::Node* popup = PopupManager::getInstance()->getPopup(number)) {
        collect(popup, labels);
    }
    for (engine::Label* label : labels) {
        texts.push_back(label->getString());
    }
    return texts;
}

// Taps the leftmost or rightmost message button of a popup. True means that a tap was sent, not
// that the button acted on it; false means that there is no such popup or no button with its tag.
bool CageFixture::pressPopupButton(int number, bool right) {
    engine::Node* popup = PopupManager::getInstance()->getPopup(number);
    if (!popup) {
        return false;
    }
    std::vector<CustomMenuItem*> items;
    collect(popup, items);
    // The close button of a framed list is not one of the message buttons.
    std::vector<engine::Vec2> points;
    for (CustomMenuItem* item : items) {
        // Message buttons carry the popup's number as their tag, which tells them from other menu
        // items inside it.
        if (item->getTag() == number) {
            points.push_back(worldPoint(item));
        }
    }
    if (points.empty()) {
        return false;
    }
    // The order in the tree need not be the order on screen, so the points are sorted from left to
    // right. With a single button both ends are the same point, and either choice presses it.
    std::sort(points.begin(), points.end(),
              [](const engine::Vec2& a, const engine::Vec2& b) { return a.x < b.x; });
    driver_->tap(right ? points.back() : points.front());
    return true;
}

/*
 * Adds a small shop to the shell by writing tab-separated master tables and rebuilding the game's
 * data from them. SetUp needs the shell in place first, then writes the tables, reloads the master
 * data and only then rebuilds the user data. By default the screens use the shell's plain pictures
 * and no renderer is set here; useBuiltAssets switches to the real pictures and messages, and
 * drawFrames adds a renderer, which saveScreenshot relies on for its image.
 */
#include "support/ShopFixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/HeadlessDriver.h"
#include "game/user/UserData.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;

// A food bowl's object row with the game's own bowl pictures, fullest first.
std::string bowlRow(int itemNo) {
    // For item 21 this gives obj_food_21_1.png to obj_food_21_5.png, separated by commas without a
    // trailing one.
    std::string pictures;
    for (int fill = 1; fill <= 5; ++fill) {
        pictures += (fill > 1 ? "," : "") + std::string("obj_food_") + std::to_string(itemNo) +
                    "_" + std::to_string(fill) + ".png";
    }
    return std::to_string(itemNo) + "\t" + std::to_string(itemNo) + "\t0\t0\t" + pictures +
           "\t\t75,50,25,1\t0.0";
}

// The game's own item pictures, so that screenshots show them.
std::string pictureOf(int itemNo, int kind) {
    char name[32];
    if (kind == 1) {
        // The remainders keep the numbers within a fixed range of pictures. Foods 21 to 30 map to
        // their own number (21: 30 % 10 = 0, so food_21), toys 1 to 20 likewise (3: 22 % 20 = 2,
        // so toy_03), and pack 31 gets exchange_04.
        std::snprintf(name, sizeof name, "food_%d.png", 21 + (itemNo + 9) % 10);
    } else if (kind == 2) {
        std::snprintf(name, sizeof name, "exchange_%02d.png", 1 + itemNo % 4);
    } else {
        std::snprintf(name, sizeof name, "toy_%02d.png", 1 + (itemNo + 19) % 20);
    }
    return name;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// SdlRenderer, and unique_ptr needs the complete type to delete it.
ShopFixture::ShopFixture() = default;
ShopFixture::~ShopFixture() = default;

void ShopFixture::SetUp() {
    // The screens play sounds; tests hear nothing.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ShellFixture::SetUp();
    writeDataFile(
        "master_item_data.txt",
        joinLines({itemRow(1, 0, "Chew", false, 40, 3), itemRow(2, 0, "Wheel", false, 100, 3),
                   itemRow(3, 0, "Castle", true, 5, 1), itemRow(21, 1, "Seeds", false, 40, 0),
                   itemRow(22, 1, "Pellets", false, 30, 99, "Crunchy\\nseeds"),
                   itemRow(23, 1, "Berry", true, 3, 99), itemRow(31, 2, "Gold 3", false, 500, 0),
                   itemRow(33, 2, "Seeds 500", true, 5, 0)}));
    writeDataFile(
        "object_data.txt",
        joinLines({"1\t1\t1\t0\tobj_toy_01.png\t\t\t0.0", "2\t2\t2\t0\tobj_toy_02.png\t\t\t0.0",
                   "3\t3\t1\t0\tobj_toy_03.png\t\t\t0.0", bowlRow(21), bowlRow(22), bowlRow(23)}));
    writeDataFile("food_data.txt", joinLines({foodRow(21, 60), foodRow(22, 30), foodRow(23, 90)}));
    writeDataFile("shop_item_data.txt",
                  joinLines({"1\t1\t0\t0", "2\t2\t0\t0", "3\t3\t0\t0", "21\t21\t0\t0",
                             "22\t22\t0\t0", "23\t23\t0\t0", "31\t31\t0\t3", "33\t33\t500\t0"}));
    // An empty table, so that the player starts out owning nothing.
    writeDataFile("possessing_item_data.txt", "");
    // Runs once all the tables are written, since rows refer to each other by item number across
    // files.
    reloadMasterData();
    rebuildUserData();
}

void ShopFixture::TearDown() {
    ShellFixture::TearDown();
    // The director was given a raw pointer, so it must let go of the renderer before the renderer
    // is destroyed.
    engine::Director::getInstance()->setRenderer(nullptr);
    renderer_.reset();
}

std::string ShopFixture::itemRow(int itemNo, int kind, const std::string& name, bool chargeSeeds,
                                 int price, int maximum, const std::string& description) {
    // The item number fills the first two columns. A description holds a backslash and an n rather
    // than a real line feed, which would split the row in two.
    return std::to_string(itemNo) + "\t" + std::to_string(itemNo) + "\t" + std::to_string(kind) +
           "\t" + name + "\t" + description + "\t" + (chargeSeeds ? "1" : "0") + "\t" +
           std::to_string(price) + "\t" + pictureOf(itemNo, kind) + "\t" + std::to_string(maximum) +
           "\tx";
}

void ShopFixture::useBuiltAssets() const {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const fs::path root = files->getResourceRoot();
    const fs::path built = BuiltAssets::root();
    // Every picture folder of the built tree, linked beside this fixture's Data folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(built / "ja/res")) {
        const fs::path link = root / "ja/res" / entry.path().filename();
        // Folders that already exist are left alone, so the fixture's own tables are not replaced
        // by built ones.
        if (entry.is_directory() && !fs::exists(link)) {
            fs::create_directory_symlink(entry.path(), link);
        }
    }
    for (const char* language : {"ja", "en", "zh"}) {
        fs::create_directories(root / language);
        const fs::path link = root / language / "Localizable.strings";
        // create_symlink fails when the path exists, for example after writeMessages or an earlier
        // call, so the old file or link goes first.
        fs::remove(link);
        fs::create_symlink(built / language / "Localizable.strings", link);
    }
    // Replaces the shell's search path, so its plain pictures are no longer searched.
    files->setSearchPaths({"ja/res", (built / "studio").string(), (built / "fonts").string()});
    resetLocalizedStrings();
}

void ShopFixture::drawFrames() {
    renderer_ =
        engine::SdlRenderer::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight));
    ASSERT_TRUE(renderer_);
    engine::Director::getInstance()->setRenderer(renderer_.get());
}

bool ShopFixture::saveScreenshot(const std::string& name) {
    // Steps one more frame before saving, so each screenshot also advances the game by a frame.
    driver().step();
    fs::create_directories(HAMCAGE_SCREENSHOT_DIR);
    return driver().saveScreenshot(std::string(HAMCAGE_SCREENSHOT_DIR) + "/" + name + ".png");
}

void ShopFixture::setSeeds(int freeSeeds, int chargeSeeds) const {
    user()->setFreeCoinNum(freeSeeds, true);
    user()->setChargeCoinNum(chargeSeeds, true);
}

void ShopFixture::setOwned(int itemNo, int count) const {
    // The user data takes a change rather than a total: with 3 owned and a count of 1, it is given
    // -2.
    const int now = user()->getPossessingItemNum(itemNo);
    user()->addPossessingItemNum(itemNo, count - now);
}

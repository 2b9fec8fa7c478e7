/*
 * Prepares a small, fixed world for tests of the layout editor and gives them helpers to open it,
 * tap it and read it back. SetUp writes the data tables and messages, importEditor then supplies a
 * save, and openEditor runs the scene. The lookup helpers start from the settled scene on each
 * call and give null when a step on the way is missing, while the tapping helpers turn such a null
 * into a test failure. Changes made in the editor can be checked on screen through the markers or
 * in the store through storedMapping.
 */
#include "support/LayoutFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TableView.h"
#include "game/popup/PopupManager.h"
#include "game/scene/layout/LayoutConstants.h"
#include "game/scene/layout/LayoutItemTable.h"
#include "game/scene/layout/LayoutMarkers.h"
#include "game/scene/layout/LayoutScene.h"
#include "game/ui/CustomMenuItem.h"
#include "game/user/ObjectMappingData.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;
using namespace LayoutConstants;

// Tabs go between values only, and an empty value keeps its place: {"1", "", "x"} gives 1, two
// tabs, then x. A row must therefore pass "" for a column it leaves blank, or the later ones
// shift.
std::string columns(const std::vector<std::string>& values) {
    std::string row;
    for (size_t i = 0; i < values.size(); ++i) {
        row += (i > 0 ? "\t" : "") + values[i];
    }
    return row;
}

// Newlines and tabs become two-character JSON escapes, so rows of several lines fit in one JSON
// string. Other characters pass through unchanged, so the text must hold no quotes or backslashes.
std::string escapeJson(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c == '\n'   ? std::string("\\n")
                   : c == '\t' ? std::string("\\t")
                               : std::string(1, c);
    }
    return escaped;
}

// The editor's pictures from the built game, copied once per test process into a directory
// found through a search path (the built tree itself would also bring its master data). The
// path is never freed, so the clean-up at exit can still read it.
const std::string& pictureDirectory() {
    static const std::string* directory = [] {
        std::string pattern =
            (fs::temp_directory_path() / "hamcage-layout-pictures-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            // An empty string records the failure for the rest of the process; SetUp checks for it
            // and stops there.
            return new std::string();
        }
        const fs::path from = fs::path(BuiltAssets::root()) / "ja/res";
        const fs::path to = fs::path(pattern) / "ja/res";
        // With an error code, a source folder that cannot be opened gives an empty iteration
        // instead of an exception, so the other folders are still copied.
        std::error_code error;
        for (const char* folder : {"Layout", "Shop", "Common", "Item", "Tutorial"}) {
            fs::create_directories(to / folder, error);
            for (const auto& entry : fs::directory_iterator(from / folder, error)) {
                if (entry.is_regular_file()) {
                    fs::copy_file(entry.path(), to / folder / entry.path().filename(),
                                  fs::copy_options::overwrite_existing, error);
                }
            }
        }
        return new std::string(pattern);
    }();
    return *directory;
}

// The global object's destructor runs at normal process exit, after the tests, because they all
// share the one directory. The error code keeps a failed removal from throwing out of the
// destructor.
struct PictureDirectoryCleanup {
    ~PictureDirectoryCleanup() {
        std::error_code ignored;
        if (!pictureDirectory().empty()) {
            fs::remove_all(pictureDirectory(), ignored);
        }
    }
} g_cleanup;

template <typename T>
void collect(engine::Node* root, std::vector<T*>& found) {
    for (const engine::RefPtr<engine::Node>& child : root->getChildren()) {
        if (auto* match = dynamic_cast<T*>(child.get())) {
            found.push_back(match);
        }
        collect(child.get(), found);
    }
}

// Pages count from 0 in the calls and from 1 in the file: position(7, 0, 1, ...) writes page 2.
// `related` lists the ids of overlapping positions, separated by commas, or is "0" for none.
std::string position(int id, int kind, int page, int x, int y, const std::string& related) {
    return columns({"0", std::to_string(id), std::to_string(kind), std::to_string(page + 1),
                    std::to_string(x), std::to_string(y), related, "0"});
}

// A price is in gold seeds when `gold` is set and in free seeds otherwise; a limit of 0 means that
// there is none.
std::string item(int no, int kind, const std::string& name, bool gold, int price,
                 const std::string& image, int limit) {
    return columns({"0", std::to_string(no), std::to_string(kind), name, "-", gold ? "1" : "0",
                    std::to_string(price), image, std::to_string(limit), "-"});
}

std::string bowl(int no, const std::string& stem) {
    std::string images;
    for (int i = 1; i <= 5; ++i) {
        images += (i > 1 ? "," : "") + stem + "_" + std::to_string(i) + ".png";
    }
    return columns(
        {std::to_string(no), std::to_string(no), "0", "0", images, "", "75,50,25,1", "0.0"});
}

}  // namespace

void LayoutFixture::SetUp() {
    CageFixture::SetUp();
    // Dropped here and again in TearDown, so no Config instance passes from one test to the next.
    Config::destroyInstance();
    // A failed assertion returns from SetUp at once, so none of the data below is written.
    ASSERT_FALSE(pictureDirectory().empty());
    engine::FileUtils::getInstance()->addSearchPath(pictureDirectory());
    // The layout files of the popups the editor opens (the buy confirmation).
    engine::FileUtils::getInstance()->addSearchPath(BuiltAssets::root() + "/studio", false);

    // An overlap is written from both sides: 2 and 3 name 4, and 4 names "2,3". A change to one
    // row needs the matching change in the other.
    writeDataFile("object_pos_data.txt",
                  joinLines({position(1, 0, 0, 150, 560, "0"), position(2, 1, 0, 300, 600, "4"),
                             position(3, 1, 0, 460, 600, "4"), position(4, 2, 0, 380, 560, "2,3"),
                             position(5, 1, 0, 200, 300, "0"), position(6, 2, 0, 470, 300, "0"),
                             position(7, 0, 1, 150, 560, "0"), position(8, 1, 1, 400, 300, "0"),
                             position(9, 1, 0, 560, 420, "0"), position(10, 1, 0, 100, 100, "0")}));
    writeDataFile("master_item_data.txt",
                  joinLines({item(1, 0, "Wheel", false, 80, "toy_01.png", 3),
                             item(2, 0, "Tunnel", false, 150, "toy_02.png", 3),
                             item(3, 0, "House", false, 120, "toy_03.png", 3),
                             item(4, 0, "Swing", true, 5, "toy_04.png", 0),
                             item(21, 1, "Seeds", false, 50, "food_21.png", 99),
                             item(22, 1, "Gold mix", true, 5, "food_22.png", 99),
                             item(23, 1, "Carrot", false, 20, "food_23.png", 99),
                             item(24, 1, "Cabbage", false, 25, "food_24.png", 99),
                             item(25, 1, "Apple", false, 50, "food_25.png", 99),
                             item(26, 1, "Pumpkin seeds", false, 80, "food_26.png", 99),
                             item(27, 1, "Broccoli", false, 35, "food_27.png", 99),
                             item(28, 1, "Clover", false, 10, "food_28.png", 0),
                             item(31, 2, "3 gold seeds", false, 500, "exchange_01.png", 0),
                             item(33, 2, "500 seeds", true, 5, "exchange_03.png", 0)}));
    // Toys are spelled out because their pictures and times differ, while the foods share the bowl
    // layout. Only 22 uses the "gold" stem; the other foods show the same "seeds" pictures, so a
    // picture alone does not tell them apart.
    writeDataFile(
        "object_data.txt",
        joinLines({columns({"1", "1", "1", "1", "wheel_1.png,wheel_2.png", "", "", "0.25"}),
                   columns({"2", "2", "2", "2", "tunnel_1.png,tunnel_2.png",
                            "tunnel_back_1.png,tunnel_back_2.png", "", "0.5"}),
                   columns({"3", "3", "1", "0", "house.png", "", "", "0.0"}),
                   columns({"4", "4", "2", "0", "tunnel_1.png", "", "", "0.0"}), bowl(21, "seeds"),
                   bowl(22, "gold"), bowl(23, "seeds"), bowl(24, "seeds"), bowl(25, "seeds"),
                   bowl(26, "seeds"), bowl(27, "seeds"), bowl(28, "seeds")}));
    std::vector<std::string> foods;
    std::vector<std::string> shop;
    for (int no : {1, 2, 3, 4}) {
        shop.push_back(columns({std::to_string(no), std::to_string(no), "0", "0"}));
    }
    for (int no = 21; no <= 28; ++no) {
        // Food 22 gets 30 minutes and the others 60, which lets a test tell by the time which food
        // was put out.
        foods.push_back(foodRow(no, no == 22 ? 30 : 60));
        shop.push_back(columns({std::to_string(no), std::to_string(no), "0", "0"}));
    }
    // The last two columns are what a pack gives, free seeds and then gold: 31 gives 3 gold and 33
    // gives 500 free seeds. They are 0 for ordinary items.
    shop.push_back(columns({"31", "31", "0", "3"}));
    shop.push_back(columns({"33", "33", "500", "0"}));
    writeDataFile("food_data.txt", joinLines(foods));
    writeDataFile("shop_item_data.txt", joinLines(shop));
    writeDataFile("possessing_item_data.txt", "21,3\n1,1\n3,1\n");
    reloadMasterData();

    // The editor's messages beside the cage's.
    const fs::path messages = fs::path(engine::FileUtils::getInstance()->getResourceRoot()) /
                              getLocalizedFolder() / "Localizable.strings";
    // Appending keeps the strings already in the file. The stream is a temporary that closes at
    // the end of this statement, so the new lines are on disk before the strings are reset below.
    std::ofstream(messages, std::ios::binary | std::ios::app)
        << "\"layout_set_food_msg\" = \"Put %s here?\";\n"
           "\"layout_no_have_item_msg\" = \"You have no %s yet.\";\n"
           "\"layout_all_setting_msg\" = \"Every %s is out.\";\n"
           "\"empty_food_text\" = \"None\";\n"
           "\"popup_req_set_food\" = \"Put out some food!\";\n";
    resetLocalizedStrings();
}

void LayoutFixture::TearDown() {
    // These members are static and outlive the scene, so a selection left by one test would
    // otherwise still be set when the next one opens an editor.
    LayoutScene::select_item_no = 0;
    LayoutScene::select_obj_pos_data = nullptr;
    LayoutScene::map_select_frames.clear();
    Config::destroyInstance();
    CageFixture::TearDown();
}

// Writes the save as JSON text by hand. Placements and items arrive with real newlines and go
// through escapeJson; the hamster rows in the literal are already escaped and must not be escaped
// twice. Hamsters 1, 3, 5, 7 and 10 are owned in every save made here.
void LayoutFixture::importEditor(int extentionPages, const std::string& mappings,
                                 const std::string& possessing, int freeSeeds, int goldSeeds,
                                 int tutorialState) {
    importSave(
        "{\n"
        "  \"tutorial_state\": " +
        std::to_string(tutorialState) +
        ",\n"
        "  \"is_finish_fureai_tutorial\": true,\n"
        "  \"extention_pages\": " +
        std::to_string(extentionPages) +
        ",\n"
        "  \"normal_coin\": " +
        std::to_string(freeSeeds) +
        ",\n"
        "  \"gold_coin\": " +
        std::to_string(goldSeeds) +
        ",\n"
        "  \"last_get_time\": \"" +
        std::to_string(START_TIME) +
        "\",\n"
        "  \"object_mapping_data\": \"" +
        escapeJson(mappings) +
        "\",\n"
        "  \"possessing_hamster_data\": \"1\\tHam1\\t0\\n3\\tHam3\\t0\\n5\\tDaifuku\\t0\\n"
        "7\\tHam7\\t0\\n10\\tPoteto\\t0\\n\",\n"
        "  \"possessing_item_data\": \"" +
        escapeJson(possessing) + "\"\n}\n");
}

// Replaces the running scene if there is one and otherwise runs the first, so a test can open the
// editor more than once. The result is null when no scene could be made or the settled scene holds
// no editor. The scene tree owns the returned editor, so the pointer must not be kept past that
// scene.
LayoutScene* LayoutFixture::openEditor(int itemNo, bool openTab, bool askFood,
                                       const engine::Vec2& cagePosition) {
    engine::RefPtr<engine::Scene> scene =
        LayoutScene::createScene(itemNo, openTab, askFood, cagePosition);
    if (!scene) {
        return nullptr;
    }
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene()) {
        director->replaceScene(scene);
    } else {
        director->runWithScene(scene);
    }
    driver().step();
    settle();
    return editor();
}

// Searched again on each call, so after a change of scene the helpers built on it do not use an
// old pointer.
LayoutScene* LayoutFixture::editor() const {
    engine::Scene* scene = settledScene();
    return scene ? scene->getChildByTag<LayoutScene*>(kScreenTag) : nullptr;
}

engine::Node* LayoutFixture::editorCage() const {
    LayoutScene* layout = editor();
    return layout ? layout->getCage() : nullptr;
}

engine::Node* LayoutFixture::underMenuNode(int tag) const {
    LayoutScene* layout = editor();
    engine::Node* menu = layout ? layout->getUnderMenu() : nullptr;
    return menu ? menu->getChildByTag(tag) : nullptr;
}

engine::ui::TableView* LayoutFixture::itemTable() const {
    LayoutScene* layout = editor();
    return layout ? layout->getItemTable() : nullptr;
}

// Cuts the path after its last "/res/": "/tmp/a/ja/res/Shop/b.png" gives "Shop/b.png". Taking the
// last one keeps a folder of that name higher up from mattering. A path without it comes back
// whole.
std::string LayoutFixture::pictureOf(engine::Node* node) const {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) {
        return "";
    }
    const std::string& path = sprite->getTexture()->getPath();
    const std::string::size_type res = path.rfind("/res/");
    return res == std::string::npos ? path : path.substr(res + 5);
}

engine::Node* LayoutFixture::marker(int positionId) const {
    engine::Node* cage = editorCage();
    return cage ? cage->getChildByTag(LayoutMarkers::markerTag(positionId)) : nullptr;
}

std::string LayoutFixture::markerPicture(int positionId) const {
    return pictureOf(marker(positionId));
}

// The assertion leaves only this helper. The calling test is marked as failed but goes on with its
// next line. The tap is not followed by a settle.
void LayoutFixture::tapMarker(int positionId) {
    engine::Node* node = marker(positionId);
    ASSERT_NE(node, nullptr) << "no marker at position " << positionId;
    driver().tap(worldPoint(node));
}

// The tap aims at the middle of nothing but the tab's first child, so a tab without children fails
// here before front() is used.
void LayoutFixture::tapTab(int tag) {
    engine::Node* tab = underMenuNode(tag);
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(tab->getChildren().empty());
    driver().tap(worldPoint(tab->getChildren().front().get()));
    settle();
}

// Goes through the rows that the table's data source reports; one row can hold several bases, and
// a base carries its item number as its tag. The answer depends on the tab that is open, so the
// right tab must be chosen first.
engine::Node* LayoutFixture::itemBase(int itemNo) const {
    engine::ui::TableView* table = itemTable();
    if (!table) {
        return nullptr;
    }
    const ssize_t rows = table->getDataSource()->numberOfCellsInTableView(table);
    for (ssize_t row = 0; row < rows; ++row) {
        for (engine::Node* base : LayoutItemTable::basesOfCell(table->cellAtIndex(row))) {
            if (base->getTag() == itemNo) {
                return base;
            }
        }
    }
    return nullptr;
}

// The icon is taken to be the base's first child, so the order in which a base gets its children
// matters here.
engine::Node* LayoutFixture::itemIcon(int itemNo) const {
    engine::Node* base = itemBase(itemNo);
    return base && !base->getChildren().empty() ? base->getChildren().front().get() : nullptr;
}

// Returns right after the tap; a test that needs a slide or popup to finish calls settle itself.
void LayoutFixture::pickItem(int itemNo) {
    engine::Node* base = itemBase(itemNo);
    ASSERT_NE(base, nullptr) << "item " << itemNo << " is not in the table";
    driver().tap(worldPoint(base));
}

void LayoutFixture::settle() { driver().runSeconds(0.5); }

std::vector<std::string> LayoutFixture::texts(int number) const { return popupTexts(number); }

bool LayoutFixture::pressButton(int number, bool yes) {
    // Yes stands on the right of no.
    if (!pressPopupButton(number, yes)) {
        return false;
    }
    driver().step();
    return true;
}

std::string LayoutFixture::storedMapping(int positionId) const {
    const std::string stored = settings()->getStringForKey("object_mapping_data");
    // The comma belongs to the prefix: position 1 looks for "1," and so does not match a line that
    // starts with "10,".
    const std::string prefix = std::to_string(positionId) + ",";
    std::string::size_type start = 0;
    while (start < stored.size()) {
        std::string::size_type end = stored.find('\n', start);
        if (end == std::string::npos) {
            // The last line may lack a newline. It then ends at the end of the text, and start
            // moves past the size, which ends the loop.
            end = stored.size();
        }
        const std::string line = stored.substr(start, end - start);
        if (line.compare(0, prefix.size(), prefix) == 0) {
            return line;
        }
        start = end + 1;
    }
    return "";
}

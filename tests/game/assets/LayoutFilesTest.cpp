// The shipped layout files, read through the engine's layout loader from the built asset tree:
// each one loads, and every node the screens and popups look up in it is there, of the kind
// the code casts it to. A missing or mistyped node would only show as an empty or dead part of
// a screen, with no message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "support/BuiltAssets.h"

namespace {

namespace fs = std::filesystem;
using engine::ui::NodeLookup;

// What the code casts a looked-up node to.
enum class Kind { NODE, WIDGET, IMAGE, TEXT, BUTTON, BAR };

// One name and the class its node must have. NODE is for nodes the code uses without a cast to a
// more special class.
struct Lookup {
    const char* name;
    Kind kind;
};

// One row of the table. The strings are plain pointers, which is enough because the rows are
// filled from literals.
struct LayoutLookups {
    const char* file;   // below studio/, without ".json"
    const char* scope;  // the lookups run below this node ("" = the whole layout)
    // Names are sought below scope, and each one is checked on its own, so their order has no
    // effect on the result.
    std::vector<Lookup> lookups;
};

// Per layout file, the names the code looks up in it and the kind it expects. A screen that
// ships a new layout adds its row; LayoutLookupTableTest keeps the table and the code together.
const std::vector<LayoutLookups>& layoutLookups() {
    using K = Kind;
    // Built on the first call and kept until the program ends, so the row pointers that rowOf
    // hands out stay valid.
    static const std::vector<LayoutLookups> table = {
        // ShopScene, through TabbedScreenLayout
        {"SceneShop",
         "",
         {{"content", K::WIDGET},
          {"list_header", K::NODE},
          {"list_bg", K::NODE},
          {"tab_food", K::BUTTON},
          {"tab_hobby", K::BUTTON},
          {"tab_hamster", K::BUTTON},
          {"tab_exchange", K::BUTTON},
          {"ham_food", K::NODE},
          {"ham_hobby", K::NODE},
          {"ham_hamster", K::NODE},
          {"ham_exchange", K::NODE}}},
        // ItemScene, through TabbedScreenLayout
        {"SceneItem",
         "",
         {{"content", K::WIDGET},
          {"list_header", K::NODE},
          {"list_bg", K::NODE},
          {"tab_food", K::BUTTON},
          {"tab_hobby", K::BUTTON},
          {"ham_food", K::NODE},
          {"ham_hobby", K::NODE}}},
        // ShopListView and HobbyView: one row, cloned from "root" of the cached layout
        {"ItemShop",
         "root",
         {{"root", K::WIDGET},
          {"base", K::IMAGE},
          {"img_item", K::IMAGE},
          {"img_size", K::IMAGE},
          {"txt_name", K::TEXT},
          {"txt_desc_1", K::TEXT},
          {"txt_desc_2", K::TEXT},
          {"txt_desc_3", K::TEXT},
          {"tane_base", K::IMAGE},
          {"txt_tane", K::TEXT},
          {"btn_buy", K::BUTTON}}},
        // ItemGridView: one cell, cloned from "root" of the cached layout
        {"ItemItem",
         "root",
         {{"root", K::WIDGET},
          {"img_base", K::IMAGE},
          {"img_item", K::IMAGE},
          {"img_tane", K::IMAGE},
          {"img_size", K::IMAGE},
          {"txt_name", K::TEXT}}},
        // BuyConfirmPopup
        {"PopupBuyConfirm",
         "",
         {{"title_price", K::TEXT},     {"title_num", K::TEXT},     {"title_have", K::TEXT},
          {"img_item", K::IMAGE},       {"img_size", K::IMAGE},     {"txt_name", K::TEXT},
          {"txt_tane", K::TEXT},        {"txt_num", K::TEXT},       {"btn_minus", K::BUTTON},
          {"btn_minus_sub", K::BUTTON}, {"btn_plus", K::BUTTON},    {"btn_plus_sub", K::BUTTON},
          {"btn_ok", K::BUTTON},        {"btn_cancel", K::BUTTON},  {"item_back", K::IMAGE},
          {"img_tane", K::IMAGE},       {"header_frame", K::IMAGE}, {"txt_have_tane", K::TEXT},
          {"txt_have_item", K::TEXT},   {"txt_confirm", K::TEXT}}},
        // ItemDetailPopup
        {"PopupItemDetail",
         "",
         {{"img_put_num", K::IMAGE},
          {"img_have_num", K::IMAGE},
          {"img_item", K::IMAGE},
          {"img_size", K::IMAGE},
          {"img_tane", K::IMAGE},
          {"item_back", K::IMAGE},
          {"txt_name", K::TEXT},
          {"txt_desc_1", K::TEXT},
          {"txt_desc_2", K::TEXT},
          {"txt_desc_3", K::TEXT},
          {"txt_put", K::TEXT},
          {"txt_have", K::TEXT},
          {"btn_close", K::BUTTON},
          {"btn_put", K::BUTTON}}},
        // FillFoodPopup
        {"PopupFillFood",
         "",
         {{"img_food_base", K::IMAGE},
          {"img_item", K::IMAGE},
          {"txt_name", K::TEXT},
          {"txt_have", K::TEXT},
          {"txt_desc_1", K::TEXT},
          {"txt_desc_2", K::TEXT},
          {"txt_desc_3", K::TEXT},
          {"meter", K::BAR},
          {"title_have", K::IMAGE},
          {"btn_close", K::BUTTON},
          {"btn_other", K::BUTTON},
          {"btn_fill", K::BUTTON}}},
        // HamsterView: the hamster tab's one item
        {"ItemShopHam",
         "",
         {{"ham_base", K::IMAGE},
          {"txt_hukidashi", K::TEXT},
          {"txt_tane_1", K::TEXT},
          {"tane_base_1", K::IMAGE},
          {"btn_gacha", K::BUTTON},
          {"extend_base", K::IMAGE},
          {"img_extend", K::IMAGE},
          {"txt_tane_2", K::TEXT},
          {"tane_base_2", K::IMAGE},
          {"txt_cage_title", K::TEXT},
          {"txt_cage_desc_1", K::TEXT},
          {"txt_cage_desc_2", K::TEXT},
          {"txt_cage_desc_3", K::TEXT},
          {"btn_extend", K::BUTTON},
          {"btn_ham_list", K::BUTTON}}},
        // GetHamResultPopup (the profile through HamsterProfile)
        {"PopupGetHamResult",
         "",
         {{"img_ham", K::NODE},
          {"base1", K::IMAGE},
          {"base2", K::IMAGE},
          {"txt_name", K::TEXT},
          {"txt_syurui", K::TEXT},
          {"txt_seikaku", K::TEXT},
          {"txt_like", K::TEXT},
          {"bg", K::IMAGE},
          {"light", K::NODE},
          {"rank1", K::NODE},
          {"rank2", K::NODE},
          {"rank3", K::NODE},
          {"rank4", K::NODE},
          {"rank5", K::NODE},
          {"btn_cage", K::BUTTON},
          {"btn_shop", K::BUTTON}}},
        // GetHamListPopup
        {"PopupGetHamList",
         "",
         {{"btn_close", K::BUTTON},
          {"img_title", K::IMAGE},
          {"img_fukidasi", K::IMAGE},
          {"listview", K::WIDGET}}},
        // GetHamListPopup: one row, cloned from "root" of the cached layout
        {"ItemGetHam",
         "root",
         {{"root", K::WIDGET},
          {"img_ham", K::NODE},
          {"img_base", K::IMAGE},
          {"txt_name", K::TEXT},
          {"txt_syurui", K::TEXT},
          {"txt_seikaku", K::TEXT},
          {"txt_like", K::TEXT},
          {"rank1", K::NODE},
          {"rank2", K::NODE},
          {"rank3", K::NODE},
          {"rank4", K::NODE},
          {"rank5", K::NODE},
          {"img_got_mask", K::IMAGE}}},
        // PurchasePopup
        {"PopupPurchase",
         "",
         {{"btn_close", K::BUTTON},
          {"img_title", K::IMAGE},
          {"listview", K::WIDGET},
          {"btn_tokuteisyo", K::BUTTON}}},
        // PurchasePopup: one row per coin pack
        {"ItemPurchase",
         "",
         {{"icon", K::IMAGE},
          {"price", K::TEXT},
          {"img_sale", K::NODE},
          {"txt_sale", K::TEXT},
          {"base", K::IMAGE}}},
        // AlbumScene
        {"SceneAlbumList",
         "",
         {{"listview", K::WIDGET},
          {"base_body", K::NODE},
          {"base_footer", K::NODE},
          {"img_ham", K::IMAGE},
          {"base_title", K::IMAGE},
          {"btn_delete", K::BUTTON}}},
        // AlbumScene: one photo cell, cloned from "root" of the cached layout
        {"ItemAlbumList",
         "root",
         {{"root", K::WIDGET},
          {"chk_delete", K::WIDGET},
          {"tape", K::NODE},
          {"img_album", K::IMAGE}}},
        // AlbumDetailPopup
        {"PopupAlbumDetail",
         "",
         {{"img_album", K::IMAGE},
          {"tape", K::NODE},
          {"btn_close", K::BUTTON},
          {"btn_delete", K::BUTTON},
          {"btn_ig", K::BUTTON},
          {"btn_fb", K::BUTTON},
          {"btn_line", K::BUTTON},
          {"btn_tw", K::BUTTON},
          {"img_get", K::NODE}}},
        // HamListScene
        {"SceneLibraryList",
         "",
         {{"listview", K::WIDGET}, {"base_body", K::NODE}, {"base_footer", K::NODE}}},
        // HamListCell: one hamster, cloned from "root" of the cached layout
        {"ItemLibraryList",
         "root",
         {{"root", K::WIDGET},
          {"btn_detail", K::BUTTON},
          {"btn_albam", K::BUTTON},
          {"btn_action", K::BUTTON},
          {"ic_new", K::NODE},
          {"txt_name", K::TEXT},
          {"img_ham", K::NODE},
          {"img_base", K::IMAGE}}},
        // HamDetailScene
        {"SceneHamDetail",
         "",
         {{"scrollview", K::NODE},  {"content", K::NODE},    {"base_body", K::NODE},
          {"base_footer", K::NODE}, {"img_ham", K::NODE},    {"img_base_1", K::IMAGE},
          {"img_base_2", K::IMAGE}, {"txt_syurui", K::TEXT}, {"txt_taikaku", K::TEXT},
          {"txt_seikaku", K::TEXT}, {"txt_like", K::TEXT},   {"txt_hobukuro", K::TEXT},
          {"rank1", K::NODE},       {"rank2", K::NODE},      {"rank3", K::NODE},
          {"rank4", K::NODE},       {"rank5", K::NODE},      {"lb_natuki", K::BAR},
          {"txt_natuki", K::TEXT},  {"name_base", K::NODE},  {"txt_name", K::TEXT}}},
        // ActionListScene
        {"SceneActionList",
         "",
         {{"listview", K::WIDGET},
          {"base_body", K::NODE},
          {"base_footer", K::NODE},
          {"img_ham", K::IMAGE},
          {"base_title", K::IMAGE}}},
        // ActionListScene: one action, cloned from "root" of the cached layout
        {"ItemActionList",
         "root",
         {{"root", K::WIDGET},
          {"txt_no", K::TEXT},
          {"img_ham", K::IMAGE},
          {"img_base", K::WIDGET},
          {"ic_new", K::NODE}}},
        // ActionDetailPopup: one page
        {"PopupActionDetail",
         "",
         {{"btn_close", K::BUTTON},
          {"btn_ig", K::BUTTON},
          {"btn_fb", K::BUTTON},
          {"btn_line", K::BUTTON},
          {"btn_tw", K::BUTTON},
          {"img_ham", K::IMAGE},
          {"img_get", K::NODE},
          {"txt_no", K::TEXT},
          {"txt_desc_1", K::TEXT},
          {"txt_desc_2", K::TEXT},
          {"txt_desc_3", K::TEXT}}},
    };
    return table;
}

// Finds the row whose file equals the given name, without ".json" and with any subfolder in front.
// The first match wins, so a second row for the same file would never be used by the layout test.
// Returns null when there is none, which the caller turns into a failure that asks for a new row.
const LayoutLookups* rowOf(const std::string& file) {
    for (const LayoutLookups& row : layoutLookups()) {
        // Compares text, not pointers, because file is a std::string.
        if (file == row.file) {
            return &row;
        }
    }
    return nullptr;
}

// Tests the real class at run time, so a node of a class derived from the wanted one passes as
// well. The node must not be null: NODE would accept it, and the other kinds would report a
// missing node as one of the wrong class.
bool isOfKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case Kind::NODE:
            return true;
        case Kind::WIDGET:
            return dynamic_cast<engine::ui::Widget*>(node) != nullptr;
        case Kind::IMAGE:
            return dynamic_cast<engine::ui::ImageView*>(node) != nullptr;
        case Kind::TEXT:
            return dynamic_cast<engine::ui::Text*>(node) != nullptr;
        case Kind::BUTTON:
            return dynamic_cast<engine::ui::Button*>(node) != nullptr;
        case Kind::BAR:
            return dynamic_cast<engine::ui::LoadingBar*>(node) != nullptr;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators points here when Kind grows.
    return false;
}

// The word for a failure message, put after "is not a". A new Kind needs a case here and in
// isOfKind.
const char* kindName(Kind kind) {
    switch (kind) {
        case Kind::NODE:
            return "node";
        case Kind::WIDGET:
            return "widget";
        case Kind::IMAGE:
            return "image";
        case Kind::TEXT:
            return "text";
        case Kind::BUTTON:
            return "button";
        case Kind::BAR:
            return "loading bar";
    }
    return "?";
}

// The layouts as they lie in the source assets, not in the built tree. The names of the tests come
// from here while the loading goes through the built tree, so a layout that the build leaves out
// shows up as one that does not load.
fs::path studioSources() { return fs::path(HAMCAGE_TEST_ASSETS) / "studio"; }

// The layout files the assets ship, by name without ".json", sorted.
std::vector<std::string> shippedLayouts() {
    std::vector<std::string> names;
    // Throws if the folder does not exist. The list is needed to register the tests, so that would
    // happen before any of them runs.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(studioSources())) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Keeps the path below studio, so studio/a/B.json becomes "a/B". That is the form
            // expected in the table's file column and passed on to the loader.
            names.push_back(
                fs::relative(entry.path(), studioSources()).replace_extension().string());
        }
    }
    // Directories are walked in no fixed order; sorting gives the tests the same order on every
    // machine.
    std::sort(names.begin(), names.end());
    return names;
}

// Adds nothing of its own; it exists to give TEST_P a fixture whose parameter is a layout name.
class LayoutFilesTest : public ::testing::TestWithParam<std::string> {};

// Loads one layout, finds its row and then seeks each listed name. The first three steps end the
// test when they fail, because the later ones would have nothing to work on; a fault in a single
// node is only recorded.
TEST_P(LayoutFilesTest, LoadsAndHoldsEveryNodeTheCodeLooksUp) {
    const std::string file = GetParam() + ".json";
    BuiltAssets assets;
    // The name the game passes: the loader maps ".csb" to our ".json" file.
    engine::RefPtr<engine::Node> layout = engine::ui::LayoutLoader::createNode(GetParam() + ".csb");
    // Without a layout there is no tree to search, and the calls below would start from null.
    ASSERT_TRUE(layout) << file << " does not load";

    // Looked up by the bare name, without an extension, as the table writes it. A shipped layout
    // that has no row fails here, so a new file cannot go unchecked.
    const LayoutLookups* row = rowOf(GetParam());
    ASSERT_TRUE(row) << file << " has no row in layoutLookups(): list the node names its screen "
                     << "looks up in it";
    engine::Node* scope = layout.get();
    // True when the scope string is not empty. With "" the search begins at the top of the layout.
    if (*row->scope) {
        // Rows that the game clones from "root" are searched from that node, since a clone carries
        // only what lies below it. A name found elsewhere in the file would be of no use to the
        // code.
        scope = NodeLookup::seekNodeByName(layout.get(), row->scope);
        ASSERT_TRUE(scope) << file << " has no node \"" << row->scope << "\"";
    }
    for (const Lookup& lookup : row->lookups) {
        engine::Node* node = NodeLookup::seekNodeByName(scope, lookup.name);
        // Null is handled before the kind is tested, which gives a missing node and a mistyped one
        // different messages.
        if (!node) {
            ADD_FAILURE() << file << " has no node \"" << lookup.name << "\"";
        } else if (!isOfKind(node, lookup.kind)) {
            // Recorded without leaving the loop, so one run shows every wrong node of the layout.
            ADD_FAILURE() << file << ": node \"" << lookup.name << "\" is not a "
                          << kindName(lookup.kind);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Studio, LayoutFilesTest, ::testing::ValuesIn(shippedLayouts()), [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "a/B" becomes
        // "a_B". The results must also differ from each other: layouts called "a/B" and "a_B"
        // would end up with the same name, which GoogleTest refuses.
        std::string name = info.param;
        std::replace_if(
            name.begin(), name.end(),
            [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

// The table follows the code: every node-name constant the game defines ("kNode…") is listed
// for some layout ("%d" stands for a number), and every row names a shipped layout.
TEST(LayoutLookupTableTest, CoversEveryNodeNameTheGameDefines) {
    // Names from all rows go into one set, so a constant passes if any layout lists it; which
    // screen uses it is not compared. The check runs one way only: a listed name needs no constant
    // behind it.
    std::set<std::string> listed;
    for (const LayoutLookups& row : layoutLookups()) {
        // The opposite direction of the check in LayoutFilesTest: there every file needs a row,
        // here every row needs a file, so a row left behind after a layout is deleted or renamed
        // is reported.
        EXPECT_TRUE(fs::is_regular_file(studioSources() / (std::string(row.file) + ".json")))
            << "layoutLookups() has a row for " << row.file << ".json, which is not shipped";
        for (const Lookup& lookup : row.lookups) {
            listed.insert(lookup.name);
        }
    }
    // The first group takes the constant's name, the second the text between the quotes: kNodeRank
    // = "rank%d" gives kNodeRank and rank%d. The equals sign must follow the name with nothing but
    // white space between, so a definition written with [] after the name is not matched.
    static const std::regex constant("\\b(kNode[A-Za-z0-9_]*)\\s*=\\s*\"([^\"]*)\"");
    // Counts the matches over all files, for the check after the loop.
    int constants = 0;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(HAMCAGE_GAME_SOURCES)) {
        const std::string extension = entry.path().extension().string();
        // Directories and other file types are passed over, so only .cpp and .h files are searched
        // for constants.
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The match iterators point into this string, so it has to be a named variable that lives
        // through the loop. It holds the whole file at once, which lets a definition match even
        // when its value stands on the next line.
        const std::string source = text.str();
        for (auto it = std::sregex_iterator(source.begin(), source.end(), constant);
             it != std::sregex_iterator(); ++it) {
            ++constants;
            const std::string value = (*it)[2];
            // Turns "txt_desc_%d" into txt_desc_[0-9]+. The rest of the value is read as a regular
            // expression too, where letters, digits and underscores stand for themselves.
            const std::regex pattern(std::regex_replace(value, std::regex("%d"), "[0-9]+"));
            const bool found = std::any_of(listed.begin(), listed.end(), [&](const std::string& n) {
                // regex_match wants the whole name to fit: rank[0-9]+ accepts "rank5" but neither
                // "rank" nor "rank5b". One fitting name is enough, so "rank1" alone would satisfy
                // rank%d; that the other numbers exist is checked only as far as the table lists
                // them.
                return std::regex_match(n, pattern);
            });
            EXPECT_TRUE(found) << entry.path().string() << ": " << (*it)[1] << " = \"" << value
                               << "\" is looked up in no layout of layoutLookups()";
        }
    }
    // If the source path were wrong or the constants were given another prefix, nothing would
    // match and the loop would pass without having checked anything.
    EXPECT_GT(constants, 0) << "no kNode constants under " << HAMCAGE_GAME_SOURCES;
}

}  // namespace

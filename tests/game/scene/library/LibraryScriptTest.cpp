/*
 * Plays one scripted walk through the encyclopedia in the built game and checks what the walk
 * wrote out. The suite's set-up imports a save into a fresh directory and runs the game there
 * headless, with a fixed clock and seed; the tests start nothing themselves and just read the
 * files left under out. Node dumps are parsed as JSON and searched by node name, while save
 * exports are searched as raw text. The directory path is the one piece of shared state, and no
 * test writes to it, so the tests can run in any order.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The encyclopedia played by an input script on the built game, read from its node dumps and
// exports: scripts/library_walk.txt from saves/three_hamsters.json.
class LibraryScriptTest : public ::testing::Test {
protected:
    // Passed as --now, so the run does not depend on the hour at which the tests are started.
    static constexpr long kStart = 1500030000;  // 11:00 UTC, by day

    // Runs once for the suite, since playing the script is the slow part. A failed ASSERT leaves
    // the function, so the walk is not started without the imported save.
    static void SetUpTestSuite() {
        dir_ = GameProgram::makePlayDir("library-script");
        const std::string sources = std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/scene/library/";
        // The import has to come first: the run below plays on the same save directory.
        ASSERT_EQ(run("save import --save-dir " + dir_ + "/save " + sources +
                      "saves/three_hamsters.json"),
                  0);
        ASSERT_EQ(
            run("--save-dir " + dir_ + "/save --no-java --lang ja --seed 7 --headless --now " +
                std::to_string(kStart) + " --out-dir " + dir_ + "/out --script " + sources +
                "scripts/library_walk.txt"),
            0);
    }
    // The dumps go with the directory, so a failure has to be understood from the messages the
    // tests print.
    static void TearDownTestSuite() { fs::remove_all(dir_); }

    // Adds the program's output to the failure, because the caller's ASSERT_EQ would show just the
    // exit code.
    static int run(const std::string& arguments) {
        const GameProgram::Outcome outcome = GameProgram::run(arguments);
        if (outcome.code != 0) {
            ADD_FAILURE() << arguments << "\n" << outcome.output;
        }
        return outcome.code;
    }
    static std::string read(const std::string& file) {
        return GameProgram::readFile(dir_ + "/out/" + file);
    }
    // A parse error is reported with the file name but does not stop the test. Nodes found in the
    // document point into it, so the caller keeps it alive while using them.
    static rapidjson::Document dump(const std::string& file) {
        rapidjson::Document document;
        document.Parse(read(file).c_str());
        EXPECT_FALSE(document.HasParseError()) << file;
        return document;
    }
    // Every visible node below `node` for which `match` holds.
    static void collect(const rapidjson::Value& node,
                        const std::function<bool(const rapidjson::Value&)>& match,
                        std::vector<const rapidjson::Value*>& found) {
        // A hidden node ends the descent, so its children are left out even if they are marked
        // visible themselves. A node without the member counts as visible.
        if (!node.IsObject() || (node.HasMember("visible") && !node["visible"].GetBool())) {
            return;
        }
        if (match(node)) {
            found.push_back(&node);
        }
        if (node.HasMember("children")) {
            for (const rapidjson::Value& child : node["children"].GetArray()) {
                collect(child, match, found);
            }
        }
    }
    // The result is in depth-first dump order and holds pointers into `root`.
    static std::vector<const rapidjson::Value*> named(const rapidjson::Value& root,
                                                      const std::string& name) {
        std::vector<const rapidjson::Value*> found;
        collect(
            root,
            [&](const rapidjson::Value& n) {
                return n.HasMember("name") && name == n["name"].GetString();
            },
            found);
        return found;
    }
    // Whether the dumped scene holds the screen of `tag`.
    static bool hasScreen(const rapidjson::Value& scene, int tag) {
        // Looks at direct children only; a screen nested deeper is not found.
        for (const rapidjson::Value& child : scene["children"].GetArray()) {
            if (child["tag"].GetInt() == tag) {
                return true;
            }
        }
        return false;
    }
    static std::string text(const rapidjson::Value* node) {
        return node->HasMember("text") ? (*node)["text"].GetString() : "";
    }

    static std::string dir_;
};

std::string LibraryScriptTest::dir_;

TEST_F(LibraryScriptTest, TheListOfThreeOwnedHamstersHasEightRowsThreeNamedAndTwelveUnknown) {
    const rapidjson::Document list = dump("list_top.json");
    const std::vector<const rapidjson::Value*> views = named(list, "listview");
    // Fatal, because the next line indexes the first list.
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ((*views[0])["children"].Size(), 8u) << "rows";
    int unknown = 0;
    std::vector<std::string> names;
    for (const rapidjson::Value* label : named(list, "txt_name")) {
        if (text(label) == "???") {
            ++unknown;
        } else {
            // Kept in dump order, so the comparison below checks the order of the names too. With
            // 3 named and 12 unknown there are 15 labels in 8 rows.
            names.push_back(text(label));
        }
    }
    EXPECT_EQ(unknown, 12);
    EXPECT_EQ(names, (std::vector<std::string>{"だいふく", "ぽてと", "こむぎ"}));
    // Only the named ones have their three buttons.
    for (const char* button : {"btn_detail", "btn_albam", "btn_action"}) {
        EXPECT_EQ(named(list, button).size(), 3u) << button;
    }
}

TEST_F(LibraryScriptTest, RenamingInACellStoresTheNameCappedAtEightCharacters) {
    const std::string save = read("renamed.json");
    // The search runs on the export's raw text, where a tab is still written as a backslash and a
    // t. The stored name has 8 characters but 24 bytes in UTF-8, so the cap counts characters.
    EXPECT_NE(save.find("5\\tだいふくふわふわ\\t40"), std::string::npos) << save;
}

TEST_F(LibraryScriptTest, BackFromTheProfileTheListIsWhereItWasLeft) {
    const rapidjson::Document before = dump("list_scrolled.json");
    const rapidjson::Document back = dump("list_back.json");
    const rapidjson::Document later = dump("list_again.json");
    const auto firstRowY = [](const std::vector<const rapidjson::Value*>& labels) {
        return labels.empty() ? -1.0 : (*labels[0])["world"][1].GetDouble();
    };
    const double scrolled = firstRowY(named(before, "txt_name"));
    // Makes sure the script really scrolled; otherwise a list that went back to its top would pass
    // the two checks below.
    ASSERT_NE(scrolled, firstRowY(named(dump("list_top.json"), "txt_name")));
    EXPECT_DOUBLE_EQ(firstRowY(named(back, "txt_name")), scrolled);
    EXPECT_DOUBLE_EQ(firstRowY(named(later, "txt_name")), scrolled);
}

TEST_F(LibraryScriptTest, TheDetailOfThreeSeenActionsPagesThroughThemAndClearsTheirMarks) {
    // The number of the page in the middle of the screen.
    const auto shown = [](const rapidjson::Document& page) {
        for (const rapidjson::Value* number : named(page, "txt_no")) {
            const double x = (*number)["world"][0].GetDouble();
            const double width = (*number)["world"][2].GetDouble();
            // Neighbouring pages may be in the dump as well, so the label's own middle must lie
            // within 40 of x = 320. A label at x 300 with width 50 has its middle at 325 and
            // matches.
            if (std::abs(x + width / 2 - 320.0) < 40.0 && (*number)["world"][1].GetDouble() > 800) {
                return text(number);
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(shown(dump("action_detail_first.json")), "005");
    EXPECT_EQ(shown(dump("action_detail_second.json")), "009");
    EXPECT_EQ(shown(dump("action_detail_third.json")), "002");
    // The export keeps the rows in ascending order, not in the order of paging. The quotes in the
    // pattern pin the whole string to these three rows.
    EXPECT_NE(read("paged.json").find("\"502,1,0\\n505,1,0\\n509,1,0\\n\""), std::string::npos);
    EXPECT_EQ(named(dump("actions.json"), "ic_new").size(), 2u);
    EXPECT_EQ(named(dump("actions_after.json"), "ic_new").size(), 0u);
}

TEST_F(LibraryScriptTest, ADragOnTheBannerOpensNothingAndATapOpensTheLottery) {
    constexpr int kHamListTag = 1000010;
    constexpr int kShopTag = 1000006;
    const rapidjson::Document dragged = dump("banner_dragged.json");
    // Both screens are checked, so an empty dump cannot pass as a drag without effect.
    EXPECT_TRUE(hasScreen(dragged, kHamListTag));
    EXPECT_FALSE(hasScreen(dragged, kShopTag));
    const rapidjson::Document lottery = dump("lottery.json");
    EXPECT_TRUE(hasScreen(lottery, kShopTag));
}

}  // namespace

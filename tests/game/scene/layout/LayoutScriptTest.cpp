#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The game played by input scripts, headless on the built game: placements made in the
// layout editor from a fresh save, the save exported and caught up twenty minutes later, and
// the next start's cage read from its node dump.
class LayoutScriptTest : public ::testing::Test {
protected:
    static constexpr long kStart = 1500030000;  // 11:00 UTC, by day

    void SetUp() override {
        dir_ = GameProgram::makePlayDir("layout-script");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int play(const std::string& script, long now) const {
        std::string output;
        const int code = GameProgram::run("--save-dir " + dir_ +
                                              "/save --no-java --lang ja --seed 7 --headless"
                                              " --now " +
                                              std::to_string(now) + " --out-dir " + dir_ + "/out" +
                                              " --script " + std::string(HAMCAGE_TEST_SOURCE_DIR) +
                                              "/game/scene/scripts/" + script,
                                          output);
        EXPECT_EQ(code, 0) << output;
        return code;
    }
    std::string read(const std::string& file) const {
        return GameProgram::readFile(dir_ + "/out/" + file);
    }

    std::string dir_;
};

struct Placed {
    int tag;
    double x, y;
};

// The children of the cage picture (tag 1004) of the dumped scene.
std::vector<Placed> cageChildren(const rapidjson::Value& node) {
    std::vector<Placed> found;
    if (!node.IsObject()) {
        return found;
    }
    const bool isCage =
        node.HasMember("tag") && node["tag"].IsInt() && node["tag"].GetInt() == 1004;
    if (node.HasMember("children") && node["children"].IsArray()) {
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            if (isCage && child.HasMember("tag") && child.HasMember("pos")) {
                found.push_back({child["tag"].GetInt(), child["pos"][0].GetDouble(),
                                 child["pos"][1].GetDouble()});
            }
            const std::vector<Placed> deeper = cageChildren(child);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
    }
    return found;
}

TEST_F(LayoutScriptTest, AFoodAndTwoToysPlacedInTheEditorAreVisitedAfterTheCatchUp) {
    const std::string fresh = dir_ + "/fresh.json";
    std::ofstream(fresh) << "{\"tutorial_state\": 13}\n";
    ASSERT_EQ(GameProgram::run("save import --save-dir " + dir_ + "/save " + fresh).code, 0);

    ASSERT_EQ(play("layout_place.txt", kStart), 0);
    // Every placement was in the store when the script exported it, in the editor.
    const std::string placed = read("placed.json");
    for (const char* mapping : {"4,1,0,0", "5,21,0,0", "6,2,0,0"}) {
        EXPECT_NE(placed.find(std::string("\\n") + mapping + "\\n"), std::string::npos)
            << mapping << "\n"
            << placed;
    }
    EXPECT_NE(placed.find("\"food_item_no_0\": 21"), std::string::npos);
    EXPECT_NE(placed.find("\"food_status_0\": 3600"), std::string::npos);

    std::string output;
    ASSERT_EQ(GameProgram::run("save catch-up --save-dir " + dir_ + "/save --seed 7 --now " +
                                   std::to_string(kStart + 20 * 60),
                               output),
              0)
        << output;
    ASSERT_EQ(play("layout_cage.txt", kStart + 20 * 60 + 30), 0);
    rapidjson::Document dump;
    dump.Parse(read("cage_after.json").c_str());
    ASSERT_FALSE(dump.HasParseError());
    const std::vector<Placed> children = cageChildren(dump);

    // The pictures of the three placements, and a hamster (tagged with its action) near each.
    struct Place {
        int imageTag;
        double x, y;
    };
    for (const Place& place :
         {Place{7004, 500, 570}, Place{7005, 120, 250}, Place{7006, 320, 300}}) {
        bool image = false;
        bool hamster = false;
        for (const Placed& child : children) {
            image = image || child.tag == place.imageTag;
            // Item pictures are tagged 5000 + and 7000 + their position.
            const bool isAction = child.tag > 0 && child.tag < 5000;
            if (isAction && std::fabs(child.x - place.x) < 80 &&
                std::fabs(child.y - place.y) < 80) {
                hamster = true;
            }
        }
        EXPECT_TRUE(image) << place.imageTag;
        EXPECT_TRUE(hamster) << "no hamster at " << place.imageTag;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The program itself, headless, driven by an input script: the bowl of the cage's first page
// refilled with the same food, then, from the cage's header, the shop, where three sunflower
// seeds (30 free seeds each) and a chew toy (80) are bought. The coordinates are the design
// points of the buttons on a 640 x 1136 frame.
const char* const kRefillAndBuy = R"(# the bowl, then the refill popup's same-food button
wait 4
tap 150 605
wait 0.5
tap 440 210
wait 1.5
# the cage's hamster "+": the shop on its hamster tab
tap 573 1048
wait 1.5
# the food tab, then the sunflower seeds' buy button
tap 80 919
wait 0.5
tap 535 737
wait 0.5
# plus twice, yes, and the purchase notice's OK
tap 512 673
tap 512 673
tap 435 338
wait 0.5
tap 320 279
wait 0.5
# the toy tab, the chew toy, yes, OK
tap 240 919
wait 0.5
tap 535 737
wait 0.5
tap 435 338
wait 0.5
tap 320 279
wait 0.5
shot shop.png
export save.json
quit
)";

class ShopScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = GameProgram::makePlayDir("shop");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string read(const std::string& name) const {
        return GameProgram::readFile(dir_ + "/" + name);
    }

    std::string dir_;
};

TEST_F(ShopScriptTest, AScriptRefillsTheBowlFromTheCageAndBuysFoodAndAToyInTheShop) {
    std::string output;
    // A bowl of sunflower seeds (21) on position 1, ten minutes from empty.
    const std::string save =
        write("start.json", R"({"tutorial_state": 13, "normal_coin": 1000, "gold_coin": 20,)"
                            R"( "food_item_no_0": 21, "food_status_0": 600,)"
                            R"( "object_mapping_data": "1,21,0,0\n"})");
    ASSERT_EQ(GameProgram::run("save import --save-dir " + dir_ + "/save " + save, output), 0)
        << output;
    const std::string script = write("script.txt", kRefillAndBuy);
    ASSERT_EQ(GameProgram::run("--save-dir " + dir_ +
                                   "/save --headless --no-java --lang ja --now 1500000000 "
                                   "--seed 7 --out-dir " +
                                   dir_ + "/out --script " + script,
                               output),
              0)
        << output;
    const std::string exported = read("out/save.json");
    EXPECT_NE(exported.find("\"normal_coin\": 830,"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\"gold_coin\": 20,"), std::string::npos) << exported;
    // Sunflower seeds last 60 minutes. The starting inventory holds 3 of them (one went into
    // the bowl, three were bought) and one chew toy (one bought).
    EXPECT_NE(exported.find("\"food_status_0\": 3600,"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\"possessing_item_data\": \"1,2\\n2,1\\n6,1\\n21,5\\n"),
              std::string::npos)
        << exported;
    EXPECT_TRUE(fs::exists(dir_ + "/out/shop.png"));
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// The program itself, headless, driven by an input script through the shop: from the cage's
// header to the shop, three sunflower seeds (30 free seeds each) and a chew toy (80) bought.
// The coordinates are the design points of the buttons on a 640 x 1136 frame.
const char* const kBuyFoodAndToy = R"(# the cage's hamster "+": the shop on its hamster tab
wait 4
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
        char pattern[] = "/tmp/hamcage-shop-XXXXXX";
        dir_ = mkdtemp(pattern);
        fs::create_directories(dir_ + "/save");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const std::string& arguments, std::string& output) const {
        FILE* pipe = popen((std::string(HAMCAGE_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
        if (!pipe) {
            return -1;
        }
        char buffer[512];
        while (fgets(buffer, sizeof(buffer), pipe)) {
            output += buffer;
        }
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string dir_;
};

TEST_F(ShopScriptTest, AScriptBuysFoodAndAToyInTheShop) {
    std::string output;
    const std::string save =
        write("start.json", R"({"tutorial_state": 13, "normal_coin": 1000, "gold_coin": 20})");
    ASSERT_EQ(run("save import --save-dir " + dir_ + "/save " + save, output), 0) << output;
    const std::string script = write("script.txt", kBuyFoodAndToy);
    ASSERT_EQ(run("--save-dir " + dir_ +
                      "/save --headless --no-java --lang ja --now 1500000000 "
                      "--seed 7 --out-dir " +
                      dir_ + "/out --script " + script,
                  output),
              0)
        << output;
    const std::string exported = read("out/save.json");
    EXPECT_NE(exported.find("\"normal_coin\": 830,"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\"gold_coin\": 20,"), std::string::npos) << exported;
    // The starting inventory holds 3 sunflower seeds (21) and one chew toy (1).
    EXPECT_NE(exported.find("\"possessing_item_data\": \"1,2\\n2,1\\n6,1\\n21,6\\n"),
              std::string::npos)
        << exported;
    EXPECT_TRUE(fs::exists(dir_ + "/out/shop.png"));
}

}  // namespace

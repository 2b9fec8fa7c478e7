#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The program itself, headless, with its Java side, driven by input scripts through the shop's
// hamster and exchange tabs and the coin purchase, each from a prepared save; what it stored is
// read from `save export`, what it asked of the store from the Java side's calls log. Coordinates are the design points of the buttons on a 640 x 1136 frame.
constexpr const char* kOpenHamsterTab =
    "wait 4\n# the cage's hamster \"+\"\ntap 573 1048\nwait 2\n";
constexpr const char* kDraw = "tap 420 371\nwait 0.5\ntap 427 281\nwait 3.5\n";
constexpr const char* kExtend = "tap 535 195\nwait 0.5\ntap 427 281\nwait 1\ntap 320 281\nwait 2\n";
constexpr const char* kOpenExchangeTab = "tap 560 919\nwait 1\n";
// The exchange rows' buttons, top to bottom: packs 31 and 32 (free seeds), 33 and 34 (gold).
constexpr const char* kFirstPack = "tap 535 737\nwait 0.5\n";
constexpr const char* kThirdPack = "tap 535 425\nwait 0.5\n";
constexpr const char* kConfirmPlus = "tap 512 673\n";
constexpr const char* kConfirmOk = "tap 435 338\nwait 0.5\ntap 320 279\nwait 0.5\n";
constexpr const char* kYes = "tap 427 281\nwait 1\n";
constexpr const char* kNo = "tap 213 281\nwait 1\n";
constexpr const char* kOk = "tap 320 281\nwait 1\n";
constexpr const char* kFirstCoinPack = "tap 320 853\nwait 1\n";

std::string allHamstersBut(int missing) {
    std::string text;
    for (int id = 1; id <= 15; ++id) {
        if (id != missing) {
            text += std::to_string(id) + "\\tHam\\t0\\n";
        }
    }
    return text;
}

// A column of a row of the built master data, by the row's key in column 1.
int builtColumn(const std::string& file, int key, int column) {
    std::ifstream in(std::string(HAMCAGE_BUILT_ASSETS) + "/ja/res/Data/" + file);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) {
            cells.push_back(cell);
        }
        if (cells.size() > static_cast<size_t>(column) && std::atoi(cells[1].c_str()) == key) {
            return std::atoi(cells[column].c_str());
        }
    }
    ADD_FAILURE() << "no row " << key << " in " << file;
    return -1;
}

size_t count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

class LotteryScriptJavaTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = GameProgram::makePlayDir("lottery");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Imports `save`, plays `script` (then exports and dumps the last frame) and returns the
    // export.
    std::string play(const std::string& save, const std::string& script,
                     const std::string& options = "") {
        std::string output;
        const std::string start = write("start.json", save);
        EXPECT_EQ(GameProgram::run("save import --save-dir " + dir_ + "/save " + start, output), 0)
            << output;
        const std::string file =
            write("script.txt", script + "export save.json\ndump last.json\nquit\n");
        EXPECT_EQ(GameProgram::run(
                      "--save-dir " + dir_ + "/save --headless --lang ja --now 1500000000 " +
                          "--seed 7 " + options + " --out-dir " + dir_ + "/out --script " + file,
                      output),
                  0)
            << output;
        return read("out/save.json");
    }
    std::string write(const std::string& name, const std::string& text) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    std::string read(const std::string& name) const {
        return GameProgram::readFile(dir_ + "/" + name);
    }
    // The calls to the Java side's purchase.
    size_t purchaseCalls() const { return count(read("save/java_calls.jsonl"), "\"purchase\""); }
    static std::string key(const std::string& name, int value) {
        return "\"" + name + "\": " + std::to_string(value) + ",";
    }

    std::string dir_;
};

TEST_F(LotteryScriptJavaTest, ADrawFromThreeOwnedBringsAFourthAndTakesTheRowsPrice) {
    const std::string exported =
        play(R"({"tutorial_state": 13, "normal_coin": 5000, "gold_coin": 50})",
             std::string(kOpenHamsterTab) + kDraw);
    // The price row of three owned hamsters, as shipped.
    const bool inGold = builtColumn("ham_gacha_price_data.txt", 3, 2) == 1;
    const int price = builtColumn("ham_gacha_price_data.txt", 3, 3);
    EXPECT_NE(exported.find(key("normal_coin", inGold ? 5000 : 5000 - price)), std::string::npos)
        << exported;
    EXPECT_NE(exported.find(key("gold_coin", inGold ? 50 - price : 50)), std::string::npos);
    // The starting hamsters 5, 10 and 14, and one more.
    const size_t begin = exported.find("\"possessing_hamster_data\": \"");
    ASSERT_NE(begin, std::string::npos) << exported;
    const std::string hamsters = exported.substr(begin, exported.find("\",", begin) - begin);
    EXPECT_EQ(count(hamsters, "\\n"), 4u) << hamsters;
    for (const std::string id : {"5", "10", "14"}) {
        const std::string line = id + "\\t";
        EXPECT_TRUE(hamsters.find("\"" + line) != std::string::npos ||
                    hamsters.find("\\n" + line) != std::string::npos)
            << id << " in " << hamsters;
    }
}

TEST_F(LotteryScriptJavaTest, TheSameSeedDrawsTheSameHamster) {
    std::string drawn[2];
    for (std::string& hamsters : drawn) {
        fs::remove_all(dir_ + "/save");
        fs::create_directories(dir_ + "/save");
        const std::string exported = play(R"({"tutorial_state": 13, "normal_coin": 5000})",
                                          std::string(kOpenHamsterTab) + kDraw);
        const size_t begin = exported.find("\"possessing_hamster_data\"");
        ASSERT_NE(begin, std::string::npos);
        hamsters = exported.substr(begin, exported.find("\",", begin) - begin);
    }
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_EQ(count(drawn[0], "\\n"), 4u);
}

TEST_F(LotteryScriptJavaTest, FourteenOwnedDrawTheFifteenthAndFifteenOwnedDrawNothing) {
    const std::string save = R"({"tutorial_state": 13, "normal_coin": 0, "gold_coin": 500,)"
                             R"( "extention_pages": 2, "possessing_hamster_data": ")";
    const int price = builtColumn("ham_gacha_price_data.txt", 14, 3);
    std::string exported =
        play(save + allHamstersBut(9) + "\"}", std::string(kOpenHamsterTab) + kDraw);
    EXPECT_NE(exported.find("\\n9\\t"), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("gold_coin", 500 - price)), std::string::npos) << exported;

    // Now every kind is owned: the lottery button takes no tap and nothing is charged.
    const std::string again = play(R"({"gold_coin": 500})", std::string(kOpenHamsterTab) + kDraw);
    EXPECT_NE(again.find(key("gold_coin", 500)), std::string::npos) << again;
    const size_t begin = again.find("\"possessing_hamster_data\": \"");
    ASSERT_NE(begin, std::string::npos);
    EXPECT_EQ(count(again.substr(begin, again.find("\",", begin) - begin), "\\n"), 15u);
}

TEST_F(LotteryScriptJavaTest, TwoExtensionsOpenPagesWithFullBowlsThenTheButtonIsDisabled) {
    const std::string exported =
        play(R"({"tutorial_state": 13, "normal_coin": 5000, "gold_coin": 50})",
             std::string(kOpenHamsterTab) + kExtend + kExtend + kExtend);
    const int fullTime = builtColumn("food_data.txt", 22, 2) * 60;
    EXPECT_NE(exported.find(key("extention_pages", 2)), std::string::npos) << exported;
    for (int page = 1; page <= 2; ++page) {
        EXPECT_NE(exported.find(key("food_item_no_" + std::to_string(page), 22)),
                  std::string::npos);
        EXPECT_NE(exported.find(key("food_status_" + std::to_string(page), fullTime)),
                  std::string::npos);
    }
    // The first extension is paid in free seeds (3000), the second in gold seeds (30); the
    // third tap finds the button disabled.
    EXPECT_NE(exported.find(key("normal_coin", 2000)), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("gold_coin", 20)), std::string::npos) << exported;
    // The bowls of the new pages (positions 16 and 25) hold food 22.
    EXPECT_NE(exported.find("\\n16,22,"), std::string::npos) << exported;
    EXPECT_NE(exported.find("\\n25,22,"), std::string::npos) << exported;
}

TEST_F(LotteryScriptJavaTest, ExchangeBothWaysMovesTheExactAmountsAndAShortageNothing) {
    // Two packs of 500 free seeds for 3 gold seeds each, then one of 5 gold seeds for 500.
    std::string exported = play(R"({"tutorial_state": 13, "normal_coin": 1000, "gold_coin": 10})",
                                std::string(kOpenHamsterTab) + kOpenExchangeTab + kFirstPack +
                                    kConfirmPlus + kConfirmOk + kThirdPack + kConfirmOk);
    EXPECT_NE(exported.find(key("normal_coin", 500)), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("gold_coin", 11)), std::string::npos) << exported;

    // Too few of either kind: an explanation, an offer declined, nothing moved.
    exported =
        play(R"({"normal_coin": 400, "gold_coin": 4})",
             std::string(kOpenHamsterTab) + kOpenExchangeTab + kFirstPack + kOk + kThirdPack + kNo);
    EXPECT_NE(exported.find(key("normal_coin", 400)), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("gold_coin", 4)), std::string::npos) << exported;
    EXPECT_EQ(purchaseCalls(), 0u);
}

// The gold-seed offer of the exchange tab opens the coin purchase; the first pack is the
// one-time pack of 20 gold seeds.
std::string buyFirstPack() {
    return std::string(kOpenHamsterTab) + kOpenExchangeTab + kThirdPack + kYes + kFirstCoinPack;
}

TEST_F(LotteryScriptJavaTest, ACoinPackBoughtInTheShopIsCreditedOnceAndThenNoLongerListed) {
    const std::string exported =
        play(R"({"tutorial_state": 13, "normal_coin": 0, "gold_coin": 0})", buyFirstPack());
    EXPECT_EQ(purchaseCalls(), 1u);
    EXPECT_NE(exported.find(key("gold_coin", 20)), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("buy_count_1", 1)), std::string::npos) << exported;
    EXPECT_EQ(read("out/last.json").find("shop_popup_seedbuy_1.png"), std::string::npos)
        << "the popup closed after the purchase";
    // Short of gold seeds again, the reopened list starts with the second pack.
    play(R"({"gold_coin": 0})",
         std::string(kOpenHamsterTab) + kOpenExchangeTab + kThirdPack + kYes);
    const std::string dump = read("out/last.json");
    EXPECT_EQ(dump.find("shop_popup_seedbuy_1.png"), std::string::npos);
    EXPECT_NE(dump.find("shop_popup_seedbuy_2.png"), std::string::npos);
}

TEST_F(LotteryScriptJavaTest, ACoinPackBoughtFromTheCagesHeaderIsCreditedOnce) {
    const std::string exported =
        play(R"({"tutorial_state": 13, "normal_coin": 0, "gold_coin": 50})",
             std::string("wait 4\n# the gold seeds' \"+\"\ntap 572 1099\nwait 1\n") +
                 kFirstCoinPack + "wait 1\n");
    EXPECT_EQ(purchaseCalls(), 1u);
    EXPECT_NE(exported.find(key("gold_coin", 70)), std::string::npos) << exported;
    EXPECT_NE(exported.find(key("buy_count_1", 1)), std::string::npos) << exported;
}

TEST_F(LotteryScriptJavaTest, AFailingStoreCreditsNothing) {
    const std::string exported = play(R"({"tutorial_state": 13, "normal_coin": 0, "gold_coin": 0})",
                                      buyFirstPack(), "--java-fail");
    EXPECT_EQ(purchaseCalls(), 1u);
    EXPECT_NE(exported.find(key("gold_coin", 0)), std::string::npos) << exported;
    EXPECT_EQ(exported.find("\"buy_count_1\": 1"), std::string::npos) << exported;
    EXPECT_NE(read("out/last.json").find("shop_popup_seedbuy_1.png"), std::string::npos)
        << "the popup stays open";
}

TEST_F(LotteryScriptJavaTest, ADragOnACoinPackStartsNoPurchase) {
    const std::string exported =
        play(R"({"tutorial_state": 13, "normal_coin": 0, "gold_coin": 0})",
             std::string(kOpenHamsterTab) + kOpenExchangeTab + kThirdPack + kYes +
                 "drag 320 853 360 853 0.3\nwait 0.5\ndrag 320 737 320 857 0.4\nwait 1\n");
    EXPECT_EQ(purchaseCalls(), 0u);
    EXPECT_NE(exported.find(key("gold_coin", 0)), std::string::npos) << exported;
}

}  // namespace

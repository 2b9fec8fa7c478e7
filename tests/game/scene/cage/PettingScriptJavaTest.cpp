#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <string>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// Petting played by an input script on the built game from a prepared save, with the Java side
// when the machine has one: one hamster
// tapped in the cage and stroked, shared, renamed, waited for and paid for; then a pair of
// hamsters tapped, chosen between, and one of them opened.
class PettingScriptJavaTest : public ::testing::Test {
protected:
    static constexpr long kNow = 1500030005;  // the save's last visit was 5 s earlier

    void SetUp() override {
        dir_ = GameProgram::makePlayDir("petting-script");
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string out(const std::string& file) const {
        return GameProgram::readFile(dir_ + "/out/" + file);
    }

    std::string dir_;
};

// The first node of the dump with this tag, or null.
const rapidjson::Value* findTag(const rapidjson::Value& node, int tag) {
    if (!node.IsObject()) {
        return nullptr;
    }
    if (node.HasMember("tag") && node["tag"].IsInt() && node["tag"].GetInt() == tag) {
        return &node;
    }
    if (node.HasMember("children") && node["children"].IsArray()) {
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = findTag(child, tag)) {
                return found;
            }
        }
    }
    return nullptr;
}

bool visible(const rapidjson::Value* node) {
    return node && node->HasMember("visible") && (*node)["visible"].GetBool();
}

TEST_F(PettingScriptJavaTest, FromTheCageTapToTheWaitAndItsEndAndToTheChoiceOfTwo) {
    std::string output;
    ASSERT_EQ(GameProgram::run("save import --save-dir " + dir_ + "/save " +
                                   HAMCAGE_TEST_SOURCE_DIR + "/game/scene/saves/petting_cage.json",
                               output),
              0)
        << output;
    ASSERT_EQ(GameProgram::run("--save-dir " + dir_ + "/save --lang ja --seed 7 --headless --now " +
                                   std::to_string(kNow) + " --out-dir " + dir_ + "/out --script " +
                                   HAMCAGE_TEST_SOURCE_DIR + "/game/scene/scripts/petting.txt",
                               output),
              0)
        << output;

    // One stroke: Mochi (hamster 1) is friendlier by one and rests from now.
    const std::string stroked = out("petting_stroked.json");
    EXPECT_NE(stroked.find(R"("possessing_hamster_data": "1\tもち\t1\n)"), std::string::npos)
        << stroked;
    EXPECT_NE(stroked.find("\"prev_time_hams_nadenade_1\": 15000300"), std::string::npos);

    // Reopened, the view waits with the cover over the hamster and counts down.
    rapidjson::Document wait;
    wait.Parse(out("petting_wait.json").c_str());
    ASSERT_FALSE(wait.HasParseError());
    EXPECT_TRUE(visible(findTag(wait, 606))) << "the waiting cover";
    EXPECT_TRUE(visible(findTag(wait, 611))) << "the waiting panel";
    EXPECT_FALSE(visible(findTag(wait, 610))) << "the share bar";
    const rapidjson::Value* countDown = findTag(wait, 608);
    ASSERT_NE(countDown, nullptr);
    EXPECT_EQ(std::string((*countDown)["text"].GetString()).rfind("01:59:5", 0), 0u);

    // One gold seed (the bundled price) ended the wait; typing renamed her on the way.
    const std::string refreshed = out("petting_refreshed.json");
    EXPECT_NE(refreshed.find("\"gold_coin\": 9"), std::string::npos) << refreshed;
    EXPECT_NE(refreshed.find("\"prev_time_hams_nadenade_1\": 0"), std::string::npos);
    EXPECT_NE(refreshed.find(R"("1\tもちちゃん\t1\n)"), std::string::npos);

    // The seesaw pair opens the choice; the second row opens Poteto's view, the choice gone.
    rapidjson::Document select;
    select.Parse(out("petting_select.json").c_str());
    ASSERT_FALSE(select.HasParseError());
    EXPECT_NE(findTag(select, 900024), nullptr);
    EXPECT_EQ(findTag(select, 900023), nullptr);
    rapidjson::Document chosen;
    chosen.Parse(out("petting_from_select.json").c_str());
    ASSERT_FALSE(chosen.HasParseError());
    EXPECT_EQ(findTag(chosen, 900024), nullptr);
    const rapidjson::Value* name = findTag(chosen, 601);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ((*name)["text"].GetString(), "ぽてと");

    // The posts went to the Java side when there is one, and the Twitter bonus was paid.
    const std::string calls = GameProgram::readFile(dir_ + "/save/java_calls.jsonl");
    if (calls.empty()) {
        GTEST_SKIP() << "no Java VM on this machine: the posts were not recorded";
    }
    EXPECT_NE(
        calls.find(
            R"("method":"postLine","args":["ハムスターと なでなでタイム！ #ハムケージ",102])"),
        std::string::npos)
        << calls;
    EXPECT_NE(calls.find(R"("method":"postTwitter")"), std::string::npos);
    EXPECT_NE(calls.find(R"(,"",1003])"), std::string::npos);
    EXPECT_NE(refreshed.find("\"normal_coin\": 550"), std::string::npos) << "the bonus";
}

}  // namespace

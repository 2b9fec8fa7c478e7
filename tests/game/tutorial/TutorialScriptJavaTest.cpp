#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/platform/TrackingController.h"
#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

// The labels of the main script's steps, in order, after "_START".
const char* const kMainLabels[] = {
    "_1",           "_2",           "_3",           "_4",           "_5",         "_5_2",
    "_5_3",         "_5_4",         "_6",           "_7",           "_7_1",       "_8",
    "_8_1",         "_8_2",         "_8_3",         "_9",           "_9_1",       "_9_2",
    "_9_3",         "_9_4",         "_10",          "_11",          "_CAMERA_0",  "_CAMERA_1",
    "_CAMERA_2",    "_CAMERA_3",    "_CAMERA_4",    "_CAMERA_5",    "_CAMERA_6",  "_CAMERA_7",
    "_CAMERA_7_1",  "_CAMERA_8",    "_CAMERA_8_1",  "_CAMERA_8_2",  "_CAMERA_9",  "_CAMERA_10",
    "_CAMERA_10_1", "_CAMERA_10_2", "_CAMERA_10_3", "_CAMERA_10_4", "_CAMERA_11", "_CAMERA_12",
    "_CAMERA_12_1", "_12",          "_GACHA_1",     "_GACHA_2",     "_GACHA_3",   "_GACHA_4",
    "_GACHA_4_1",   "_GACHA_4_2",   "_GACHA_4_3",   "_GACHA_4_4",   "_GACHA_5",   "_GACHA_5_1",
    "_14",          "_15",          "_16",          "_17",          "_18",        "_END",
};
// The checkpoints the script stores, in order, after 0 (not started).
const int kCheckpoints[] = {1, 2, 3, 4, 5, 7, 9, 10, 7, 11, 12, 13};
// The labels of the petting script's steps, in order.
const char* const kPettingLabels[] = {"_1", "_1_1", "_2", "_2_1", "_3", "_4",
                                      "_5", "_6", "_7", "_END"};

// The shipped tutorial script played on the built game from an empty save, with the Java side
// when there is one: it taps only the pointed controls and the overlays' "next" buttons, then
// pets the tutorial hamster for the first time.
class TutorialScriptJavaTest : public ::testing::Test {
protected:
    static constexpr long kStart = 1500030000;  // 11:00 UTC, by day

    void SetUp() override {
        dir_ = GameProgram::makePlayDir("tutorial-script");
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string shippedScript() {
        return std::string(HAMCAGE_TEST_SOURCE_DIR) + "/game/scene/scripts/tutorial.txt";
    }
    int play(std::string& output, const std::string& script = shippedScript(),
             long now = kStart) const {
        return GameProgram::run(
            "--save-dir " + dir_ + "/save --lang ja --seed 7 --headless --now " +
                std::to_string(now) + " --out-dir " + dir_ + "/out --script " + script,
            output);
    }
    // The labels of the screens reported to the Java side under `screen`, in order.
    std::vector<std::string> reportedLabels(_e_screen_type screen) const {
        const std::string name = std::string("\"") + TrackingController::getScreenName(screen);
        std::vector<std::string> labels;
        std::ifstream in(dir_ + "/save/java_calls.jsonl");
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"sendScreen\"") == std::string::npos) {
                continue;
            }
            const size_t at = line.find(name);
            if (at != std::string::npos) {
                const size_t from = at + name.size();
                labels.push_back(line.substr(from, line.find('"', from) - from));
            }
        }
        return labels;
    }
    std::string read(const std::string& file) const {
        return GameProgram::readFile(dir_ + "/out/" + file);
    }
    // The exports the script took, in the order of their names (the step they were taken at).
    std::vector<std::string> exportsInOrder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_ + "/out")) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("step", 0) == 0) {
                names.push_back(name);
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    rapidjson::Document exported(const std::string& file) const {
        rapidjson::Document doc;
        doc.Parse(read(file).c_str());
        EXPECT_TRUE(doc.IsObject()) << file;
        return doc;
    }

    std::string dir_;
};

// The non-empty lines of a saved text value.
std::vector<std::string> rows(const rapidjson::Document& save, const char* key) {
    std::vector<std::string> found;
    if (!save.IsObject() || !save.HasMember(key) || !save[key].IsString()) {
        return found;
    }
    std::istringstream lines(save[key].GetString());
    for (std::string row; std::getline(lines, row);) {
        if (!row.empty()) {
            found.push_back(row);
        }
    }
    return found;
}

// The friendliness of an owned hamster: the third column of its row ("id, name, points").
int friendliness(const rapidjson::Document& save, const std::string& id) {
    for (const std::string& row : rows(save, "possessing_hamster_data")) {
        if (row.rfind(id + "\t", 0) == 0) {
            return std::atoi(row.substr(row.rfind('\t') + 1).c_str());
        }
    }
    return -1;
}

// The step labels of one script ("main" or "petting") the run logged, in order.
std::vector<std::string> stepLabels(const std::string& output, const std::string& script) {
    std::vector<std::string> labels;
    std::istringstream lines(output);
    const std::string marker = "TutorialManager: " + script + " step ";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(marker);
        if (at == std::string::npos) {
            continue;
        }
        const size_t space = line.find(' ', at + marker.size());
        labels.push_back(space == std::string::npos ? "" : line.substr(space + 1));
    }
    return labels;
}

int integerMember(const rapidjson::Document& doc, const char* name) {
    return doc.IsObject() && doc.HasMember(name) && doc[name].IsInt() ? doc[name].GetInt() : -1;
}

// A dump without what moves by itself: the pointers' bobbing (position and fading) and the
// pictures of the cage's news icons, which loop through their frames.
void dropAnimated(rapidjson::Value& node, bool inNewsIcon = false) {
    if (!node.IsObject()) {
        return;
    }
    const int tag = node.HasMember("tag") && node["tag"].IsInt() ? node["tag"].GetInt() : 0;
    if (tag == 2010000 || tag == 2010005) {
        node.RemoveMember("pos");
        node.RemoveMember("world");
        node.RemoveMember("opacity");
    }
    inNewsIcon = inNewsIcon || (tag >= 2501 && tag <= 2507);
    if (inNewsIcon) {
        node.RemoveMember("image");
    }
    if (node.HasMember("children") && node["children"].IsArray()) {
        for (rapidjson::Value& child : node["children"].GetArray()) {
            dropAnimated(child, inNewsIcon);
        }
    }
}

int countTag(const rapidjson::Value& node, int tag) {
    if (!node.IsObject()) {
        return 0;
    }
    int count = node.HasMember("tag") && node["tag"].IsInt() && node["tag"].GetInt() == tag;
    if (node.HasMember("children") && node["children"].IsArray()) {
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            count += countTag(child, tag);
        }
    }
    return count;
}

bool sameDump(const std::string& a, const std::string& b) {
    rapidjson::Document first;
    rapidjson::Document second;
    first.Parse(a.c_str());
    second.Parse(b.c_str());
    if (first.HasParseError() || second.HasParseError()) {
        return false;
    }
    dropAnimated(first);
    dropAnimated(second);
    return first == second;
}

TEST_F(TutorialScriptJavaTest, FromAnEmptySaveTheScriptPlaysToTheEndPresentAndTheFirstPetting) {
    std::string output;
    ASSERT_EQ(play(output), 0) << output;
    EXPECT_NE(output.find("TutorialManager::startTutorial()"), std::string::npos);

    // Every step of the main script ran once, in order, then every step of the petting script.
    const std::vector<std::string> mainLabels(std::begin(kMainLabels), std::end(kMainLabels));
    const std::vector<std::string> pettingLabels(std::begin(kPettingLabels),
                                                 std::end(kPettingLabels));
    EXPECT_EQ(stepLabels(output, "main"), mainLabels) << output;
    EXPECT_EQ(stepLabels(output, "petting"), pettingLabels) << output;
    if (GameProgram::javaRan(output)) {
        // The same labels were reported as screens, the main script's after its start label.
        std::vector<std::string> reported = mainLabels;
        reported.insert(reported.begin(), "_START");
        EXPECT_EQ(reportedLabels(SCREEN_TUTORIAL_MAIN), reported);
        EXPECT_EQ(reportedLabels(SCREEN_TUTORIAL_FUREAI), pettingLabels);
    }

    // The exports show the checkpoints in their order, each stored change one step on.
    std::vector<int> seen;
    for (const std::string& name : exportsInOrder()) {
        rapidjson::Document doc;
        doc.Parse(read(name).c_str());
        ASSERT_FALSE(doc.HasParseError()) << name;
        const int state = integerMember(doc, "tutorial_state");
        if (seen.empty() || seen.back() != state) {
            seen.push_back(state);
        }
    }
    std::vector<int> expected(std::begin(kCheckpoints), std::end(kCheckpoints));
    expected.insert(expected.begin(), 0);
    EXPECT_EQ(seen, expected);

    // A tap beside the pointed control, under the overlay, changed nothing.
    EXPECT_TRUE(sameDump(read("dump06_before.json"), read("dump06_after.json")));
    EXPECT_EQ(read("step06.json"), read("step06_tap.json"));

    // Past the place step the editor's picked-item panel is its own again: one panel, no layer
    // left holding it above the editor.
    rapidjson::Document editor;
    editor.Parse(read("dump13.json").c_str());
    ASSERT_FALSE(editor.HasParseError());
    EXPECT_EQ(countTag(editor, 2019), 1);
    EXPECT_EQ(countTag(editor, 2010002), 0);

    // The food and the toy stand in the cage; the tutorial hamster visits the food.
    rapidjson::Document cage;
    cage.Parse(read("step23.json").c_str());
    ASSERT_TRUE(cage.IsObject() && cage.HasMember("object_mapping_data"));
    const std::string mappings = cage["object_mapping_data"].GetString();
    EXPECT_NE(mappings.find("\n5,21,0\t385,600\n"), std::string::npos) << mappings;
    EXPECT_NE(mappings.find("\n6,1,0,0\n"), std::string::npos) << mappings;

    // Before the end nothing was paid; the end pays the present once, with the finished state,
    // and the petting after it pays nothing more.
    const rapidjson::Document beforeEnd = exported("step59.json");
    const rapidjson::Document atEnd = exported("step60.json");
    const rapidjson::Document afterPetting = exported("step99_fureai.json");
    EXPECT_EQ(integerMember(beforeEnd, "normal_coin"), 0);
    EXPECT_EQ(integerMember(beforeEnd, "gold_coin"), 0);
    for (const rapidjson::Document* save : {&atEnd, &afterPetting}) {
        EXPECT_EQ(integerMember(*save, "tutorial_state"), 13);
        EXPECT_EQ(integerMember(*save, "normal_coin"), 1000);
        EXPECT_EQ(integerMember(*save, "gold_coin"), 10);
    }

    // Four hamsters: the three a new player starts with and the lottery's draw.
    EXPECT_EQ(rows(atEnd, "possessing_hamster_data").size(), 4u);
    EXPECT_EQ(rows(exported("step49.json"), "possessing_hamster_data").size(), 3u);

    // One photo of the tutorial hamster was kept, and its file is there.
    const std::vector<std::string> photos = rows(afterPetting, "ham_camera_img_data");
    ASSERT_EQ(photos.size(), 1u);
    const size_t tab = photos[0].find('\t');
    ASSERT_NE(tab, std::string::npos) << photos[0];
    EXPECT_EQ(photos[0].substr(0, tab), "5");
    EXPECT_TRUE(fs::exists(photos[0].substr(tab + 1))) << photos[0];

    // The petting script finished: its flag stored, and the tutorial hamster one point
    // friendlier with its petting time set by the script's own finish.
    EXPECT_FALSE(atEnd["is_finish_fureai_tutorial"].GetBool());
    EXPECT_TRUE(afterPetting["is_finish_fureai_tutorial"].GetBool());
    EXPECT_EQ(integerMember(atEnd, "prev_time_hams_nadenade_5"), 0);
    EXPECT_GT(integerMember(afterPetting, "prev_time_hams_nadenade_5"), 0);
    EXPECT_EQ(friendliness(afterPetting, "5"), friendliness(atEnd, "5") + 1);
}

TEST_F(TutorialScriptJavaTest, AStartInTheMiddleResetsThePlayerAndStartsTheScriptAgain) {
    // The shipped script up to the shop button: food and toy placed, a photo kept, state 12.
    std::ifstream shipped(shippedScript());
    std::ofstream halfway(dir_ + "/halfway.txt");
    for (std::string line; std::getline(shipped, line);) {
        halfway << line << "\n";
        if (line == "export step49.json") {
            break;
        }
    }
    halfway << "quit\n";
    halfway.close();
    std::string first;
    ASSERT_EQ(play(first, dir_ + "/halfway.txt"), 0) << first;
    const rapidjson::Document before = exported("step49.json");
    ASSERT_EQ(integerMember(before, "tutorial_state"), 12);
    ASSERT_EQ(rows(before, "ham_camera_img_data").size(), 1u);

    std::ofstream again(dir_ + "/again.txt");
    again << "wait 3\nexport again.json\nquit\n";
    again.close();
    std::string second;
    ASSERT_EQ(play(second, dir_ + "/again.txt", kStart + 600), 0) << second;
    EXPECT_EQ(stepLabels(second, "main"), (std::vector<std::string>{"_1"})) << second;

    // Everything the half-played tutorial did is gone: the player is back where the first
    // run began (its export before the first tap), with the checkpoint at 0.
    const rapidjson::Document fresh = exported("step06.json");
    const rapidjson::Document after = exported("again.json");
    EXPECT_EQ(integerMember(after, "tutorial_state"), 0);
    for (const char* key : {"object_mapping_data", "possessing_item_data", "possessing_hamster_data",
                            "ham_camera_img_data", "normal_coin", "gold_coin"}) {
        ASSERT_TRUE(after.HasMember(key) && fresh.HasMember(key)) << key;
        EXPECT_TRUE(after[key] == fresh[key]) << key;
    }
    EXPECT_FALSE(before["object_mapping_data"] == fresh["object_mapping_data"]);
}

}  // namespace

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The shipped tutorial script played on the built game from an empty save: it taps only the
// pointed controls and the overlays' "next" buttons.
class TutorialScriptTest : public ::testing::Test {
protected:
    static constexpr long kStart = 1500030000;  // 11:00 UTC, by day

    void SetUp() override {
        char pattern[] = "/tmp/hamcage-tutorial-script-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        fs::create_directories(dir_ + "/save");
        fs::create_directories(dir_ + "/out");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int play(std::string& output) const {
        const std::string command = std::string(HAMCAGE_BINARY) + " --save-dir " + dir_ +
                                    "/save --no-java --lang ja --seed 7 --headless --now " +
                                    std::to_string(kStart) + " --out-dir " + dir_ +
                                    "/out --script " + HAMCAGE_TEST_SOURCE_DIR +
                                    "/game/scene/scripts/tutorial.txt 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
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
    std::string read(const std::string& file) const {
        std::ifstream in(dir_ + "/out/" + file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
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

    std::string dir_;
};

// The step labels the run logged, in order.
std::vector<std::string> stepLabels(const std::string& output) {
    std::vector<std::string> labels;
    std::istringstream lines(output);
    const std::string marker = "TutorialManager: main step ";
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

TEST_F(TutorialScriptTest, FromAnEmptySaveTheScriptRunsItsStepsAndCheckpointsInOrder) {
    std::string output;
    ASSERT_EQ(play(output), 0) << output;
    EXPECT_NE(output.find("TutorialManager::startTutorial()"), std::string::npos);

    // Every logged label is the next one of the script: none skipped, none twice.
    const std::vector<std::string> labels = stepLabels(output);
    ASSERT_FALSE(labels.empty()) << output;
    ASSERT_LE(labels.size(), std::size(kMainLabels));
    for (size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i], kMainLabels[i]) << "step " << i + 1;
    }
    // How far the game lets the script go today: to the shop's lottery button, whose hamster
    // tab is not there yet.
    EXPECT_GE(labels.size(), 51u) << output;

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
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 0);
    ASSERT_LE(seen.size(), std::size(kCheckpoints) + 1);
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i], kCheckpoints[i - 1]) << "checkpoint " << i;
    }
    EXPECT_GE(seen.size(), 12u);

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

    // One photo of the tutorial hamster was kept, and its file is there.
    rapidjson::Document kept;
    kept.Parse(read("step38.json").c_str());
    ASSERT_TRUE(kept.IsObject() && kept.HasMember("ham_camera_img_data"));
    std::istringstream photos(kept["ham_camera_img_data"].GetString());
    std::vector<std::string> rows;
    for (std::string row; std::getline(photos, row);) {
        if (!row.empty()) {
            rows.push_back(row);
        }
    }
    ASSERT_EQ(rows.size(), 1u);
    const size_t tab = rows[0].find('\t');
    ASSERT_NE(tab, std::string::npos) << rows[0];
    EXPECT_EQ(rows[0].substr(0, tab), "5");
    EXPECT_TRUE(fs::exists(rows[0].substr(tab + 1))) << rows[0];
}

}  // namespace

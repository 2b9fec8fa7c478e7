#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/GameProgram.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCatBodyLayerTag = 1100;
constexpr int kRightBirdTag = 1005;
constexpr int kRightCatTag = 1006;
constexpr int kLeftBirdTag = 1007;
constexpr int kLeftCatTag = 1008;
constexpr int kDumps = 66;

// The cage's background animals on the built game, read from a dump a second
// (scripts/cage_animals.txt) of a fresh save with the tutorial finished. The seed decides the
// draws: with seed 1 the big cat comes and a cat waits outside each window, with seed 3 the big
// cat stays away and the birds sit alone.
class CageAnimalsScriptTest : public ::testing::Test {
protected:
    static constexpr long kDay = 1500030000;          // 11:00 UTC
    static constexpr long kNight = kDay + 12 * 3600;  // 23:00 UTC

    // Where each animal node is in every dump: tag -> one position a dump (absent: none).
    using Track = std::map<int, std::vector<std::vector<double>>>;

    static Track play(int seed, long now) {
        const std::string dir = GameProgram::makeTempDir("cage-animals");
        fs::create_directories(dir + "/save");
        fs::create_directories(dir + "/out");
        std::ofstream(dir + "/fresh.json") << "{\"tutorial_state\": 13}\n";
        run("save import --save-dir " + dir + "/save " + dir + "/fresh.json");
        run("--save-dir " + dir + "/save --no-java --lang ja --headless --seed " +
            std::to_string(seed) + " --now " + std::to_string(now) + " --out-dir " + dir +
            "/out --script " + HAMCAGE_TEST_SOURCE_DIR + "/game/scene/scripts/cage_animals.txt");
        Track track;
        for (int i = 0; i < kDumps; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "/out/cage_%02d.json", i);
            rapidjson::Document dump;
            dump.Parse(GameProgram::readFile(dir + name).c_str());
            EXPECT_FALSE(dump.HasParseError()) << name;
            for (int tag :
                 {kCatBodyLayerTag, kRightBirdTag, kRightCatTag, kLeftBirdTag, kLeftCatTag}) {
                track[tag].emplace_back();
            }
            collect(dump, i, track);
        }
        fs::remove_all(dir);
        return track;
    }
    static void collect(const rapidjson::Value& node, int dump, Track& track) {
        if (!node.IsObject()) {
            return;
        }
        const int tag = node.HasMember("tag") ? node["tag"].GetInt() : -1;
        const auto found = track.find(tag);
        if (found != track.end() && node.HasMember("pos")) {
            found->second[dump] = {node["pos"][0].GetDouble(), node["pos"][1].GetDouble()};
        }
        if (node.HasMember("children")) {
            for (const rapidjson::Value& child : node["children"].GetArray()) {
                collect(child, dump, track);
            }
        }
    }
    static void run(const std::string& arguments) {
        std::string text;
        ASSERT_EQ(GameProgram::run(arguments, text), 0) << arguments << "\n" << text;
    }
    // The first dump from `from` on whose cat body layer y satisfies `test`; -1 when none.
    template <typename Test>
    static int firstDump(const Track& track, int from, Test test) {
        const auto& ys = track.at(kCatBodyLayerTag);
        for (int i = from < 0 ? kDumps : from; i < kDumps; ++i) {
            if (!ys[i].empty() && test(ys[i][1])) {
                return i;
            }
        }
        return -1;
    }
};

// One play of a minute (it is slow) for the big cat and the scenes outside.
TEST_F(CageAnimalsScriptTest, ByDayTheCatRisesAfterHalfAMinuteAndTheBirdsAreScaredAway) {
    const Track track = play(1, kDay);
    for (int tag : {kRightBirdTag, kRightCatTag, kLeftBirdTag, kLeftCatTag}) {
        EXPECT_FALSE(track.at(tag)[0].empty()) << tag << " is there at first";
    }
    // The left cat waits 3 to 5 s, the right one 10 to 14 s; the birds fly off with them.
    EXPECT_TRUE(track.at(kLeftBirdTag)[6].empty());
    EXPECT_TRUE(track.at(kLeftCatTag)[6].empty());
    EXPECT_FALSE(track.at(kRightBirdTag)[8].empty());
    EXPECT_TRUE(track.at(kRightBirdTag)[16].empty());
    EXPECT_TRUE(track.at(kRightCatTag)[16].empty());

    std::vector<double> ys;
    std::string shown;
    for (const auto& position : track.at(kCatBodyLayerTag)) {
        ASSERT_FALSE(position.empty());
        ys.push_back(position[1]);
        shown += std::to_string(position[1]) + " ";
    }
    SCOPED_TRACE(shown);
    // Out of sight for its first half minute (the dumps start about 3 s after the screen).
    const int rise = firstDump(track, 0, [](double y) { return y > -500.0; });
    ASSERT_GT(rise, 20);
    EXPECT_LT(rise, 31);
    // Up by 700 in 5 s, 20 s at rest, down by 200 in 5 s, then up by 150 in 6 s: each move's
    // speed read between two dumps a second apart inside it.
    const int top = firstDump(track, rise, [](double y) { return y == 200.0; });
    const int fall = firstDump(track, top, [](double y) { return y < 200.0; });
    ASSERT_GT(fall, top);
    EXPECT_NEAR(ys[rise + 1] - ys[rise], 700.0 / 5, 0.5);
    EXPECT_NEAR(fall - top, 20, 1);
    EXPECT_NEAR(ys[fall + 1] - ys[fall], -200.0 / 5, 0.5);
    EXPECT_NEAR(ys[fall + 2] - ys[fall + 1], -200.0 / 5, 0.5);
    ASSERT_LT(fall + 8, kDumps);
    EXPECT_NEAR(ys[fall + 7] - ys[fall + 6], 150.0 / 6, 0.5);
    EXPECT_NEAR(ys[fall + 8] - ys[fall + 7], 150.0 / 6, 0.5);
}

TEST_F(CageAnimalsScriptTest, AnAbsentCatStaysOutOfSightAndTheLoneBirdsStay) {
    const Track track = play(3, kDay);
    for (int i = 0; i < kDumps; ++i) {
        ASSERT_FALSE(track.at(kCatBodyLayerTag)[i].empty());
        EXPECT_EQ(track.at(kCatBodyLayerTag)[i][1], -500.0) << i;
        EXPECT_EQ(track.at(kLeftBirdTag)[i], track.at(kLeftBirdTag)[0]) << i;
        EXPECT_EQ(track.at(kRightBirdTag)[i], track.at(kRightBirdTag)[0]) << i;
        EXPECT_TRUE(track.at(kLeftCatTag)[i].empty());
        EXPECT_TRUE(track.at(kRightCatTag)[i].empty());
    }
}

TEST_F(CageAnimalsScriptTest, ByNightNothingSitsOutsideWhileTheBigCatStillComes) {
    const Track track = play(1, kNight);
    int present = 0;
    for (int i = 0; i < kDumps; ++i) {
        for (int tag : {kRightBirdTag, kRightCatTag, kLeftBirdTag, kLeftCatTag}) {
            EXPECT_TRUE(track.at(tag)[i].empty()) << tag << " at " << i;
        }
        present += track.at(kCatBodyLayerTag)[i].empty() ? 0 : 1;
    }
    EXPECT_EQ(present, kDumps);
}

}  // namespace

/*
 * Checks ScriptParser at two levels: parseLine turns one line into a ScriptCommand or an error
 * text, and parse does the same for a whole script and numbers its lines. Accepted lines come from
 * a table whose rows state the full expected command, so a field that a command does not use is
 * checked to be zero or empty too. Refused lines only need some message, except for the one script
 * whose exact error text is compared.
 */
#include <gtest/gtest.h>

#include "engine/CaseLabel.h"

#include "desktop/ScriptParser.h"

namespace {

using Kind = ScriptCommand::Kind;

struct GoodLine {
    const char* line;
    Kind kind;
    double seconds;
    // A frame count for frames; for clock, either the seconds to add ("+604800") or the time to
    // set ("1500000000"), which only the kind tells apart.
    long long number;
    // Only drag fills the second pair: "drag 10 20 300.5 40 0.25" goes from (10, 20) to (300.5,
    // 40) in 0.25 seconds.
    float x, y, x2, y2;
    const char* text;
};

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ReadsEveryCommand) {
    const GoodLine& good = GetParam();
    ScriptCommand command;
    std::string error;
    ASSERT_TRUE(ScriptParser::parseLine(good.line, 7, command, error))
        << good.line << ": " << error;
    EXPECT_EQ(command.kind, good.kind) << good.line;
    EXPECT_EQ(command.line, 7);
    EXPECT_DOUBLE_EQ(command.seconds, good.seconds) << good.line;
    EXPECT_EQ(command.number, good.number) << good.line;
    EXPECT_EQ(command.point, engine::Vec2(good.x, good.y)) << good.line;
    EXPECT_EQ(command.to, engine::Vec2(good.x2, good.y2)) << good.line;
    // The text command keeps its hash sign and trailing blanks ("Ham #1  "), while "up 3 4 # lift"
    // loses its comment and "export save.json\r" its carriage return.
    EXPECT_EQ(command.text, good.text) << good.line;
}

INSTANTIATE_TEST_SUITE_P(
    Commands, GoodLineTest,
    ::testing::Values(GoodLine{"wait 1.5", Kind::WAIT, 1.5, 0, 0, 0, 0, 0, ""},
                      GoodLine{"frames 30", Kind::FRAMES, 0, 30, 0, 0, 0, 0, ""},
                      GoodLine{"tap 320 568", Kind::TAP, 0, 0, 320, 568, 0, 0, ""},
                      GoodLine{"  drag 10 20 300.5 40 0.25", Kind::DRAG, 0.25, 0, 10, 20, 300.5f,
                               40, ""},
                      GoodLine{"down 1 2", Kind::DOWN, 0, 0, 1, 2, 0, 0, ""},
                      GoodLine{"move -5 2", Kind::MOVE, 0, 0, -5, 2, 0, 0, ""},
                      GoodLine{"up 3 4 # lift", Kind::UP, 0, 0, 3, 4, 0, 0, ""},
                      GoodLine{"key back", Kind::KEY_BACK, 0, 0, 0, 0, 0, 0, ""},
                      GoodLine{"key backspace", Kind::KEY_BACKSPACE, 0, 0, 0, 0, 0, 0, ""},
                      GoodLine{"key return", Kind::KEY_RETURN, 0, 0, 0, 0, 0, 0, ""},
                      GoodLine{"clock +604800", Kind::CLOCK_ADVANCE, 0, 604800, 0, 0, 0, 0, ""},
                      GoodLine{"clock 1500000000", Kind::CLOCK_SET, 0, 1500000000, 0, 0, 0, 0, ""},
                      GoodLine{"text Ham #1  ", Kind::TEXT, 0, 0, 0, 0, 0, 0, "Ham #1  "},
                      GoodLine{"shot cage.png", Kind::SHOT, 0, 0, 0, 0, 0, 0, "cage.png"},
                      GoodLine{"dump out/tree.json", Kind::DUMP, 0, 0, 0, 0, 0, 0, "out/tree.json"},
                      GoodLine{"export save.json\r", Kind::EXPORT, 0, 0, 0, 0, 0, 0, "save.json"},
                      GoodLine{"quit", Kind::QUIT, 0, 0, 0, 0, 0, 0, ""}),
    [](const ::testing::TestParamInfo<GoodLine>& info) {
        // gtest takes only letters, digits and underscores in a parameter name, so the raw line
        // cannot serve as one.
        return enginetest::caseLabel(info.param.line);
    });

TEST(ScriptParserTest, BadLinesAreRefused) {
    const char* const bad[] = {
        "tapp 1 2",  "tap 1",         "tap one 2", "wait -1",    "wait soon", "frames 2.5",
        "frames -3", "drag 1 2 3 4",  "key home",  "key",        "key back return",        "clock +-5", "clock tomorrow",
        "shot",      "dump a.json b", "quit now",  "wait 1e999",
    };
    for (const char* line : bad) {
        // Fresh for each line, so a message left by an earlier line cannot pass for this one's.
        ScriptCommand command;
        std::string error;
        EXPECT_FALSE(ScriptParser::parseLine(line, 1, command, error)) << line;
        EXPECT_FALSE(error.empty()) << line;
    }
}

TEST(ScriptParserTest, TheFirstBadLineIsNamedAndNothingRuns) {
    const ScriptParser::Result result = ScriptParser::parse(
        "# a script\nwait 1\n\n   # indented comment\ntap 10 10\nfly away\nquit\n");
    EXPECT_FALSE(result.ok());
    // Comment and blank lines count: "fly away" is the fourth line with content but the sixth of
    // the script.
    EXPECT_EQ(result.error, "line 6: unknown command fly");
    // The valid wait and tap before the bad line are dropped as well.
    EXPECT_TRUE(result.commands.empty());
}

TEST(ScriptParserTest, CommentsAndBlankLinesGiveNoCommands) {
    const ScriptParser::Result result = ScriptParser::parse("\n# only\n  \t\nwait 2 # two\nquit");
    ASSERT_TRUE(result.ok()) << result.error;
    ASSERT_EQ(result.commands.size(), 2u);
    EXPECT_EQ(result.commands[0].line, 4);
    EXPECT_EQ(result.commands[1].kind, Kind::QUIT);
    EXPECT_EQ(result.commands[1].line, 5);
}

}  // namespace

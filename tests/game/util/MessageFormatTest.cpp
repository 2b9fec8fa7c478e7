#include <gtest/gtest.h>

#include "game/util/MessageFormat.h"

namespace {

struct FormatCase {
    const char* text;
    std::vector<MessageFormat::Arg> args;
    const char* expected;
};

TEST(MessageFormatTest, FillsConversionsInOrderAndLeavesTheRestAsWritten) {
    const FormatCase cases[] = {
        {"%sを%dこ かったよ！", {"Seeds", 3}, "Seedsを3こ かったよ！"},
        {"%s%dこを\n%s%dこに",
         {"タネ", 30, "ゴールドのタネ", 15},
         "タネ30こを\nゴールドのタネ15こに"},
        {"%d%%", {50}, "50%"},
        {"%s and %s", {"one"}, "one and %s"},
        {"%d left", {"text"}, "%d left"},
        {"%n%x%", {1, 2}, "%n%x%"},
        {"no conversions", {1}, "no conversions"},
        {"%s", {7}, "7"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(MessageFormat::format(c.text, c.args), c.expected) << c.text;
    }
}

}  // namespace

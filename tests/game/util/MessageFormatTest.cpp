#include <gtest/gtest.h>

#include "game/util/MessageFormat.h"

namespace {

struct FormatCase {
    const char* text;
    std::vector<std::string> values;
    const char* expected;
};

// Message texts come from outside: they are filled in order and never read as printf formats.
TEST(MessageFormatTest, FillsConversionsInOrderAndNeverReadsTheTextAsAFormat) {
    const FormatCase cases[] = {
        {"%sを%dこ かったよ！", {"Seeds", "3"}, "Seedsを3こ かったよ！"},
        {"%s%dこを\n%s%dこに",
         {"タネ", "30", "ゴールドのタネ", "15"},
         "タネ30こを\nゴールドのタネ15こに"},
        {"%d%%", {"50"}, "50%"},
        {"%s and %s", {"one"}, "one and "},
        {"%n%x%", {"1", "2"}, "%n%x%"},
        {"no conversions", {"1"}, "no conversions"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatMessage(c.text, c.values), c.expected) << c.text;
    }
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/platform/Utf16.h"

namespace {

TEST(Utf16Test, JapaneseEmojiAndNulRoundTrip) {
    const std::string texts[] = {
        "",
        "plain ascii",
        "ふれあいハム選択ポップ",
        std::string("nul\0inside", 10),
        "🐹 and 𠮷 outside the BMP ✨",
        "¥1,200",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(engine::Utf16::toUtf8(engine::Utf16::fromUtf8(text)), text) << text;
    }
    // One emoji is one surrogate pair, not two three-byte halves.
    EXPECT_EQ(engine::Utf16::fromUtf8("🐹"), std::u16string(u"\xD83D\xDC39"));
}

TEST(Utf16Test, BrokenInputBecomesReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xFF"
         "b",
         u"a\uFFFDb"},                    // not a UTF-8 byte
        {"\xE3\x81", u"\uFFFD"},          // cut-off sequence at the end
        {"\xC0\xAF", u"\uFFFD"},          // overlong slash
        {"\xED\xA0\x80", u"\uFFFD"},      // an encoded surrogate (modified UTF-8)
        {"\xF4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Utf16::fromUtf8(c.utf8), c.expected);
    }
    const char16_t lone[] = {u'x', 0xD83D, u'y', 0xDC39};
    EXPECT_EQ(engine::Utf16::toUtf8(lone, 4), "x\xEF\xBF\xBDy\xEF\xBF\xBD");
}

}  // namespace

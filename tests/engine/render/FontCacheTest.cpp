/*
 * Checks that the font chosen for an empty name depends on the current language: one face for
 * Japanese and English, another for Chinese. Besides comparing paths, it opens the chosen file and
 * asks SDL_ttf for sample characters, so a face that lacks them fails even when the path matches.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Language.h"
#include "engine/render/FontCache.h"

namespace {

using engine::FontCache;
using engine::Language;

class FontCacheTest : public ::testing::Test {
protected:
    // The override is static and outlives a test, so it is set again here even when an assertion
    // ended the test early.
    void TearDown() override { Language::setOverride(""); }

    // False both when the font can't be opened and at the first character it lacks.
    static bool hasGlyphs(const std::string& path, std::initializer_list<uint32_t> points) {
        TTF_Font* font = FontCache::getInstance()->font(path, 24, 0);
        if (!font) {
            return false;
        }
        for (uint32_t point : points) {
            if (!TTF_GlyphIsProvided32(font, point)) {
                return false;
            }
        }
        return true;
    }
};

// Simplified characters that Japanese faces lack (cage, obtain, exchange, be) and kana.
constexpr uint32_t kCage = 0x7B3C, kObtain = 0x83B7, kExchange = 0x6362, kBe = 0x4E3A;
constexpr uint32_t kKanaA = 0x3042, kKanaHa = 0x30CF;

TEST_F(FontCacheTest, SystemFontFollowsTheDeviceLanguage) {
    FontCache* fonts = FontCache::getInstance();
    ASSERT_FALSE(fonts->systemFontPath().empty()) << "run scripts/setup: no Japanese face";
    ASSERT_FALSE(fonts->chineseFontPath().empty()) << "run scripts/setup: no Chinese face";

    Language::setOverride("ja");
    EXPECT_EQ(fonts->resolve(""), fonts->systemFontPath());
    EXPECT_TRUE(hasGlyphs(fonts->resolve(""), {kKanaA, kKanaHa}));
    Language::setOverride("en");
    EXPECT_EQ(fonts->resolve(""), fonts->systemFontPath());

    Language::setOverride("zh");
    EXPECT_EQ(fonts->resolve(""), fonts->chineseFontPath());
    EXPECT_TRUE(hasGlyphs(fonts->resolve(""), {kCage, kObtain, kExchange, kBe}));
}

}  // namespace

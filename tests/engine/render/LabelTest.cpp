/*
 * Draws labels into a frame and judges them by their pixels, and checks the sizes, line counts and
 * font sizes that labels report. Drawing tests add a label to the fixture's scene, take a frame
 * and find the box around the pixels of a given colour. Expected positions come from the label's
 * own measurements where they can, so the tests lean less on the exact shapes of the installed
 * font. The later tests cover shrinking a text to its box and growing it back.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RenderFixture.h"
#include "engine/render/FontCache.h"
#include "engine/render/Label.h"

namespace {

using namespace engine;
using enginetest::kBlack;
using enginetest::RenderFixture;

using LabelTest = RenderFixture;

// The limits leave out the blended pixels at glyph edges, so a box made from this covers nearly
// pure red.
bool isRed(const Color4B& c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool isWhite(const Color4B& c) { return c.r > 230 && c.g > 230 && c.b > 230; }

TEST_F(LabelTest, JapaneseInTheSystemFontDrawsGlyphsAndTheirOutline) {
    RefPtr<Label> label = Label::createWithSystemFont("はむすたー", 40);
    ASSERT_TRUE(label);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->enableOutline(Color4B::WHITE, 2);
    label->setPosition(320, 568);
    scene()->addChild(label);

    const PixelBuffer frame = drawFrame();
    EXPECT_GT(coverage(frame, isRed).count, 300);
    EXPECT_GT(coverage(frame, isWhite).count, 300);
    // Every pixel lies within the label's box, and the outline surrounds the text.
    const Rect box = label->getBoundingBox();
    const Coverage drawn = notBlack(frame);
    EXPECT_GE(drawn.box.getMinX(), box.getMinX());
    EXPECT_LE(drawn.box.getMaxX(), box.getMaxX());
    EXPECT_GE(drawn.box.getMinY(), box.getMinY());
    EXPECT_LE(drawn.box.getMaxY(), box.getMaxY());
    const Rect text = coverage(frame, isRed).box;
    const Rect outline = coverage(frame, isWhite).box;
    // The outline must reach further out than the letters on both sides; a white copy merely drawn
    // beneath them at the same size would fail.
    EXPECT_LT(outline.getMinX(), text.getMinX());
    EXPECT_GT(outline.getMaxX(), text.getMaxX());
}

// Real glyphs: a font without Japanese would draw the same empty box for both.
TEST_F(LabelTest, TheSystemFontHasJapaneseGlyphs) {
    const std::string& path = FontCache::getInstance()->systemFontPath();
    ASSERT_FALSE(path.empty());
    TTF_Font* font = FontCache::getInstance()->font(path, 24, 0);
    ASSERT_TRUE(font);
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0x3042));  // あ
    EXPECT_TRUE(TTF_GlyphIsProvided32(font, 0x732B));  // 猫

    RefPtr<Label> a = Label::createWithSystemFont("あ", 32);
    RefPtr<Label> i = Label::createWithSystemFont("い", 32);
    // The loop below compares the two pixel by pixel over one label's area, which makes sense for
    // equal sizes alone.
    ASSERT_EQ(a->getContentSize(), i->getContentSize());
    // With the anchor at zero the position is the label's corner, so pixel (x, y) of one label
    // lies at 100 + x and of the other at 300 + x.
    a->setAnchorPoint(Vec2::ZERO);
    i->setAnchorPoint(Vec2::ZERO);
    a->setPosition(100, 500);
    i->setPosition(300, 500);
    scene()->addChild(a);
    scene()->addChild(i);
    const PixelBuffer frame = drawFrame();
    int differing = 0;
    for (int y = 0; y < static_cast<int>(a->getContentSize().height); ++y) {
        for (int x = 0; x < static_cast<int>(a->getContentSize().width); ++x) {
            differing += at(frame, 100 + x, 500 + y) != at(frame, 300 + x, 500 + y) ? 1 : 0;
        }
    }
    // Two identical boxes would give 0; the margin of 50 asks for shapes that really differ.
    EXPECT_GT(differing, 50);
}

// Letters of their own colour land where those letters are: on the second line, the middle
// letter red and the last one blue; the rest in the text's colour; a new text forgets them.
TEST_F(LabelTest, LettersOfTheirOwnColourAreDrawnInPlace) {
    RefPtr<Label> label = Label::createWithSystemFont("ああ\nあいう", 40);
    ASSERT_TRUE(label);
    label->setTextColor(Color4B::WHITE);
    label->setLetterColor(4, Color4B(255, 0, 0, 255));  // "い": index 3 is the line break
    label->setLetterColor(5, Color4B(0, 0, 255, 255));
    label->setLetterColor(40, Color4B(0, 255, 0, 255));  // beyond the text: ignored
    label->setAnchorPoint(Vec2::ZERO);
    label->setPosition(100, 500);
    scene()->addChild(label);

    const PixelBuffer frame = drawFrame();
    const Rect red = coverage(frame, isRed).box;
    const Rect blue =
        coverage(frame, [](const Color4B& c) { return c.b > 200 && c.r < 60 && c.g < 60; }).box;
    const Rect white = coverage(frame, isWhite).box;
    ASSERT_GT(red.size.width, 0.0f);
    ASSERT_GT(blue.size.width, 0.0f);
    // The second line is the wider one, with three letters of equal width, so a third of the
    // label's width is one letter.
    const float letter = label->getContentSize().width / 3.0f;
    // The second line is the lower one; its middle third red, its last third blue.
    EXPECT_LT(red.getMaxY(), 500 + label->getContentSize().height / 2.0f + 2);
    EXPECT_GT(red.getMidX(), 100 + letter);
    EXPECT_LT(red.getMidX(), 100 + 2 * letter);
    EXPECT_GT(blue.getMidX(), 100 + 2 * letter);
    // White still starts in the first third, where both lines begin with letters that were given
    // no colour.
    EXPECT_LT(white.getMinX(), 100 + letter);
    // Green was set for index 40 alone, so a single green pixel would mean that an index past the
    // end had reached some letter.
    EXPECT_EQ(coverage(frame, [](const Color4B& c) { return c.g > 200 && c.r < 60; }).count, 0);

    label->setString("あいう");
    EXPECT_EQ(label->getLetterColor(1), Color4B::WHITE);
}

TEST_F(LabelTest, AFontFoundNowhereMakesNoLabel) {
    EXPECT_EQ(Label::createWithTTF("text", "nofont.ttf", 20).get(), nullptr);
    // Checked before the next call, so that whatever the zero font size may log is not counted
    // here.
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("nofont.ttf"), std::string::npos) << logLines()[0];
    EXPECT_EQ(Label::createWithSystemFont("text", 0).get(), nullptr);
}

TEST_F(LabelTest, LinesBreakAtNewlinesAndAtTheWidth) {
    const float glyph = Label::createWithSystemFont("あ", 24)->getContentSize().width;
    const float hello = Label::createWithSystemFont("hello", 24)->getContentSize().width;
    // Whole letters that fit in 100 pixels. With a letter 24 wide this is 4, and ten letters then
    // need (10 + 4 - 1) / 4 = 3 lines, the division rounded up. Measuring the letter keeps the
    // case valid for another font.
    const int perLine = static_cast<int>(100 / glyph);
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // A width of 0 means no limit, so those texts break at their newlines alone. The last case is
    // just wide enough for "hello", which forces the break at the space.
    const Case cases[] = {
        {"あいう", 0, 1},
        {"あ\nい\nう", 0, 3},
        {"あいうえおかきくけこ", 100, (10 + perLine - 1) / perLine},
        {"hello world", hello + 4, 2},
    };
    const float oneLine = Label::createWithSystemFont("あ", 24)->getContentSize().height;
    for (const Case& c : cases) {
        RefPtr<Label> label = Label::createWithSystemFont(c.text, 24, Size(c.width, 0));
        EXPECT_EQ(label->getStringNumLines(), c.lines) << c.text;
        // The allowance grows by one pixel a line, because rounding in the line height adds up
        // over the lines.
        EXPECT_NEAR(label->getContentSize().height, c.lines * oneLine, c.lines) << c.text;
        if (c.width > 0) {
            EXPECT_EQ(label->getContentSize().width, std::ceil(c.width)) << c.text;
        }
    }
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float expectedCentreX;  // of the glyph's pixels, in a 300 x 120 box at (100, 400)
        float expectedCentreY;
    };
    // The box spans x 100 to 400 and y 400 to 520, with y upwards. Half of a 32 pixel letter is
    // 16, so left is 100 + 16 = 116, top 520 - 16 = 504, right 400 - 16 = 384 and bottom 400 + 16
    // = 416; the centre is (250, 460).
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 116, 504},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 250, 460},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 384, 416},
    };
    for (const Case& c : cases) {
        // The label of the case before would otherwise be part of the box measured around all
        // drawn pixels.
        scene()->removeAllChildren();
        RefPtr<Label> label = Label::createWithSystemFont("■", 32, Size(300, 120), c.h, c.v);
        label->setAnchorPoint(Vec2::ZERO);
        label->setPosition(100, 400);
        scene()->addChild(label);
        const Rect glyph = notBlack(drawFrame()).box;
        // The square's pixels don't fill the letter's cell exactly, hence the allowance, larger
        // for the height.
        EXPECT_NEAR(glyph.getMidX(), c.expectedCentreX, 6) << static_cast<int>(c.h);
        EXPECT_NEAR(glyph.getMidY(), c.expectedCentreY, 8) << static_cast<int>(c.v);
    }
}

TEST_F(LabelTest, TheContentSizeFollowsTheText) {
    RefPtr<Label> label = Label::createWithSystemFont("12", 24);
    const Size two = label->getContentSize();
    label->setString("123456");
    EXPECT_GT(label->getContentSize().width, two.width * 2);
    label->enableOutline(Color4B::BLACK, 3);
    // An outline of 3 adds 3 pixels above and 3 below, so 6 in all.
    EXPECT_EQ(label->getContentSize().height,
              Label::createWithSystemFont("123456", 24)->getContentSize().height + 6);
    label->setString("");
    // The outline is still on here, yet an empty text must not keep a strip of outline width.
    EXPECT_EQ(label->getContentSize().width, 0);
    scene()->addChild(label);
    EXPECT_EQ(notBlack(drawFrame()).count, 0);
}

// A shrinking label draws a text too large for its box smaller until it fits: with a width
// alone on its own lines, with a height too broken at the width; a text that fits keeps its
// size, and without the setting the text keeps its size and is broken into lines.
TEST_F(LabelTest, OverflowShrinkMakesATextFitItsBox) {
    const struct {
        const char* label;
        const char* text;
        Size box;
        Overflow overflow;
        bool smaller;
    } cases[] = {
        {"a long name on one line", "Swaying Hammock Deluxe", Size(120, 0), Overflow::SHRINK, true},
        {"a name that fits", "Ball", Size(200, 0), Overflow::SHRINK, false},
        {"lines broken into a low box", "one two three four five six seven", Size(160, 50),
         Overflow::SHRINK, true},
        {"two given lines in a narrow box", "Sunflower\nSeeds for all", Size(90, 0),
         Overflow::SHRINK, true},
        {"a long name cut off", "Swaying Hammock Deluxe", Size(120, 0), Overflow::NONE, false},
    };
    for (const auto& c : cases) {
        RefPtr<Label> label = Label::createWithSystemFont(c.text, 28, c.box);
        ASSERT_TRUE(label) << c.label;
        label->setOverflow(c.overflow);
        // One comparison serves both outcomes: a text that fits must keep exactly 28, and one that
        // doesn't must fall below it.
        EXPECT_EQ(label->getDrawnFontSize() < 28.0f, c.smaller) << c.label;
        if (c.overflow == Overflow::SHRINK) {
            EXPECT_LE(label->getTextSize().width, c.box.width) << c.label;
            if (c.box.height > 0) {
                EXPECT_LE(label->getTextSize().height, c.box.height) << c.label;
            }
        } else {
            EXPECT_GT(label->getStringNumLines(), 1) << c.label;  // broken, not shrunk
        }
        // The label keeps the width of its box whether or not the text was shrunk; the text's own
        // width is what getTextSize tells.
        EXPECT_EQ(label->getContentSize().width, c.box.width) << c.label;
    }
}

TEST_F(LabelTest, FittingAWidthShrinksOnlyATextThatIsWider) {
    RefPtr<Label> wide = Label::createWithSystemFont("Swaying Hammock Deluxe", 28);
    wide->fitWidth(120);
    EXPECT_LT(wide->getDrawnFontSize(), 28.0f);
    EXPECT_LE(wide->getTextSize().width, 120.0f);
    // Fitting gives the label a box of that width, though the drawn text may be narrower.
    EXPECT_EQ(wide->getContentSize().width, 120.0f);

    RefPtr<Label> narrow = Label::createWithSystemFont("Ball", 28);
    const Size before = narrow->getContentSize();
    narrow->fitWidth(120);
    EXPECT_EQ(narrow->getDrawnFontSize(), 28.0f);
    EXPECT_EQ(narrow->getContentSize().width, before.width);  // no box given: drawn as before
    EXPECT_EQ(narrow->getDimensions().width, 0.0f);
}

TEST_F(LabelTest, AShrunkTextGrowsBackWhenItFitsAgainAndACopyKeepsItsSize) {
    RefPtr<Label> label = Label::createWithSystemFont("Chew Stick", 28, Size(100, 0));
    label->setOverflow(Overflow::SHRINK);
    // The new text is set after the overflow mode, so the label has to measure again on a change
    // of text and not just when the mode is set.
    label->setString("Cabbage and pumpkin seeds");
    const float shrunk = label->getDrawnFontSize();
    EXPECT_LT(shrunk, 28.0f);
    // The copy must come with the reduced size, not with the 28 the label was created with.
    EXPECT_EQ(label->copy()->getDrawnFontSize(), shrunk);
    label->setString("Ball");
    // The size is worked out from the 28 first asked for, not from the last shrunk size, or a
    // label could never grow again.
    EXPECT_EQ(label->getDrawnFontSize(), 28.0f);
}

}  // namespace

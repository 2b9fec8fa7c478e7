/*
 * Types into an edit box through the test driver and checks its focus, its length limit and what
 * it tells its delegate. A tap on the box makes it the focused one in the shared TextInput; typed
 * text, backspace and return then go to the focused box, which changes its text and reports to the
 * recorder. Without a focused box typing returns false. The length limit counts characters, not
 * bytes, and also applies to text set from code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/scene/TextInput.h"
#include "engine/ui/EditBox.h"

namespace enginetest {
namespace {

using engine::RefPtr;
using engine::Size;
using engine::Vec2;
using engine::ui::EditBox;

// The box is 300 x 60, so it covers x 170 to 470 and y 570 to 630. Taps meant to miss it use a y
// outside that range.
const Vec2 kBoxCentre(320, 600);

// Writes down what the box tells; optionally puts a corrected text back, as a screen that
// stores names does.
class Recorder : public engine::ui::EditBoxDelegate {
public:
    void editBoxEditingDidBegin(EditBox*) override { calls.push_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { calls.push_back("end"); }
    void editBoxReturn(EditBox*) override { calls.push_back("return"); }
    void editBoxTextChanged(EditBox* box, const std::string& text) override {
        // The text is noted before it is replaced, so changes holds what the typing produced and
        // not the corrected text.
        changes.push_back(text);
        // An empty putBack leaves the text alone. Calling setText here relies on it not reporting:
        // if it did, this method would call itself without end.
        if (!putBack.empty()) {
            box->setText(putBack);
        }
    }
    std::vector<std::string> calls;
    std::vector<std::string> changes;
    std::string putBack;
};

class EditBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        box_ = EditBox::create(Size(300, 60), solid("form.png", 30, 30, kWhite));
        box_->setPosition(kBoxCentre);
        // The tests that do not set a limit of their own count on these 8 characters.
        box_->setMaxLength(8);
        box_->setFontColor(engine::Color3B::BLACK);
        box_->setDelegate(&recorder_);
        scene()->addChild(box_);
    }
    void TearDown() override {
        // The recorder is a member of the fixture, while the scene may still hold the box. The
        // pointer is cleared first so that the box cannot call a recorder that is gone.
        box_->setDelegate(nullptr);
        UiFixture::TearDown();
    }

    Recorder recorder_;
    RefPtr<EditBox> box_;
};

TEST_F(EditBoxTest, ATapTakesTheFocusAndTypingGoesIntoTheBox) {
    // No box has the focus before the tap, so the text is refused.
    EXPECT_FALSE(driver().typeText("a"));
    driver().tap(kBoxCentre);
    EXPECT_TRUE(box_->isEditing());
    EXPECT_EQ(engine::TextInput::getInstance()->getFocused(), box_.get());

    EXPECT_TRUE(driver().typeText("はむ"));
    EXPECT_TRUE(driver().typeText("すた"));
    EXPECT_EQ(box_->getText(), "はむすた");
    // A report carries the whole text after the change, not the piece just typed.
    EXPECT_EQ(recorder_.changes, (std::vector<std::string>{"はむ", "はむすた"}));
    EXPECT_EQ(recorder_.calls, std::vector<std::string>{"begin"});
}

// A limit, one piece of typing and what should be left of it.
struct CutCase {
    const char* name;
    int maxLength;
    std::string typed;
    std::string kept;
};

class EditBoxCutTest : public EditBoxTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(EditBoxCutTest, TypingIsCutAtTheMaximumLengthInCharacters) {
    const CutCase& c = GetParam();
    box_->setMaxLength(c.maxLength);
    driver().tap(kBoxCentre);
    driver().typeText(c.typed);
    EXPECT_EQ(box_->getText(), c.kept);
    // The whole text goes in with one call, so there is one report, and it already holds the cut
    // text.
    EXPECT_EQ(recorder_.changes, std::vector<std::string>{c.kept});
}

// The Japanese case has 10 characters and keeps 8, which are 24 bytes in UTF-8; three characters
// of four bytes fit a limit of 3. A limit of 0 means no limit. The broken bytes are written as two
// literals because a hex escape takes in all hex digits that follow, and "b" is one.
const CutCase kCuts[] = {
    {"Latin", 8, "abcdefghij", "abcdefgh"},
    {"Japanese", 8, "はむすたーちゃんです", "はむすたーちゃん"},
    {"JapaneseThatFits", 8, "ジャンガリアン", "ジャンガリアン"},
    {"FourByteCharacters", 3, "\U0001F439\U0001F439\U0001F439\U0001F439",
     "\U0001F439\U0001F439\U0001F439"},
    {"NoLimit", 0, "ながいながいながいなまえ", "ながいながいながいなまえ"},
    {"LineBreaksAreDropped", 8, "ab\ncd\r", "abcd"},
    {"BrokenBytesAreDropped", 8,
     "a\xff\xfe"
     "b",
     "ab"},
};
INSTANTIATE_TEST_SUITE_P(Cases, EditBoxCutTest, ::testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditBoxTest, AtTheMaximumFurtherTypingChangesAndReportsNothing) {
    driver().tap(kBoxCentre);
    // Exactly 8 characters, so the next one finds no room. As the text stays the same, there is no
    // second report.
    driver().typeText("はむすたーちゃん");
    driver().typeText("で");
    EXPECT_EQ(box_->getText(), "はむすたーちゃん");
    EXPECT_EQ(recorder_.changes.size(), 1u);
}

TEST_F(EditBoxTest, BackspaceTakesOneCharacterAway) {
    driver().tap(kBoxCentre);
    driver().typeText("ハム");
    driver().pressBackspace();
    driver().pressBackspace();
    driver().pressBackspace();  // on an empty box: nothing
    // Three presses on two characters give two reports. A press takes away a whole character of
    // three bytes, so no broken UTF-8 is left between.
    EXPECT_EQ(recorder_.changes, (std::vector<std::string>{"ハム", "ハ", ""}));
}

TEST_F(EditBoxTest, TextSetFromCodeIsCutButNotReported) {
    box_->setText("あいうえおかきくけこ");
    EXPECT_EQ(box_->getText(), "あいうえおかきく");
    // Lowering the limit cuts the text already in the box at once, from 8 characters to 3.
    box_->setMaxLength(3);
    EXPECT_EQ(box_->getText(), "あいう");
    EXPECT_TRUE(recorder_.changes.empty());
}

TEST_F(EditBoxTest, ADelegateMayPutTheTextBackFromTheChangeReport) {
    recorder_.putBack = "ハム";
    driver().tap(kBoxCentre);
    driver().typeText("x");
    driver().typeText("y");
    // Typing "x" reports "x" and the delegate sets "ハム"; typing "y" adds to that, reports "ハムy"
    // and is set back again.
    EXPECT_EQ(box_->getText(), "ハム");
    // One report per keystroke, each with what the player's typing made of the text.
    EXPECT_EQ(recorder_.changes, (std::vector<std::string>{"x", "ハムy"}));
}

TEST_F(EditBoxTest, ReturnEndsTheEditingAndTypingGoesNowhere) {
    driver().tap(kBoxCentre);
    EXPECT_TRUE(driver().pressReturn());
    EXPECT_FALSE(box_->isEditing());
    // The order matters to a delegate: the end of the editing comes before the return.
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"begin", "end", "return"}));
    EXPECT_FALSE(driver().typeText("a"));
    EXPECT_EQ(logLinesWith("no edit box has the focus"), 1);
    EXPECT_TRUE(box_->getText().empty());
}

TEST_F(EditBoxTest, ATouchElsewhereEndsTheEditingAndStillReachesWhatItTouches) {
    TouchCounter behind(scene());
    driver().tap(kBoxCentre);
    driver().tap(Vec2(320, 200));
    EXPECT_FALSE(box_->isEditing());
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"begin", "end"}));
    // The counter saw one of the two taps. The one on the box was kept by it, and the one below it
    // ended the editing and went on. No "return" is reported here, unlike when the key is pressed.
    EXPECT_EQ(behind.began(), 1);
}

TEST_F(EditBoxTest, ASecondBoxTakesTheFocusFromTheFirst) {
    auto other = EditBox::create(Size(300, 60), "");
    // At y 800 the second box covers 770 to 830, clear of the first one.
    other->setPosition(320, 800);
    scene()->addChild(other);
    driver().tap(kBoxCentre);
    driver().tap(Vec2(320, 800));
    EXPECT_FALSE(box_->isEditing());
    EXPECT_TRUE(other->isEditing());
    driver().typeText("b");
    EXPECT_EQ(other->getText(), "b");
    EXPECT_TRUE(box_->getText().empty());
}

TEST_F(EditBoxTest, ABoxLeavingTheScreenWhileEditedTakesNoMoreTyping) {
    driver().tap(kBoxCentre);
    // The fixture still holds a reference, so the box lives on outside the scene and its text can
    // be read below.
    box_->removeFromParent();
    driver().step();
    EXPECT_EQ(engine::TextInput::getInstance()->getFocused(), nullptr);
    EXPECT_FALSE(driver().typeText("a"));
    EXPECT_TRUE(box_->getText().empty());
}

TEST_F(EditBoxTest, AnInvisibleBoxStillTakesTapsAndShowsNothing) {
    // Cascading lets the box's opacity of 0 reach its background and text as well, so nothing is
    // drawn. Taking a tap does not depend on opacity.
    box_->setCascadeOpacityEnabled(true);
    box_->setOpacity(0);
    driver().tap(kBoxCentre);
    driver().typeText("ハム");
    EXPECT_EQ(box_->getText(), "ハム");
    EXPECT_EQ(notBlack(drawFrame()).count, 0);
}

}  // namespace
}  // namespace enginetest

/*
 * Plays scripts against the launched game and checks what they leave behind: a picture, a node
 * tree dump, an exported save, the device clock and the text of an edit box. SetUp gives the
 * Director a headless renderer and launches the app with a fixed seed; run() then parses a script
 * and plays it through the shared FrameStepper. Scripts run one after another in a test therefore
 * continue the same game.
 */
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "desktop/FrameStepper.h"
#include "desktop/NodeTreeDumper.h"
#include "desktop/ScriptParser.h"
#include "desktop/ScriptRunner.h"
#include "engine/base/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/EditBox.h"
#include "game/app/AppDelegate.h"
#include "game/popup/PopupManager.h"
#include "game/ui/UiConstants.h"
#include "support/ShellFixture.h"

namespace {

namespace fs = std::filesystem;

// Scripts on the whole game in this process, from a fresh save, the way `hamcage --script`
// runs them.
class ScriptRunTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        renderer_ = engine::SdlRenderer::createHeadless(640, 1136);
        ASSERT_TRUE(renderer_);
        engine::Director::getInstance()->setRenderer(renderer_.get());
        outDir_ = writableDir() + "out";
        stepper_ = std::make_unique<FrameStepper>(nullptr);
        AppDelegate app;
        app.setRandomSeed(RANDOM_SEED);
        ASSERT_TRUE(app.applicationDidFinishLaunching());
    }
    // The Director is given a bare pointer, so it is cleared before the renderer goes. The
    // renderer itself is released last, after the base fixture has taken down the game.
    void TearDown() override {
        stepper_.reset();
        engine::Director::getInstance()->setRenderer(nullptr);
        ShellFixture::TearDown();
        renderer_.reset();
    }
    // Each script gets a new runner, but the stepper, the output folder and both streams are
    // shared, so errors_ collects the messages of all runs in a test. A parse error fails the test
    // without stopping it here.
    ScriptRunner::Outcome run(const std::string& script) {
        ScriptParser::Result parsed = ScriptParser::parse(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        ScriptRunner runner(*stepper_, outDir_, output_, errors_);
        return runner.run(parsed.commands);
    }
    // During a fade the running scene is the TransitionScene, so the cage counts as shown only
    // once the fade is over.
    bool cageShown() const {
        engine::Scene* scene = runningScene();
        return scene && !dynamic_cast<engine::TransitionScene*>(scene) &&
               scene->getChildByTag(UiConstants::kMainSceneLayerTag);
    }
    static std::string read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The first node of the dump for which `match` holds, or null.
    static const rapidjson::Value* find(const rapidjson::Value& node,
                                        const std::function<bool(const rapidjson::Value&)>& match) {
        // A node is tried before its children, so the outermost match wins. The result points into
        // the document and is valid only as long as that is.
        if (match(node)) {
            return &node;
        }
        for (const rapidjson::Value& child : node["children"].GetArray()) {
            if (const rapidjson::Value* found = find(child, match)) {
                return found;
            }
        }
        return nullptr;
    }

    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<FrameStepper> stepper_;
    // The file names in shot, dump and export commands are relative to this folder.
    std::string outDir_;
    std::ostringstream output_;
    std::ostringstream errors_;
};

TEST_F(ScriptRunTest, FreshSaveReachesTheCageAndAPopupShowsInShotAndDump) {
    ASSERT_EQ(run("wait 3\n"), ScriptRunner::Outcome::FINISHED);
    ASSERT_TRUE(cageShown());

    // What a cage handler does when it has something to say.
    PopupManager::getInstance()->showPopup(POPUP_COMMON_YES, nullptr, nullptr,
                                           "Hello\nfrom the cage");
    // Two frames pass before the shot, so the new popup gets drawn. Nothing here creates the shots
    // folder; the shot command has to. A script that reaches quit ends as QUIT, one that merely
    // runs out as FINISHED.
    ASSERT_EQ(run("frames 2\nshot shots/popup.png\ndump popup.json\nexport save.json\nquit\n"),
              ScriptRunner::Outcome::QUIT);
    EXPECT_GT(fs::file_size(outDir_ + "/shots/popup.png"), 1000u);

    rapidjson::Document dump;
    ASSERT_FALSE(dump.Parse(read(outDir_ + "/popup.json").c_str()).HasParseError());
    EXPECT_STREQ(dump["type"].GetString(), "Scene");
    const rapidjson::Value* popup = find(dump, [](const rapidjson::Value& node) {
        return node["tag"].GetInt() == PopupConstants::kPopupTagBase + POPUP_COMMON_YES;
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ((*popup)["type"].GetString(), "CommonMessagePopup");
    EXPECT_EQ((*popup)["z"].GetInt(), PopupConstants::kPopupZ + 1);
    // The message is split at its newline, so one node holds exactly "Hello". HasMember comes
    // first because rapidjson asserts when a missing member is read.
    const rapidjson::Value* line = find(*popup, [](const rapidjson::Value& node) {
        return node.HasMember("text") && std::string(node["text"].GetString()) == "Hello";
    });
    ASSERT_NE(line, nullptr);
    EXPECT_STREQ((*line)["type"].GetString(), "Label");
    EXPECT_TRUE((*line)["visible"].GetBool());
    const rapidjson::Value* top = find(*popup, [](const rapidjson::Value& node) {
        return node.HasMember("image") &&
               std::string(node["image"].GetString()) == "ja/res/Popup/popup_window_top.png";
    });
    ASSERT_NE(top, nullptr);
    const rapidjson::Value& world = (*top)["world"];
    EXPECT_EQ(world[2].GetDouble(), 560.0);  // the picture's size, unscaled
    EXPECT_EQ(world[3].GetDouble(), 40.0);

    rapidjson::Document save;
    ASSERT_FALSE(save.Parse(read(outDir_ + "/save.json").c_str()).HasParseError());
    EXPECT_EQ(save["tutorial_state"].GetInt(), 0);
    EXPECT_TRUE(save["last_get_time"].IsString());
}

TEST_F(ScriptRunTest, ClockCommandsMoveTheDeviceClock) {
    ASSERT_EQ(run("clock 1600000000\nframes 1\n"), ScriptRunner::Outcome::FINISHED);
    EXPECT_GE(engine::Clock::now(), 1600000000);
    // The clock keeps running after it is set, hence a range instead of one value.
    EXPECT_LT(engine::Clock::now(), 1600000002);
    // The advance starts from the time the previous script set: 1600000000 + 3600 = 1600003600.
    ASSERT_EQ(run("clock +3600\n"), ScriptRunner::Outcome::FINISHED);
    EXPECT_GE(engine::Clock::now(), 1600003600);
}

TEST_F(ScriptRunTest, TextGoesIntoTheEditBoxATapFocused) {
    engine::RefPtr<engine::ui::EditBox> box =
        engine::ui::EditBox::create(engine::Size(300, 60), "ja/res/Popup/btn_ok.png");
    ASSERT_TRUE(box);
    box->setPosition(320, 300);
    // The high z order puts the box above the cage's own nodes, so that the tap reaches it.
    runningScene()->addChild(box, 20000000);
    driver().step();
    // The first text comes while no box has the focus: it is dropped without failing the run, and
    // the final text must not contain it.
    ASSERT_EQ(run("text nobody listens\ntap 320 300\nframes 1\ntext Hamu #2\nframes 1\n"),
              ScriptRunner::Outcome::FINISHED);
    EXPECT_EQ(box->getText(), "Hamu #2");
}

TEST_F(ScriptRunTest, AFileThatCannotBeWrittenStopsTheRunWithItsLine) {
    fs::create_directories(outDir_);
    // With a plain file named blocker in place, the folder that blocker/tree.json needs cannot be
    // made.
    std::ofstream(outDir_ + "/blocker") << "a file where a folder should be";
    EXPECT_EQ(run("frames 1\n\ndump blocker/tree.json\nquit\n"), ScriptRunner::Outcome::FAILED);
    EXPECT_NE(errors_.str().find("line 3: cannot write"), std::string::npos) << errors_.str();
}

}  // namespace

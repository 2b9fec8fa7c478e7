/*
 * Steps the Director frame by frame with a headless driver and checks on which frame things take
 * effect. Recorded scenes write their lifecycle calls to the fixture's log, stamped with the
 * driver's frame count, and tests compare that log with an exact list. replaceScene() only files a
 * request and the next step carries it out, so a stamp is the number of frames completed before
 * that step. Other tests cover view scaling, stopping and ending, the game clock and LayerColor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TransitionFade.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;

// A scene that notes its lifecycle calls with the frame they happened in.
class Recorded : public Scene {
public:
    // The log and the driver are borrowed, not owned, so both must outlive the scene. They are
    // filled in after init(), so no lifecycle call may happen before create() returns.
    static RefPtr<Recorded> create(const std::string& name, std::vector<std::string>* log,
                                   HeadlessDriver* driver) {
        RefPtr<Recorded> scene(new Recorded());
        scene->init();
        scene->name_ = name;
        scene->log_ = log;
        scene->driver_ = driver;
        return scene;
    }
    // The hooks note themselves before calling the base class, so the entry stands ahead of
    // anything the base call sets off.
    void onEnter() override {
        note("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        note("enterDone");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        note("exitStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        note("exit");
        Scene::onExit();
    }

private:
    // Writes entries such as "old.exit@33". The frame being stepped is not counted yet: a call
    // made during the fourth step is stamped 3.
    void note(const char* what) {
        log_->push_back(name_ + "." + what + "@" + std::to_string(driver_->getFrames()));
    }
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    HeadlessDriver* driver_ = nullptr;
};

using Log = std::vector<std::string>;

class DirectorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Drops the director state left by the base fixture, so that these tests start with their
        // own view and scene.
        Director::getInstance()->reset();
        Director::getInstance()->setOpenGLView(
            GLView::createWithFrameSize("test", Size(640, 1136)));
        old_ = Recorded::create("old", &log_, &driver());
        Director::getInstance()->runWithScene(old_);
        // The old scene has entered by the time runWithScene() returns. Clearing here leaves only
        // what a test itself causes.
        log_.clear();
    }
    void TearDown() override {
        // The scene points at log_ and at the driver. log_ is declared after old_ and would be
        // destroyed before it, so the reference is given up here.
        old_ = nullptr;
        EngineFixture::TearDown();
    }
    Director* director() { return Director::getInstance(); }

    RefPtr<Recorded> old_;
    Log log_;
};

// The old scene's exit transition starts when the fade starts (the frame of the change), the
// new scene enters at once and its enter transition finishes when the fade ends, 0.5 s later.
TEST_F(DirectorTest, FadeCallsTheLifecycleWhenAPlayerSeesIt) {
    auto next = Recorded::create("new", &log_, &driver());
    driver().runFrames(3);
    director()->replaceScene(TransitionFade::create(0.5, next));
    EXPECT_TRUE(log_.empty());  // nothing until the frame ends
    driver().step();            // frame 4: the change
    EXPECT_EQ(log_, (Log{"old.exitStart@3", "new.enter@3"}));
    // During the fade the running scene is the TransitionFade itself, which is why the cast
    // further down is valid.
    EXPECT_NE(director()->getRunningScene(), next.get());

    driver().runFrames(29);
    EXPECT_EQ(log_.size(), 2u);
    auto* fade = static_cast<TransitionFade*>(director()->getRunningScene());
    // Each half of the fade lasts 0.25 s, or 15 frames, so the cover loses 255 / 15 = 17 of its
    // opacity per frame. After 29 frames one such step remains.
    EXPECT_EQ(fade->getCover()->getOpacity(), 17);  // one frame of fading in left
    driver().step();                                // 30 frames = 0.5 s after the change
    // This is the 34th step (3 + 1 + 29 before it), hence the stamp 33. The old scene leaves
    // before the new one is told that its transition is done.
    EXPECT_EQ(log_, (Log{"old.exitStart@3", "new.enter@3", "old.exit@33", "new.enterDone@33"}));
    EXPECT_EQ(director()->getRunningScene(), next.get());
}

TEST_F(DirectorTest, TouchesAreOffDuringTheFadeOnly) {
    auto next = Recorded::create("new", &log_, &driver());
    RefPtr<Node> button = Node::create();
    next->addChild(button);
    int touches = 0;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        // Not claiming the touch means no state is left over between the two touches, which are
        // never ended.
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, button);
    director()->replaceScene(TransitionFade::create(0.5, next));
    // One frame for the change and nine of the fade's thirty, so the new scene has entered but is
    // still covered.
    driver().runFrames(10);
    driver().touchBegan(Vec2(5, 5));
    EXPECT_EQ(touches, 0);
    // 31 frames in all: one for the change and thirty for the fade, so touches are on again.
    driver().runFrames(21);
    driver().touchBegan(Vec2(5, 5));
    EXPECT_EQ(touches, 1);
}

// Interrupting a fade must not cut a lifecycle short. The middle scene still gets its enterDone
// before its exitStart, and the whole chain of six calls runs in the single step stamped 5.
TEST_F(DirectorTest, AChangeDuringAFadeCompletesTheFadeFirst) {
    auto middle = Recorded::create("middle", &log_, &driver());
    auto last = Recorded::create("last", &log_, &driver());
    director()->replaceScene(TransitionFade::create(0.5, middle));
    driver().runFrames(5);
    director()->replaceScene(last);
    driver().step();
    EXPECT_EQ(log_,
              (Log{"old.exitStart@0", "middle.enter@0", "old.exit@5", "middle.enterDone@5",
                   "middle.exitStart@5", "middle.exit@5", "last.enter@5", "last.enterDone@5"}));
    EXPECT_EQ(director()->getRunningScene(), last.get());
    // 40 frames outlast what was left of the 30-frame fade, so a leftover finishing action would
    // show up here as a changed scene or extra log entries.
    driver().runFrames(40);  // the dropped fade's end does nothing
    EXPECT_EQ(director()->getRunningScene(), last.get());
    EXPECT_EQ(log_.size(), 8u);
}

// Even a fade of zero length takes two steps, one to enter the new scene and one to finish. A
// plain replace does everything in one step, and there the old scene is completely out before the
// new one enters.
TEST_F(DirectorTest, ZeroLengthFadeAndPlainReplace) {
    auto next = Recorded::create("new", &log_, &driver());
    director()->replaceScene(TransitionFade::create(0, next));
    driver().runFrames(2);
    EXPECT_EQ(log_, (Log{"old.exitStart@0", "new.enter@0", "old.exit@1", "new.enterDone@1"}));
    log_.clear();
    director()->replaceScene(Recorded::create("plain", &log_, &driver()));
    driver().step();
    EXPECT_EQ(log_, (Log{"new.exitStart@2", "new.exit@2", "plain.enter@2", "plain.enterDone@2"}));
}

TEST_F(DirectorTest, ShowAllDesignAreaIs640WideWithTheFramesAspect) {
    struct ResolutionCase {
        Size frame;
        float expectedHeight;
    };
    // The height is 640 times the frame's height over its width: 1080 by 1920 gives 1137.78 and
    // 1536 by 2048 gives 853.33. With equal aspects SHOW_ALL leaves no bars, so the visible origin
    // stays at zero.
    for (const ResolutionCase& c :
         {ResolutionCase{{1080, 1920}, 1137.7778f}, ResolutionCase{{640, 960}, 960.0f},
          ResolutionCase{{1536, 2048}, 853.3333f}}) {
        auto view = GLView::createWithFrameSize("phone", c.frame);
        view->setDesignResolutionSize(640, 640 * c.frame.height / c.frame.width,
                                      ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        EXPECT_NEAR(director()->getVisibleSize().width, 640, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.expectedHeight, 1e-3);
        EXPECT_EQ(director()->getVisibleOrigin(), Vec2::ZERO);
        EXPECT_EQ(director()->getWinSize(), view->getDesignResolutionSize());
        // Window y runs down from the top and design y runs up from the bottom, so pixel row 0
        // becomes the full design height.
        const Vec2 design = view->convertToDesign(Vec2(c.frame.width / 2, 0));  // top centre
        EXPECT_NEAR(design.x, 320, 1e-2);
        EXPECT_NEAR(design.y, c.expectedHeight, 1e-2);
    }
}

TEST_F(DirectorTest, WindowPixelsAndDesignUnitsReachTheSameTouch) {
    auto view = GLView::createWithFrameSize("window", Size(1280, 2272));
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(view);
    RefPtr<Node> node = Node::create();
    old_->addChild(node);
    std::vector<Vec2> seen;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        return false;
    };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    // The window is twice the design size: 200 pixels across is 100 units, and 600 pixels above
    // the bottom edge is 300 units. The driver's own touches are already in design units.
    view->handleTouchBegan(0, 200, 2272 - 600);  // pixels from the top-left
    driver().touchBegan(Vec2(100, 300));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(100, 300), Vec2(100, 300)}));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoFramesAndEndFinishesTheLoop) {
    int ticks = 0;
    old_->schedule([&](float) { ++ticks; }, "tick");
    director()->stopAnimation();
    // The driver keeps counting while the director is stopped, which is why the old scene's exit
    // is stamped 10 below and not 5.
    driver().runFrames(5);
    EXPECT_EQ(ticks, 0);
    director()->startAnimation();
    driver().runFrames(5);
    EXPECT_EQ(ticks, 5);

    // end() is only a request as well. The next step takes the scene out without running its
    // scheduled callback, so ticks stays at 5.
    director()->end();
    EXPECT_FALSE(driver().isEnded());
    driver().runFrames(5);
    EXPECT_TRUE(driver().isEnded());
    EXPECT_EQ(log_, (Log{"old.exitStart@10", "old.exit@10"}));
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(ticks, 5);
}

TEST_F(DirectorTest, ClockMovesOnWithGameTimeAndTheIntervalIsTheFrameTime) {
    const std::time_t start = Clock::now();
    // Frames last 1/60 s, so 59 of them fall short of a whole second and the 60th completes it.
    driver().runFrames(59);
    EXPECT_EQ(Clock::now(), start);
    driver().step();
    EXPECT_EQ(Clock::now(), start + 1);
    driver().runSeconds(60);
    EXPECT_EQ(Clock::now(), start + 61);

    director()->setAnimationInterval(1.0 / 30.0);
    float delta = 0;
    old_->schedule([&](float d) { delta = d; }, "delta");
    driver().step();
    EXPECT_FLOAT_EQ(delta, 1.0f / 30.0f);
    // An interval of zero is ignored and the previous one stays in force.
    director()->setAnimationInterval(0);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30.0);
}

// Without a size the layer fills the window's design area.
TEST_F(DirectorTest, LayerColorTakesItsColourAndOpacity) {
    auto layer = LayerColor::create(Color4B(0, 0, 255, 192));
    EXPECT_EQ(layer->getColor(), Color3B(0, 0, 255));
    EXPECT_EQ(layer->getOpacity(), 192);
    EXPECT_EQ(layer->getContentSize(), director()->getWinSize());
    auto small = LayerColor::create(Color4B(0, 0, 0, 0), 100, 40);
    small->setPosition(10, 20);
    small->setScale(2);  // layers scale about their centre but sit at their corner
    // The 100 by 40 layer at 10,20 has its centre at 60,40. Doubled about that point it measures
    // 200 by 80, so its corner lies at 60 - 100, 40 - 40.
    EXPECT_EQ(small->getBoundingBox().origin, Vec2(-40, 0));
    EXPECT_EQ(small->getFillColor(), Color4B(0, 0, 0, 0));
}

}  // namespace

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TestPictures.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/WindowLoop.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/Touch.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;

// A real window on SDL's dummy video driver: no display needed, and unlike the offscreen
// driver it loads no EGL library whose leaks the sanitizer build would report.
class WindowLoopTest : public EngineFixture {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        EngineFixture::SetUp();
        WindowLoop::Options options;
        options.width = 320;  // half the design size
        options.height = 568;
        loop_ = std::make_unique<WindowLoop>(options);
        ASSERT_TRUE(loop_->open());
    }
    void TearDown() override {
        loop_.reset();
        NotificationCenter::getInstance()->removeAllObservers(observer_.get());
        EngineFixture::TearDown();
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = windowId();
            event.motion.x = x;
            event.motion.y = y;
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.windowID = windowId();
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        push(event);
    }
    void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = windowId();
        event.key.keysym.sym = key;
        push(event);
    }
    void pushWindow(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId();
        event.window.event = what;
        push(event);
    }
    Uint32 windowId() const { return SDL_GetWindowID(loop_->getWindow()); }
    // What SDL itself queued (the window being shown, sized).
    void pumpEventsAway() { loop_->pumpEvents(); }

    std::unique_ptr<WindowLoop> loop_;
    RefPtr<Node> observer_ = Node::create();
};

TEST_F(WindowLoopTest, InputReachesTheGameInDesignUnitsUntilTheWindowCloses) {
    std::vector<std::string> seen;
    auto touches = EventListenerTouchOneByOne::create();
    auto record = [&](const char* what, Touch* touch) {
        seen.push_back(std::string(what) + " " + std::to_string(int(touch->getLocation().x)) + "," +
                       std::to_string(int(touch->getLocation().y)));
    };
    touches->onTouchBegan = [&](Touch* touch, Event*) {
        record("began", touch);
        return true;
    };
    touches->onTouchMoved = [&](Touch* touch, Event*) { record("moved", touch); };
    touches->onTouchEnded = [&](Touch* touch, Event*) { record("ended", touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches,
                                                                                          scene());
    auto keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](EventKeyboard::KeyCode key, Event*) {
        seen.push_back(key == EventKeyboard::KeyCode::KEY_BACK ? "back down" : "other down");
    };
    keys->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) {
        seen.push_back(key == EventKeyboard::KeyCode::KEY_BACK ? "back up" : "other up");
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys,
                                                                                          scene());
    NotificationCenter::getInstance()->addObserver(
        observer_, NotificationCenter::kWindowBackground, [&](Ref*) {
            seen.push_back(std::string("background, animating ") +
                           (Director::getInstance()->isAnimating() ? "yes" : "no"));
        });
    NotificationCenter::getInstance()->addObserver(
        observer_, NotificationCenter::kWindowForeground, [&](Ref*) {
            seen.push_back(std::string("foreground, animating ") +
                           (Director::getInstance()->isAnimating() ? "yes" : "no"));
        });

    pumpEventsAway();
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    pushMouse(SDL_MOUSEMOTION, 110, 90);
    pushMouse(SDL_MOUSEBUTTONUP, 110, 90);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    EXPECT_EQ(loop_->run(), 0);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    EXPECT_EQ(Director::getInstance()->getRenderer(), nullptr);
    // A window pixel is two design units; y is measured from the bottom.
    const std::vector<std::string> expected = {"began 200,936",
                                               "moved 220,956",
                                               "ended 220,956",
                                               "back down",
                                               "back up",
                                               "back down",
                                               "background, animating no",
                                               "foreground, animating yes"};
    EXPECT_EQ(seen, expected);
}

TEST_F(WindowLoopTest, AResizedWindowKeepsTheWholeDesignAreaInView) {
    scene()->addChild(LayerColor::create(enginetest::kWhite));
    SDL_SetWindowSize(loop_->getWindow(), 400, 400);
    pumpEventsAway();
    Director::getInstance()->mainLoop(1.0 / 60);
    SdlRenderer* renderer = loop_->getRenderer();
    ASSERT_EQ(renderer->getFrameWidth(), 400);
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getFrameSize(), Size(400, 400));
    const PixelBuffer frame = renderer->readFrame();
    EXPECT_EQ(frame.at(200, 200), enginetest::kWhite);
    EXPECT_EQ(frame.at(20, 200), enginetest::kBlack);
    EXPECT_EQ(frame.at(380, 200), enginetest::kBlack);
    // The design area is as high as the window.
    EXPECT_EQ(frame.at(200, 1), enginetest::kWhite);
    EXPECT_EQ(frame.at(200, 398), enginetest::kWhite);
}

}  // namespace

/*
 * Runs a WindowLoop end to end on an SDL window. The fixture opens a 320 by 568 window before each
 * test. Tests push raw events into SDL's queue or resize the window, let the loop drain the queue
 * through run() or pumpEvents(), then check what came out the other side: touches and keys at
 * scene listeners, notifications at observers, or pixels read back from a renderer. The Director
 * is the shared link, as it holds the scene, the dispatcher and the renderer that mainLoop() draws
 * with.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TestPictures.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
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

// A real window on SDL's offscreen video driver, so that no display is needed.
class WindowLoopTest : public EngineFixture {
protected:
    void SetUp() override {
        // SDL reads this when its video subsystem starts, so it has to be set before the window is
        // opened. The last argument overwrites any value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's GL drivers, which SDL loads for a window's hardware renderer, leave
        // allocations behind when SDL unloads them at quit, and the leak checker cannot even
        // name them then. Under it the windows draw with SDL's software renderer instead.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        // SDL's software renderer draws into the window's surface, which SDL may itself put on
        // screen through a hardware renderer. Turning that off keeps the GL drivers out
        // altogether.
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
        EngineFixture::SetUp();
        WindowLoop::Options options;
        options.width = 320;  // half the design size
        options.height = 568;
        loop_ = std::make_unique<WindowLoop>(options);
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so
        // TearDown must cope with a loop that did not open.
        ASSERT_TRUE(loop_->open());
    }
    void TearDown() override {
        // The window goes first, while the engine state set up by the base fixture still exists.
        loop_.reset();
        // Hints belong to the process, so one set by a test could reach the next test's window.
        // Resetting falls back to the environment variable, which keeps the software renderer
        // chosen above for the leak checker.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // The notification centre is shared, and the callbacks registered under observer_ capture
        // a test's locals by reference. Left registered, they would write to a vector that is
        // gone.
        NotificationCenter::getInstance()->removeAllObservers(observer_.get());
        EngineFixture::TearDown();
    }

    // SDL copies the event into its queue, so a local is enough. A return of 1 means queued and 0
    // means an event filter dropped it. The assertion ends only this helper, not the calling test.
    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Takes x and y in window pixels from the top left, as SDL reports them. SDL_Event is a union,
    // so the type decides whether the motion or the button member is filled.
    void pushMouse(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.windowID = windowId();
            event.motion.x = x;
            event.motion.y = y;
            // Motion events carry a mask of the buttons held down; this one describes a drag with
            // the left button.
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
    // The one target that observers are registered under, so that TearDown can remove them
    // together.
    RefPtr<Node> observer_ = Node::create();
};

// Queues a whole session first and only then calls run(), so the order of the pushes is the order
// in which the game must see them. The callbacks all append to one list, which checks the order
// across touches, keys and notifications too.
TEST_F(WindowLoopTest, InputReachesTheGameInDesignUnitsUntilTheWindowCloses) {
    std::vector<std::string> seen;
    auto touches = EventListenerTouchOneByOne::create();
    auto record = [&](const char* what, Touch* touch) {
        // The cast to int drops fractions, so positions are compared as whole design units.
        seen.push_back(std::string(what) + " " + std::to_string(int(touch->getLocation().x)) + "," +
                       std::to_string(int(touch->getLocation().y)));
    };
    touches->onTouchBegan = [&](Touch* touch, Event*) {
        record("began", touch);
        // Returning true claims the touch; without that the moved and ended callbacks would not be
        // called.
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
    // Noting isAnimating() inside the callback checks the order of steps: animation has already
    // stopped when the background notification arrives, and is running again when the foreground
    // one does.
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

    // Drained now so that events from opening the window cannot mix with those pushed below.
    pumpEventsAway();
    // Pixel 100,100 is 200 units across and 200 down from the top, so y is 1136 - 200 = 936. The
    // drag to 110,90 gives 220 and 1136 - 180 = 956.
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    pushMouse(SDL_MOUSEMOTION, 110, 90);
    pushMouse(SDL_MOUSEBUTTONUP, 110, 90);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYUP, SDLK_ESCAPE);
    // The Android back key has to arrive as the same KEY_BACK as Escape. Only its press is pushed,
    // so the list ends its key entries with "back down".
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    pushWindow(SDL_WINDOWEVENT_MINIMIZED);
    pushWindow(SDL_WINDOWEVENT_RESTORED);
    // Must come last: it is what makes run() return.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    EXPECT_EQ(loop_->run(), 0);
    EXPECT_TRUE(Director::getInstance()->isEnded());
    // The loop object still exists here, but the director must already have let go of its
    // renderer.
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

// The scale is the smaller of 400/640 and 400/1136, about 0.352. The design area is then about 225
// pixels wide, which leaves a black bar of about 87 pixels on each side, so columns 20 and 380 are
// black and column 200 is white.
TEST_F(WindowLoopTest, AResizedWindowKeepsTheWholeDesignAreaInView) {
    scene()->addChild(LayerColor::create(enginetest::kWhite));
    SDL_SetWindowSize(loop_->getWindow(), 400, 400);
    // The new size reaches the loop as a window event, so it has to be pumped before the frame is
    // drawn.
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

// Without a graphics card the window shows exactly what a headless frame draws.
TEST_F(WindowLoopTest, AWindowWithoutAGraphicsCardShowsTheHeadlessPixels) {
    // SDL picks the render driver when a renderer is created, so the fixture's window is closed
    // and a new one opened under the hint.
    loop_.reset();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    WindowLoop::Options options;
    options.width = 320;
    options.height = 568;
    loop_ = std::make_unique<WindowLoop>(options);
    ASSERT_TRUE(loop_->open());
    ASSERT_TRUE(loop_->getRenderer()->isSoftware());

    scene()->addChild(LayerColor::create(Color4B(40, 90, 60, 255)));
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int row = 0; row < 16; ++row) {
        for (int x = 0; x < 16; ++x) {
            // The pitch is in bytes, hence the division by 4 for 32-bit pixels. Alpha is 0xC0 and
            // blue 0x80 throughout, red grows with x and green with the row: x 15 in row 2 gives
            // 0xC0F02080.
            static_cast<Uint32*>(picture->pixels)[row * picture->pitch / 4 + x] =
                0xC0000000u | (static_cast<Uint32>(x) * 16u << 16) |
                (static_cast<Uint32>(row) * 16u << 8) | 0x80u;
        }
    }
    RefPtr<Sprite> sprite = Sprite::createWithTexture(Texture2D::createWithSurface(picture));
    // A fractional scale, a rotation and partial opacity over a translucent picture bring sampling
    // and blending into the comparison. The position falls on window pixel 150,268, near the pixel
    // checked at the end.
    sprite->setPosition(300, 600);
    sprite->setScale(9.5f);
    sprite->setRotation(33);
    sprite->setOpacity(200);
    scene()->addChild(sprite);
    Director::getInstance()->mainLoop(1.0 / 60);

    // What the window shows, read back from it.
    SDL_Renderer* window = loop_->getRenderer()->getSdlRenderer();
    SDL_Surface* shown = SDL_CreateRGBSurfaceWithFormat(0, 320, 568, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_RenderReadPixels(window, nullptr, SDL_PIXELFORMAT_ARGB8888, shown->pixels,
                                   shown->pitch),
              0)
        << SDL_GetError();
    const PixelBuffer windowFrame = PixelBuffer::fromSurface(shown);
    SDL_FreeSurface(shown);

    std::unique_ptr<SdlRenderer> headless = SdlRenderer::createHeadless(320, 568);
    Director::getInstance()->setRenderer(headless.get());
    // A step of zero seconds redraws the same scene without moving time on, so both frames show
    // the same state.
    Director::getInstance()->mainLoop(0);
    const PixelBuffer headlessFrame = headless->readFrame();
    // The headless renderer is a local that dies before TearDown runs, so the director must not be
    // left pointing at it.
    Director::getInstance()->setRenderer(loop_->getRenderer());

    // Counting gives one number on failure instead of up to 181,760 separate messages.
    int differing = 0;
    for (int row = 0; row < 568; ++row) {
        for (int x = 0; x < 320; ++x) {
            differing += windowFrame.at(x, row) != headlessFrame.at(x, row);
        }
    }
    EXPECT_EQ(differing, 0);
    // And it is a real picture: the sprite's corner colours differ from the layer.
    EXPECT_NE(windowFrame.at(150, 284), windowFrame.at(10, 10));
}

}  // namespace

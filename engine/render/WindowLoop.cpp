/*
 * Runs the app in an SDL window: open sets up video, window, renderer and the Director's view, run
 * repeats events, frame and sleep until the Director has ended, and close undoes it all. SDL
 * events become touches and keys for the GLView, text for TextInput, or changes to the loop's own
 * flags. closed_ asks for the end, background_ keeps pause and resume in pairs, and mouseDown_
 * marks a touch in progress. The Director and TextInput hold pointers into this object while the
 * window is open, and close takes them back.
 */
#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventKeyboard.h"
#include "engine/scene/GLView.h"
#include "engine/scene/NotificationCenter.h"
#include "engine/scene/TextInput.h"
#include "engine/scene/TextInputReceiver.h"

namespace engine {
namespace {

// While the app is in the background the loop only waits for events, this long at a time.
constexpr int kBackgroundWaitMs = 100;

// Keys that are not listed give KEY_NONE, which handleEvent does not pass on. Escape and the
// phone's back key share one code, so a desktop can do what the back key does.
EventKeyboard::KeyCode keyCodeOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return EventKeyboard::KeyCode::KEY_BACK;
        case SDLK_BACKSPACE:
            return EventKeyboard::KeyCode::KEY_BACKSPACE;
        case SDLK_TAB:
            return EventKeyboard::KeyCode::KEY_TAB;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EventKeyboard::KeyCode::KEY_ENTER;
        case SDLK_SPACE:
            return EventKeyboard::KeyCode::KEY_SPACE;
        case SDLK_LEFT:
            return EventKeyboard::KeyCode::KEY_LEFT_ARROW;
        case SDLK_RIGHT:
            return EventKeyboard::KeyCode::KEY_RIGHT_ARROW;
        case SDLK_UP:
            return EventKeyboard::KeyCode::KEY_UP_ARROW;
        case SDLK_DOWN:
            return EventKeyboard::KeyCode::KEY_DOWN_ARROW;
        case SDLK_MENU:
            return EventKeyboard::KeyCode::KEY_MENU;
        default:
            return EventKeyboard::KeyCode::KEY_NONE;
    }
}

double secondsSince(Uint64 start) {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

WindowLoop::WindowLoop(Options options) : options_(std::move(options)) {}

WindowLoop::~WindowLoop() { close(); }

bool WindowLoop::open() {
    if (window_) {
        return true;
    }
    // The phone's back key arrives as a key instead of ending the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("WindowLoop: no display to open a window on: %s", SDL_GetError());
        return false;
    }
    // Set as soon as SDL has started, so that close shuts it down again if the window or the
    // renderer then fails.
    videoStarted_ = true;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        log("WindowLoop: cannot open a %d x %d window: %s", options_.width, options_.height,
            SDL_GetError());
        close();
        return false;
    }
    renderer_ = SdlRenderer::createForWindow(window_);
    if (!renderer_) {
        close();
        return false;
    }
    Director* director = Director::getInstance();
    // The view's frame is measured in the renderer's pixels, not in the window's points, which may
    // be fewer on a high-density screen. toPixels brings mouse positions into the same units.
    const Size frame(static_cast<float>(renderer_->getFrameWidth()),
                     static_cast<float>(renderer_->getFrameHeight()));
    // A view that already exists is kept and only resized, so whatever is set on it survives the
    // window being opened anew.
    if (GLView* view = director->getOpenGLView()) {
        view->setFrameSize(frame.width, frame.height);
    } else {
        director->setOpenGLView(GLView::createWithFrameSize(options_.title, frame));
    }
    director->setRenderer(renderer_.get());
    // Desktop SDL starts with text input on; it belongs on only while an edit box is focused,
    // so that an input method does not catch the keys of the game.
    SDL_StopTextInput();
    // The listener captures this, so close has to remove it before the loop object is gone.
    TextInput::getInstance()->setFocusListener(
        [this](TextInputReceiver* focused) { followTextInputFocus(focused); });
    closed_ = false;
    background_ = false;
    mouseDown_ = false;
    return true;
}

// Gives 1 when the window cannot be opened or the start callback refuses, and 0 after a normal
// end. The callback runs after open, so it finds the view and the renderer in place.
int WindowLoop::run() {
    if (!open()) {
        return 1;
    }
    if (options_.start && !options_.start()) {
        log("WindowLoop: the app did not start; closing the window");
        close();
        return 1;
    }
    Director* director = Director::getInstance();
    Uint64 lastFrame = SDL_GetPerformanceCounter();
    bool wasAnimating = true;
    while (true) {
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!pumpEvents()) {
            // Closing only asks the Director to end; the loop is left further down, once isEnded
            // says so after mainLoop.
            director->end();
        }
        const double interval = director->getAnimationInterval();
        // closed_ is tested too, so that a window closed while animation is stopped still gets to
        // mainLoop and the exit check instead of waiting here forever.
        if (!director->isAnimating() && !closed_) {
            // Nothing moves in the background; wait for the window to come back.
            wasAnimating = false;
            // With a null event SDL leaves what arrived in the queue, so the next pumpEvents still
            // handles it.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMs);
            continue;
        }
        // The first frame after a pause counts as one interval, not the time away.
        const double delta = wasAnimating ? secondsSince(lastFrame) : interval;
        wasAnimating = true;
        lastFrame = frameStart;
        director->mainLoop(delta);
        if (director->isEnded()) {
            break;
        }
        // Counted from before the events were handled, so their time is part of the frame. With
        // 16.67 ms a frame and 5 ms used, 11.67 ms are left and the cast makes it 11. A late frame
        // must skip the delay, as a negative rest does not fit the unsigned argument.
        const double rest = interval - secondsSince(frameStart);
        if (rest > 0.0) {
            SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
    close();
    return 0;
}

bool WindowLoop::pumpEvents() {
    SDL_Event event;
    // Empties the whole queue even after a quit event, so the events behind it are still delivered
    // before the loop reacts.
    while (SDL_PollEvent(&event)) {
        handleEvent(event);
    }
    return !closed_;
}

void WindowLoop::handleEvent(const SDL_Event& event) {
    GLView* view = Director::getInstance()->getOpenGLView();
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The left button plays the part of touch 0. Moves and releases count only after a
            // press accepted here, so the view does not get the end of a touch it never saw begin.
            if (event.button.button == SDL_BUTTON_LEFT && view && !background_) {
                float x = 0.0f;
                float y = 0.0f;
                toPixels(event.button.x, event.button.y, x, y);
                mouseDown_ = true;
                // Kept for enterBackground, whose cancel needs a position though its event carries
                // none.
                lastMouseX_ = x;
                lastMouseY_ = y;
                view->handleTouchBegan(0, x, y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_ && view) {
                float x = 0.0f;
                float y = 0.0f;
                toPixels(event.motion.x, event.motion.y, x, y);
                lastMouseX_ = x;
                lastMouseY_ = y;
                view->handleTouchMoved(0, x, y);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && mouseDown_ && view) {
                float x = 0.0f;
                float y = 0.0f;
                toPixels(event.button.x, event.button.y, x, y);
                mouseDown_ = false;
                view->handleTouchEnded(0, x, y);
            }
            break;
        case SDL_TEXTINPUT:
            TextInput::getInstance()->insertText(event.text.text);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Presses go to the focused text receiver first, and one it uses does not reach the
            // view. Key repeats do get this far, so holding backspace goes on deleting, while the
            // view hears of a held key once.
            if (event.type == SDL_KEYDOWN && handleTextInputKey(event.key.keysym.sym)) {
                break;
            }
            const EventKeyboard::KeyCode key = keyCodeOf(event.key.keysym.sym);
            if (key != EventKeyboard::KeyCode::KEY_NONE && !event.key.repeat && view) {
                view->dispatchKey(key, event.type == SDL_KEYDOWN);
            }
            break;
        }
        default:
            break;
    }
}

void WindowLoop::handleWindowEvent(const SDL_Event& event) {
    // Events of other windows in the process are ignored, as are those still queued when this
    // window is gone.
    if (!window_ || event.window.windowID != SDL_GetWindowID(window_)) {
        return;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            break;
    }
}

void WindowLoop::enterBackground() {
    // Minimizing and the system's own background event can both report one pause; the flag lets
    // only the first through, so there is one cancel and one notification.
    if (background_) {
        return;
    }
    background_ = true;
    if (mouseDown_) {
        // The finger is lost with the window; what it touched hears a cancel.
        mouseDown_ = false;
        if (GLView* view = Director::getInstance()->getOpenGLView()) {
            view->handleTouchCancelled(0, lastMouseX_, lastMouseY_);
        }
    }
    if (options_.enterBackground) {
        // The callback replaces the default below entirely. run pauses only when the Director is
        // not animating, so a callback that wants the pause has to stop the animation itself.
        options_.enterBackground();
        return;
    }
    Director::getInstance()->stopAnimation();
    NotificationCenter::getInstance()->postNotification(NotificationCenter::kWindowBackground);
}

void WindowLoop::enterForeground() {
    // Does nothing unless enterBackground ran before, so each resume answers one pause. A callback
    // here likewise has to restart the animation itself.
    if (!background_) {
        return;
    }
    background_ = false;
    if (options_.enterForeground) {
        options_.enterForeground();
        return;
    }
    Director::getInstance()->startAnimation();
    NotificationCenter::getInstance()->postNotification(NotificationCenter::kWindowForeground);
}

void WindowLoop::resized() {
    if (!renderer_) {
        return;
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_->getSdlRenderer(), &width, &height);
    renderer_->resizeFrame(width, height);
    if (GLView* view = Director::getInstance()->getOpenGLView()) {
        // The size is asked back from the renderer after resizeFrame, so the view follows the
        // frame really in use.
        view->setFrameSize(static_cast<float>(renderer_->getFrameWidth()),
                           static_cast<float>(renderer_->getFrameHeight()));
    }
}

// Scales window points to frame pixels for each axis: in a window 800 points wide with a frame of
// 1600 pixels, x = 100 becomes 200. Without a renderer, or with a window size of zero, the factor
// is 1, which also avoids dividing by zero.
void WindowLoop::toPixels(int x, int y, float& px, float& py) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const float kx = windowWidth > 0 && renderer_
                         ? static_cast<float>(renderer_->getFrameWidth()) / windowWidth
                         : 1.0f;
    const float ky = windowHeight > 0 && renderer_
                         ? static_cast<float>(renderer_->getFrameHeight()) / windowHeight
                         : 1.0f;
    px = static_cast<float>(x) * kx;
    py = static_cast<float>(y) * ky;
}

// True means the key is used up. With nothing focused every key is left to the game, and so are
// keys not named here, such as the phone's back key.
bool WindowLoop::handleTextInputKey(int key) {
    TextInput* input = TextInput::getInstance();
    if (!input->getFocused()) {
        return false;
    }
    switch (key) {
        case SDLK_BACKSPACE:
            input->deleteBackward();
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            input->pressReturn();
            return true;
        case SDLK_ESCAPE:
            // Closes the keyboard, as the back key does on a phone, instead of leaving the screen.
            input->clearFocus();
            return true;
        default:
            return false;
    }
}

void WindowLoop::followTextInputFocus(TextInputReceiver* focused) {
    if (!focused) {
        SDL_StopTextInput();
        return;
    }
    GLView* view = Director::getInstance()->getOpenGLView();
    const Rect area = focused->getTextInputArea();
    // An area without width sets no rectangle, but text input still starts below.
    if (view && window_ && renderer_ && area.size.width > 0.0f) {
        // Design units to window points (which a high-density window has fewer of than pixels).
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        const float kx = static_cast<float>(windowWidth) / renderer_->getFrameWidth();
        const float ky = static_cast<float>(windowHeight) / renderer_->getFrameHeight();
        // The area's y axis points up and SDL's points down, so the top left corner comes from the
        // largest y. The factors here are the reverse of those in toPixels: with 800 points for
        // 1600 pixels, a frame x of 300 becomes 150.
        const Vec2 topLeft = view->convertToFrame(Vec2(area.getMinX(), area.getMaxY()));
        const Vec2 bottomRight = view->convertToFrame(Vec2(area.getMaxX(), area.getMinY()));
        SDL_Rect rect{static_cast<int>(topLeft.x * kx), static_cast<int>(topLeft.y * ky),
                      static_cast<int>((bottomRight.x - topLeft.x) * kx),
                      static_cast<int>((bottomRight.y - topLeft.y) * ky)};
        SDL_SetTextInputRect(&rect);
    }
    SDL_StartTextInput();
}

// Works from any state: after a complete open, after one that failed halfway, or a second time
// from the destructor, as each step first checks what there is to undo. The order matters: the
// Director lets go of the renderer before it is destroyed, the renderer goes before the window it
// draws on, and SDL's video stops last.
void WindowLoop::close() {
    TextInput::getInstance()->setFocusListener(nullptr);
    if (videoStarted_) {
        SDL_StopTextInput();
    }
    Director* director = Director::getInstance();
    // A renderer that someone else has set on the Director since then is left alone.
    if (renderer_ && director->getRenderer() == renderer_.get()) {
        director->setRenderer(nullptr);
    }
    renderer_.reset();
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        videoStarted_ = false;
    }
}

int runWindowLoop(const WindowLoop::Options& options) {
    WindowLoop loop(options);
    return loop.run();
}

}  // namespace engine

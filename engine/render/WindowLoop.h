#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlRenderer;
class TextInputReceiver;

// The desktop's frame loop: a resizable window drawn by an SdlRenderer, the director's view
// following the window's size (the design area letterboxed inside), the mouse as the finger
// (in design units through the view), Escape and the Android back key as the back key, and
// frames at the director's animation interval until the window is closed or the director ends.
// Typed text (the keyboard and the input method, Japanese included) goes to the edit box that
// has the text-input focus.
// Minimising the window sends the app to the background, restoring it brings it back.
class WindowLoop {
public:
    struct Options {
        std::string title = "hamcage";
        int width = 640;  // pixels
        int height = 1136;
        // Runs once the window and the view exist (the app's start: design resolution, first
        // scene); false ends the loop before any frame.
        std::function<bool()> start;
        // Empty: stop the director's animation and post NotificationCenter::kWindowBackground
        // (and, coming back, start it and post kWindowForeground).
        std::function<void()> enterBackground;
        std::function<void()> enterForeground;
    };

    explicit WindowLoop(Options options);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Opens the window and its renderer and makes them the director's: its view gets the
    // window's size in pixels (a view is made when there is none). False (with a log line)
    // when there is no display or no renderer.
    bool open();
    // Opens (when not open yet), runs `start`, then frames until the end. 0 after a normal
    // end, 1 when the window could not be opened or `start` failed.
    int run();
    // Handles every waiting window event; false once the window was closed.
    bool pumpEvents();
    // Gives the director back its state before open (no renderer) and closes the window.
    void close();

    SDL_Window* getWindow() const { return window_; }
    SdlRenderer* getRenderer() const { return renderer_.get(); }
    bool isInBackground() const { return background_; }

private:
    void handleEvent(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void enterBackground();
    void enterForeground();
    void resized();
    // Keys an edit box takes while it has the focus; true when the key was used up.
    bool handleTextInputKey(int key);
    void followTextInputFocus(TextInputReceiver* focused);
    // The mouse position in the renderer's pixels (a high-density window has more of them).
    void toPixels(int x, int y, float& px, float& py) const;

    Options options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;
    bool closed_ = false;
    bool background_ = false;
    bool mouseDown_ = false;
    float lastMouseX_ = 0.0f;  // pixels, while the button is down
    float lastMouseY_ = 0.0f;
};

// Opens a window with `options` and runs it to the end: what the desktop program calls.
int runWindowLoop(const WindowLoop::Options& options);

}  // namespace engine

#pragma once

#include <functional>
#include <string>

namespace engine {

class TextInputReceiver;

// The one place typed text enters: the window sends what the keyboard and the input method
// commit, the headless driver what a script types, and both go to the receiver holding the
// focus. Without a receiver typing does nothing.
class TextInput {
public:
    static TextInput* getInstance();

    // The previous receiver, if another, is told it lost the focus.
    void focus(TextInputReceiver* receiver);
    // `receiver` gives the focus up (quietly: it knows); others keep theirs.
    void release(TextInputReceiver* receiver);
    // The focused receiver is told it lost the focus.
    void clearFocus();
    TextInputReceiver* getFocused() const { return focused_; }

    // False when no receiver has the focus.
    bool insertText(const std::string& text);
    bool deleteBackward();
    bool pressReturn();

    // Called with the new receiver (or null) whenever the focus changes; the window starts and
    // stops the platform's text input with it.
    void setFocusListener(std::function<void(TextInputReceiver* focused)> listener);

private:
    TextInput() = default;
    void changeFocus(TextInputReceiver* receiver);

    TextInputReceiver* focused_ = nullptr;
    std::function<void(TextInputReceiver*)> listener_;
};

}  // namespace engine

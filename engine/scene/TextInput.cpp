/*
 * Routes typed text to whichever receiver holds the focus and tells a listener when the focus
 * moves. Focus changes go through changeFocus(), while the three typing calls show the input to
 * the InputObserver, if there is one, before the receiver gets it. The receiver is held by a bare
 * pointer, so it must give up the focus before it is destroyed.
 */
#include "engine/scene/TextInput.h"

#include "engine/scene/InputObserver.h"
#include "engine/scene/TextInputReceiver.h"

namespace engine {

TextInput* TextInput::getInstance() {
    static TextInput instance;
    return &instance;
}

void TextInput::focus(TextInputReceiver* receiver) {
    if (receiver == focused_) {
        return;
    }
    TextInputReceiver* previous = focused_;
    changeFocus(receiver);
    if (previous) {
        // Told last, when focused_ already names the new receiver, so a release() from inside
        // focusLost() leaves the new focus alone.
        previous->focusLost();
    }
}

void TextInput::release(TextInputReceiver* receiver) {
    if (receiver && receiver == focused_) {
        changeFocus(nullptr);
    }
}

void TextInput::clearFocus() {
    TextInputReceiver* previous = focused_;
    if (!previous) {
        return;
    }
    changeFocus(nullptr);
    previous->focusLost();
}

bool TextInput::insertText(const std::string& text) {
    if (!focused_) {
        return false;
    }
    if (InputObserver* observer = InputObserver::getObserver()) {
        observer->onText(text);
    }
    focused_->insertText(text);
    return true;
}

bool TextInput::deleteBackward() {
    if (!focused_) {
        return false;
    }
    if (InputObserver* observer = InputObserver::getObserver()) {
        observer->onBackspace();
    }
    focused_->deleteBackward();
    return true;
}

bool TextInput::pressReturn() {
    if (!focused_) {
        return false;
    }
    if (InputObserver* observer = InputObserver::getObserver()) {
        observer->onReturn();
    }
    focused_->returnPressed();
    return true;
}

void TextInput::setFocusListener(std::function<void(TextInputReceiver*)> listener) {
    listener_ = std::move(listener);
}

void TextInput::changeFocus(TextInputReceiver* receiver) {
    // Set before the listener runs, so getFocused() there already gives the new receiver.
    focused_ = receiver;
    if (listener_) {
        listener_(receiver);
    }
}

}  // namespace engine

#pragma once

#include <string>

#include "engine/base/Rect.h"

namespace engine {

// What typed text goes to while it holds the text-input focus (an edit box).
class TextInputReceiver {
public:
    virtual ~TextInputReceiver() = default;

    // Text the player committed (UTF-8; an input method sends whole words at once).
    virtual void insertText(const std::string& text) = 0;
    virtual void deleteBackward() = 0;
    virtual void returnPressed() = 0;
    // Someone else took the focus, or it was cleared.
    virtual void focusLost() = 0;
    // Where the text is shown, in design units, so an input method can place its window.
    virtual Rect getTextInputArea() const { return Rect::ZERO; }
};

}  // namespace engine

#pragma once

#include <string>

namespace engine {
namespace ui {

class EditBox;

// What an edit box tells while the player edits it. Text set from code is not reported, so a
// delegate may put a corrected text back into the box from editBoxTextChanged.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;

    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    // After every change the player made, with the whole new text.
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    // The return key ended the editing (after editBoxEditingDidEnd).
    virtual void editBoxReturn(EditBox* editBox) {}
};

}  // namespace ui
}  // namespace engine

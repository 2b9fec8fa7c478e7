#pragma once

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"

namespace engine {
namespace ui {
class EditBox;
class EditBoxDelegate;
class Text;
}  // namespace ui
}  // namespace engine

// Renaming a hamster where its name is shown: an invisible edit box lies over the name label,
// so the label shows through while the player types; every change is stored at once and the
// stored name is what both then show.
class HamNameEditor {
public:
    // An edit box of `size` over `label` (its anchor and position, its font), holding `name`:
    // at most 8 characters, black text on "Common/form.png", fully transparent.
    static engine::RefPtr<engine::ui::EditBox> createEditBox(engine::ui::Text* label,
                                                             const engine::Size& size,
                                                             const std::string& name,
                                                             engine::ui::EditBoxDelegate* delegate);
    // Stores `text` as the hamster's name and puts the stored name into the label and the box.
    static void rename(int hamsterId, const std::string& text, engine::ui::Text* label,
                       engine::ui::EditBox* box);

    HamNameEditor() = delete;
};

/*
 * Supplies the two halves of editing a name in place: a transparent box matched to a label, and
 * the step that stores a typed name and shows it again. The delegate given to the box is expected
 * to call rename on each change, as the hamster list does.
 */
#include "game/scene/library/HamNameEditor.h"

#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/util/FilePath.h"

using namespace LibraryConstants;

engine::RefPtr<engine::ui::EditBox> HamNameEditor::createEditBox(
    engine::ui::Text* label, const engine::Size& size, const std::string& name,
    engine::ui::EditBoxDelegate* delegate) {
    engine::RefPtr<engine::ui::EditBox> box =
        engine::ui::EditBox::create(size, getFilePath(kNameForm));
    if (!box) {
        return nullptr;
    }
    box->setFont(label->getFontName(), label->getFontSize());
    box->setFontColor(engine::Color3B::BLACK);
    // The box only takes the typing; the label below shows the name.
    box->setCascadeOpacityEnabled(true);
    box->setOpacity(0);
    box->setMaxLength(kNameMaxLength);
    // These are coordinates in the label's parent, so the caller must add the box to that same
    // parent.
    box->setAnchorPoint(label->getAnchorPoint());
    box->setPosition(label->getPosition());
    box->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    box->setInputMode(engine::ui::EditBox::InputMode::ANY);
    box->setDelegate(delegate);
    box->setText(name);
    return box;
}

void HamNameEditor::rename(int hamsterId, const std::string& text, engine::ui::Text* label,
                           engine::ui::EditBox* box) {
    UserData* user = UserData::getInstance();
    user->setPossessingHamsterName(hamsterId, text);
    const PossessingHamsterData* hamster = user->getPossessingHamsterData(hamsterId);
    // Read back because the stored name may differ from the typed one; without a record the typed
    // text is shown.
    const std::string stored = hamster ? hamster->name : text;
    if (label) {
        label->setString(stored);
    }
    if (box) {
        box->setText(stored);
    }
}

/*
 * Builds one finished list cell and hands it over, keeping no object of its own. The create call
 * clones the cell layout, wires the three buttons, sets the new mark, lays an edit box over the
 * name and adds the picture, asking for ownership where the content differs. Then it takes
 * controls away: a hamster not owned has them disabled and its buttons hidden, and an owned one
 * loses most of them while the tutorial runs. Later taps leave through the handler in the options
 * and typing through the name delegate.
 */
#include "game/scene/library/HamListCell.h"

#include <string>

#include "engine/action/DelayTime.h"
#include "engine/action/EaseOut.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/HamsterData.h"
#include "game/scene/common/FrameLoop.h"
#include "game/scene/library/HamNameEditor.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/user/PossessingHamsterData.h"
#include "game/user/UserData.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"
#include "game/util/Localization.h"
#include "game/util/StringUtil.h"

using engine::ui::NodeLookup;
using namespace LibraryConstants;

namespace {

// Both tables are indexed by HamListCell::Button: 0 is the profile, 1 the album, 2 the action
// list. A change to the enum needs the same change here and in the loop that counts to 3.
const char* const kButtonNames[] = {kNodeDetailButton, kNodeAlbumButton, kNodeActionButton};
const char* const kButtonPictures[] = {kProfileButton, kAlbumButton, kActionButton};

std::string hamsterPicture(const std::string& name) {
    return getFilePath(formatString(kHamsterFormat, name.c_str()));
}

// Takes null, so a button or box that the layout did not provide can be passed straight in.
void disableAndGrey(engine::ui::Widget* widget) {
    if (widget) {
        widget->setEnabled(false);
        widget->setBright(false);
    }
}

// A wiggle, then a rest, for ever: the hamster has actions not looked at yet.
void wiggle(engine::Node* mark) {
    // RotateTo takes absolute angles: up to 10, back to 6, to 10 again, then 0. Ending at 0 gives
    // each repeat an upright start, and one round lasts four turns plus the pause.
    mark->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseOut::create(engine::RotateTo::create(kNewMarkTurnSeconds, 10.0f), 1.5f),
        engine::RotateTo::create(kNewMarkTurnSeconds, 6.0f),
        engine::RotateTo::create(kNewMarkTurnSeconds, 10.0f),
        engine::EaseOut::create(engine::RotateTo::create(kNewMarkTurnSeconds, 0.0f), 1.2f),
        engine::DelayTime::create(kNewMarkPauseSeconds))));
}

// The picture takes over the placeholder's anchor, position, parent and z order; the placeholder
// itself stays in the cell. Without a placeholder the cell is still built, just with no picture.
void addPicture(engine::Node* cell, const HamsterData& hamster, bool owned) {
    engine::Node* placeholder = NodeLookup::seekNodeByName(cell, kNodeHamster);
    if (!placeholder || !placeholder->getParent()) {
        return;
    }
    // frames.front() below needs at least one frame. A hamster not owned is drawn from extraText
    // instead, so its frames may be empty.
    if (owned && hamster.frames.empty()) {
        engine::log("HamListCell: hamster %d has no picture frames", hamster.hamsterId);
        return;
    }
    const std::string first = owned ? hamster.frames.front() : hamster.extraText;
    engine::RefPtr<engine::Sprite> picture = engine::Sprite::create(hamsterPicture(first));
    if (!picture) {
        return;
    }
    picture->setAnchorPoint(placeholder->getAnchorPoint());
    picture->setPosition(placeholder->getPosition());
    if (owned) {
        FrameLoop::run(picture.get(), "Hamster/", hamster.frames, hamster.frameDelay);
    }
    placeholder->getParent()->addChild(picture, placeholder->getLocalZOrder());
}

}  // namespace

engine::RefPtr<engine::ui::Widget> HamListCell::create(const HamsterData& hamster,
                                                       const Options& options,
                                                       engine::ui::EditBox** box,
                                                       engine::ui::Text** label) {
    *box = nullptr;
    *label = nullptr;
    engine::Node* layout = CSCacheManager::getInstance()->getCSView(kItemLibraryList);
    auto* templ = layout ? NodeLookup::seekWidgetByName(layout, kNodeRoot) : nullptr;
    // Cloned for each cell, so the texts, pictures and disabled states set below stay in this cell
    // and do not reach the layout it came from.
    engine::RefPtr<engine::ui::Widget> cell = templ ? templ->clone() : nullptr;
    if (!cell) {
        engine::log("HamListCell: the cell layout \"%s\" has no \"%s\"", kItemLibraryList,
                    kNodeRoot);
        return nullptr;
    }
    const int id = hamster.hamsterId;
    UserData* user = UserData::getInstance();
    const bool owned = user->isHaveHamId(id);

    engine::ui::Button* buttons[3] = {};
    for (int i = 0; i < 3; ++i) {
        buttons[i] = NodeLookup::seekByName<engine::ui::Button>(cell.get(), kButtonNames[i]);
        if (!buttons[i]) {
            continue;
        }
        const std::string picture = getFilePath(kButtonPictures[i]);
        buttons[i]->loadTextures(picture, picture, picture);
        buttons[i]->setPressedActionEnabled(true);
        // A drag that starts on a button still scrolls the list.
        buttons[i]->setPropagateTouchEvents(true);
        buttons[i]->setSwallowTouches(false);
        const Button which = static_cast<Button>(i);
        // Copied into the listener, which outlives the options: the list builds them as a local
        // variable for each cell.
        ButtonHandler handler = options.onButton;
        buttons[i]->addClickEventListener([handler, which, id](engine::Ref* sender) {
            if (handler) {
                handler(which, id, dynamic_cast<engine::ui::Widget*>(sender));
            }
        });
    }

    if (engine::Node* mark = NodeLookup::seekNodeByName(cell.get(), kNodeNew)) {
        const bool isNew = user->getHamsterActionDataListStatusNewHam(id);
        mark->setVisible(isNew);
        if (isNew) {
            wiggle(mark);
        }
    }

    auto* name = NodeLookup::seekByName<engine::ui::Text>(cell.get(), kNodeName);
    engine::RefPtr<engine::ui::EditBox> edit;
    if (name) {
        // The font goes first because createEditBox copies it from the label. The size is read
        // before the name is set, so the box does not depend on how long this hamster's name is.
        name->setFontName(getLocalizedFont());
        const engine::Size size = name->getContentSize();
        const PossessingHamsterData* record = user->getPossessingHamsterData(id);
        // An owned hamster without a record also falls back to the unknown name. For one not owned
        // the label shows that name while the box starts empty.
        const std::string shown = owned && record ? record->name : kUnknownName;
        edit = HamNameEditor::createEditBox(
            name, engine::Size(size.width + kNameBoxExtraWidth, size.height + kNameBoxExtraHeight),
            owned ? shown : std::string(), options.nameDelegate);
        name->setString(shown);
        if (edit) {
            // The box carries only the address, so the hamster data must outlive it. The list
            // passes entries of the DataTable map, and editBoxTextChanged reads them back as
            // const.
            edit->setUserData(const_cast<HamsterData*>(&hamster));
            name->getParent()->addChild(edit, name->getLocalZOrder());
        }
        *label = name;
        *box = edit.get();
    }
    addPicture(cell.get(), hamster, owned);

    auto* base = NodeLookup::seekByName<engine::ui::ImageView>(cell.get(), kNodeBase);
    if (!owned) {
        if (name) {
            name->setTextColor(engine::Color4B::WHITE);
        }
        disableAndGrey(edit.get());
        if (base) {
            base->loadTexture(getFilePath(kUnknownCellBase));
        }
        for (engine::ui::Button* button : buttons) {
            disableAndGrey(button);
            if (button) {
                button->setVisible(false);
            }
        }
        return cell;
    }
    if (base) {
        base->loadTexture(getFilePath(kOwnedCellBase));
    }
    if (!options.tutorialOver) {
        engine::ui::Button* album = buttons[BUTTON_ALBUM];
        // The tutorial hamster keeps its album button and gets the pointer; for other owned
        // hamsters that button is disabled too. The name box, profile and action buttons are off
        // for both.
        if (id == options.tutorialHamsterId) {
            if (album && options.pointAtAlbumButton) {
                options.pointAtAlbumButton(album);
            }
        } else {
            disableAndGrey(album);
        }
        disableAndGrey(edit.get());
        disableAndGrey(buttons[BUTTON_DETAIL]);
        disableAndGrey(buttons[BUTTON_ACTION]);
    }
    return cell;
}

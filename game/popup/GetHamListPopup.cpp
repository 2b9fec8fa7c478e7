/*
 * Builds a scrolling list with one row for each entry of the hamster master data. The popup's
 * layout is loaded first and gets its close button, title and balloon pictures; then addRows
 * clones one cached row model per hamster, fills in picture and profile, and uncovers a mask on
 * the kinds the user has. Missing pieces are tolerated: the popup then appears with an empty list
 * or an empty container instead of failing.
 */
#include "game/popup/GetHamListPopup.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterData.h"
#include "game/popup/HamsterProfile.h"
#include "game/popup/ItemViewHelper.h"
#include "game/popup/LotteryConstants.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/CSCacheManager.h"
#include "game/util/FilePath.h"

using engine::ui::NodeLookup;
using namespace LotteryConstants;

namespace {

// A clone does not carry the picture's animation, so each row gets a sprite of its own in
// the place of the model's.
void replaceHamsterPicture(engine::Node* row, const HamsterData& hamster) {
    engine::Node* model = NodeLookup::seekNodeByName(row, kNodeHamster);
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create();
    // All three are needed before anything changes, so an early return leaves the row with the
    // model's own picture still visible.
    if (!model || !model->getParent() || !sprite) {
        return;
    }
    // The sprite takes over anchor, position, scale and draw order, so it lands where the layout
    // placed the model. The model is hidden, not removed.
    sprite->setAnchorPoint(model->getAnchorPoint());
    sprite->setPosition(model->getPosition());
    sprite->setScale(model->getScaleX(), model->getScaleY());
    model->getParent()->addChild(sprite, model->getLocalZOrder());
    model->setVisible(false);
    HamsterProfile::showPicture(sprite.get(), hamster);
}

}  // namespace

engine::RefPtr<GetHamListPopup> GetHamListPopup::create() {
    engine::RefPtr<GetHamListPopup> popup(new GetHamListPopup());
    return popup->init() ? popup : nullptr;
}

engine::RefPtr<engine::ui::Layout> GetHamListPopup::popupView() {
    engine::RefPtr<engine::ui::Layout> container = engine::ui::Layout::create();
    engine::RefPtr<engine::Node> layout =
        engine::ui::LayoutLoader::createNode(kPopupGetHamListLayout);
    // Without the layout the caller still gets a container, only with no children, so the result
    // is not null.
    if (!layout) {
        return container;
    }
    bindCloseButton(layout.get(), kNodeClose);
    ItemViewHelper::setImage(layout.get(), kNodeTitle, kListTitle);
    ItemViewHelper::setImage(layout.get(), kNodeBalloon, kListBalloon);
    addRows(layout.get());
    container->setContentSize(layout->getContentSize());
    container->addChild(layout);
    return container;
}

void GetHamListPopup::addRows(engine::Node* layout) {
    auto* list = NodeLookup::seekByName<engine::ui::ListView>(layout, kNodeList);
    engine::Node* cached = CSCacheManager::getInstance()->getCSView(kItemGetHamLayout);
    // The cached view serves purely as a template: rows are clones of its root widget, and the
    // cached nodes themselves are never put into the list.
    auto* model = cached ? NodeLookup::seekWidgetByName(cached, kNodeRoot) : nullptr;
    if (!list || !model) {
        engine::log("GetHamListPopup: no list or no row layout \"%s\"; the list stays empty",
                    kItemGetHamLayout);
        return;
    }
    UserData* user = UserData::getInstance();
    for (const auto& entry : DataTable::getInstance()->getHamsterDataMap()) {
        const HamsterData& hamster = entry.second;
        engine::RefPtr<engine::ui::Widget> row = model->clone();
        replaceHamsterPicture(row.get(), hamster);
        ItemViewHelper::setImage(row.get(), kNodeRowBase, kProfileBase);
        HamsterProfile::fill(row.get(), hamster);
        if (user->isHaveHamId(hamster.hamsterId)) {
            // setImage hands back the mask's view, or null when there is none to show. The raised
            // z-order draws the mask over the row's other children, including the sprite added
            // above. Rows of kinds not owned keep the mask as the layout defines it.
            if (engine::ui::ImageView* mask =
                    ItemViewHelper::setImage(row.get(), kNodeGotMask, kGotMask)) {
                mask->setVisible(true);
                mask->setLocalZOrder(kGotMaskZ);
            }
        }
        // The list receives a plain cell of the row's size, so the row's own anchor and position
        // only matter inside that cell.
        engine::RefPtr<engine::ui::Layout> cell = engine::ui::Layout::create();
        cell->setContentSize(row->getContentSize());
        cell->addChild(row);
        list->pushBackCustomItem(cell);
    }
}

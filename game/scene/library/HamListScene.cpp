/*
 * Fills a scrolling list with hamster cells, two a row with a banner among them, and turns touches
 * and typing in those cells into screen changes and renames. The tutorial state is read once in
 * init, before the list is built, and decides how many cells there are, what can be touched and
 * whether ads or the next tutorial step follow the entry transition. Cells report back through
 * onCellButton and editBoxTextChanged, the latter using a map from edit box to name label. The
 * scroll position lives in a static member, written on exit and read on enter, so it outlasts the
 * scene.
 */
#include "game/scene/library/HamListScene.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/NodeLookup.h"
#include "engine/ui/Text.h"
#include "game/data/ActionData.h"
#include "game/data/DataTable.h"
#include "game/data/HamsterData.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/library/HamNameEditor.h"
#include "game/scene/library/LibraryConstants.h"
#include "game/scene/library/LibraryScreenFrame.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MenuController.h"
#include "game/ui/ScreenNavigator.h"
#include "game/user/UserData.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/TutorialState.h"

using engine::ui::NodeLookup;
using namespace LibraryConstants;

namespace {

// The hamster the tour follows into the album.
int tutorialHamsterId() { return TutorialManager::getInstance()->getTutorialHamId(); }

// Handed to the cells as a callback, so that HamListCell need not know the tutorial manager.
void pointAtAlbumButton(engine::ui::Button* button) {
    TutorialManager::getInstance()->createAlbumBtnPointing(button);
}

// Measured on each axis by itself, not as a straight distance, and a move of exactly kTapSlop
// still counts as a tap.
bool movedAtMostSlop(const engine::ui::Widget* widget) {
    const engine::Vec2 moved = widget->getTouchEndPosition() - widget->getTouchBeganPosition();
    return std::fabs(moved.x) <= kTapSlop && std::fabs(moved.y) <= kTapSlop;
}

}  // namespace

// Shared by all instances, because the scene that restores the position is a new object, not the
// one that saved it.
engine::Vec2 HamListScene::_prevScrollPos(-1.0f, -1.0f);

// The layer is built first, so when init fails no empty scene is left over.
engine::RefPtr<engine::Scene> HamListScene::createScene(bool restoreScroll) {
    engine::RefPtr<HamListScene> layer = create(restoreScroll);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kScreenLayerZ, kHamListLayerTag);
    return scene;
}

engine::RefPtr<HamListScene> HamListScene::create(bool restoreScroll) {
    engine::RefPtr<HamListScene> layer(new HamListScene());
    return layer->init(restoreScroll) ? layer : nullptr;
}

// The tutorial state must be stored before createList, which asks isTutorialOver for the number of
// cells and passes it on to them.
bool HamListScene::init(bool restoreScroll) {
    if (!Layer::init()) {
        return false;
    }
    restoreScroll_ = restoreScroll;
    tutorialState_ = TutorialState::getState();
    LibraryScreenFrame::addCommonFrame(this, SCREEN_NAME_HAM_LIST, TRANSITION_MENU);
    return createList();
}

// Answers from the state stored in init, so the answer does not change while this scene lives,
// even if the tutorial moves on.
bool HamListScene::isTutorialOver() const {
    return TutorialState::isFinished(tutorialState_);
}

// --- Building --------------------------------------------------------------------------------

bool HamListScene::createList() {
    engine::RefPtr<engine::Node> layout =
        LibraryScreenFrame::hangLayout(this, kSceneLibraryList, "HamListScene");
    if (!layout) {
        return false;
    }
    // Without the list view there is no screen, and init fails; the body is not checked here.
    listView_ = NodeLookup::seekByName<engine::ui::ListView>(layout.get(), kNodeListView);
    body_ = NodeLookup::seekNodeByName(layout.get(), kNodeBody);
    if (!listView_) {
        engine::log("HamListScene: the layout has no \"%s\"; no hamster list", kNodeListView);
        return false;
    }
    fitToScreen(layout.get());
    // A touch that moved this little is a tap on what it began on, not a scroll.
    listView_->setScrollThreshold(kTapSlop);

    const bool tutorialOver = isTutorialOver();
    // The tutorial manager is asked for its hamster only while the tutorial runs; otherwise the 0
    // is not used.
    const int tutorialHamster = tutorialOver ? 0 : tutorialHamsterId();
    const std::map<int, HamsterData>& hamsters = DataTable::getInstance()->getHamsterDataMap();
    auto next = hamsters.begin();
    engine::ui::Widget* row = nullptr;
    // Counts places, not hamsters: the banner takes one place without moving `next`, so hamsters
    // after it stand one place later than their order in the map. Even places start a row on the
    // left, odd ones fill its right side: 0 and 1 share the first row, 2 and 3 the second.
    for (int cell = 0;; ++cell) {
        if (cell > kGachaBannerCell && next == hamsters.end()) {
            break;
        }
        // Cuts the list short soon after the tutorial hamster. Its id is used as a place number
        // here, so this relies on ids that follow the order of the cells. Both exits come before
        // appendRow, so no empty row is left at the end.
        if (!tutorialOver && cell == tutorialHamster + kTutorialCellsPastHamster) {
            break;
        }
        if (cell % 2 == 0) {
            row = appendRow();
        }
        const float x = row->getContentSize().width * (cell % 2 == 0 ? kLeftCellX : kRightCellX);
        if (cell == kGachaBannerCell) {
            addGachaBanner(row, x);
        } else {
            addHamsterCell(row, x, next->second);
            ++next;
        }
    }
    // The back key was bound with the screen's frame: one binding, one screen change.
    return true;
}

// One shortfall is applied to all three nodes, so the list and its body give up at the bottom the
// height by which the footer rises. With a shortfall of 40 the footer goes up 40 and both lose 40.
void HamListScene::fitToScreen(engine::Node* layout) {
    engine::Node* footer = NodeLookup::seekNodeByName(layout, kNodeFooter);
    const float d = LibraryScreenFrame::footerShortfall(footer);
    LibraryScreenFrame::raiseFooter(footer, d);
    LibraryScreenFrame::shortenKeepingTop(listView_, d);
    LibraryScreenFrame::shortenKeepingTop(body_, d);
}

// The list holds the row once it is pushed, which is why a raw pointer can be returned after the
// local reference is gone. The row is as wide as the list, and createList places cells at
// fractions of that width.
engine::ui::Widget* HamListScene::appendRow() {
    engine::RefPtr<engine::ui::Layout> row = engine::ui::Layout::create();
    row->setContentSize(engine::Size(listView_->getContentSize().width, kHamRowHeight));
    engine::ui::Widget* added = row.get();
    listView_->pushBackCustomItem(row);
    return added;
}

void HamListScene::addGachaBanner(engine::ui::Widget* row, float x) {
    engine::RefPtr<engine::ui::ImageView> banner =
        engine::ui::ImageView::create(getFilePath(kGachaBanner));
    if (!banner) {
        return;
    }
    banner->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    banner->setPosition(x, kHamCellY);
    // The banner leads away to the shop, so it does not react while the tutorial runs.
    banner->setTouchEnabled(isTutorialOver());
    // Lets the touch reach the list as well, so a drag that begins on the banner can scroll.
    banner->setSwallowTouches(false);
    banner->addClickEventListener([this](engine::Ref* sender) {
        onGachaBannerTouched(dynamic_cast<engine::ui::Widget*>(sender));
    });
    row->addChild(banner);
}

void HamListScene::addHamsterCell(engine::ui::Widget* row, float x, const HamsterData& hamster) {
    HamListCell::Options options;
    options.tutorialOver = isTutorialOver();
    options.tutorialHamsterId = options.tutorialOver ? 0 : tutorialHamsterId();
    options.nameDelegate = this;
    options.onButton = [this](HamListCell::Button button, int id, engine::ui::Widget* sender) {
        onCellButton(button, id, sender);
    };
    options.pointAtAlbumButton = &pointAtAlbumButton;
    engine::ui::EditBox* box = nullptr;
    engine::ui::Text* label = nullptr;
    engine::RefPtr<engine::ui::Widget> cell = HamListCell::create(hamster, options, &box, &label);
    // A cell that cannot be built leaves its place blank; createList still goes on to the next
    // hamster.
    if (!cell) {
        return;
    }
    cell->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    cell->setPosition(x, kHamCellY);
    if (box) {
        // Remembered because editBoxTextChanged receives only the box and has to find the label
        // that shows the name.
        nameLabels_[box] = label;
    }
    row->addChild(cell);
}

// --- Touches ---------------------------------------------------------------------------------

bool HamListScene::endsInsideList(const engine::ui::Widget* sender) const {
    return sender && listView_ && listView_->hitTest(sender->getTouchEndPosition());
}

void HamListScene::onGachaBannerTouched(engine::ui::Widget* banner) {
    if (!endsInsideList(banner) || !movedAtMostSlop(banner)) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    ScreenNavigator::getInstance()->goTo(SCREEN_NAME_SHOP, ScreenArgs::shop(SHOP_TAB_HAMSTER));
}

void HamListScene::onCellButton(HamListCell::Button button, int hamsterId,
                                engine::ui::Widget* sender) {
    if (!endsInsideList(sender)) {
        return;
    }
    AudioManager::getInstance()->playSE(SE_ON_BTN);
    // Indexed by HamListCell::Button, so the order must stay profile, album, action list.
    const int screens[] = {SCREEN_NAME_HAM_DETAIL, SCREEN_NAME_ALBUM, SCREEN_NAME_ACTION_LIST};
    ScreenNavigator::getInstance()->goTo(screens[button], ScreenArgs::hamster(hamsterId));
}

void HamListScene::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
    const auto* hamster =
        editBox ? static_cast<const HamsterData*>(editBox->getUserData()) : nullptr;
    if (!hamster) {
        return;
    }
    // Sent for each text change reported, not once per finished rename.
    TrackingController::sendEventTracking(EVENT_HAM_LIST_RENAME);
    const auto label = nameLabels_.find(editBox);
    HamNameEditor::rename(hamster->hamsterId, text,
                          label == nameLabels_.end() ? nullptr : label->second, editBox);
}

// --- Lifecycle -------------------------------------------------------------------------------

void HamListScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(SCREEN_HAM_LIST, "");
    if (listView_) {
        // The rows are laid out before the inner container is moved to the remembered position.
        listView_->doLayout();
        // -1 marks a position not yet saved; both coordinates must differ from it before the list
        // is moved.
        if (restoreScroll_ && _prevScrollPos.x != -1.0f && _prevScrollPos.y != -1.0f) {
            listView_->setInnerContainerPosition(_prevScrollPos);
        }
    }
    // The cells read their own per-hamster status in init, so clearing this flag does not change
    // the marks already shown.
    UserData::getInstance()->setHamsterActionDataListStatusNewMain(false);
}

void HamListScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // Ads and tutorial steps exclude each other, and both wait until the transition is over.
    if (isTutorialOver()) {
        AdManager::getInstance()->showFooterBanner(true);
        AdManager::getInstance()->showAdHeaderBtnSide(true);
    } else {
        TutorialManager::getInstance()->runNextTutorial();
    }
    scheduleUpdate();
}

void HamListScene::onExitTransitionDidStart() {
    // Mirrors the entry: the stored tutorial state is the same, so only a scene that asks for the
    // ads takes them away.
    if (isTutorialOver()) {
        AdManager::getInstance()->showFooterBanner(false);
        AdManager::getInstance()->showAdHeaderBtnSide(false);
    }
    Layer::onExitTransitionDidStart();
}

void HamListScene::onExit() {
    if (listView_) {
        // Saved on every exit, whether or not this scene was opened with restoreScroll.
        _prevScrollPos = listView_->getInnerContainerPosition();
    }
    Layer::onExit();
}

void HamListScene::update(float) {}

/*
 * Shows the page of one help topic inside the frame from HelpFrame. init settles the topic, builds
 * the frame and puts the title on it; the scrolling picture waits until the first onEnter. The
 * layer is itself the data source of the table, which asks it for a single cell as large as the
 * loaded picture is high. Ads are shown only between the end of the entering transition and the
 * start of the leaving one.
 */
#include "game/scene/help/HelpDetailScene.h"

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/TableView.h"
#include "game/platform/AdManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/ModalLayer.h"
#include "game/scene/common/BackEventController.h"
#include "game/scene/help/HelpConstants.h"
#include "game/scene/help/HelpFrame.h"
#include "game/scene/help/HelpScene.h"
#include "game/scene/help/HelpTopics.h"
#include "game/ui/MenuController.h"
#include "game/util/FilePath.h"

namespace {

using namespace HelpConstants;

// Looks the panel up by its tag instead of keeping a pointer to it. Null when HelpFrame::build
// added none, or when the child with that tag is of another type.
ModalLayer* panelOf(const engine::Node* screen) {
    return dynamic_cast<ModalLayer*>(screen->getChildByTag(kPanelTag));
}

}  // namespace

engine::RefPtr<engine::Scene> HelpDetailScene::createScene(int topic) {
    engine::RefPtr<HelpDetailScene> layer = create(topic);
    if (!layer) {
        return nullptr;
    }
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    scene->addChild(layer, kLayerZ, kDetailLayerTag);
    return scene;
}

engine::RefPtr<HelpDetailScene> HelpDetailScene::create(int topic) {
    engine::RefPtr<HelpDetailScene> layer(new HelpDetailScene());
    // When init fails, the only reference goes away here and the layer is destroyed with it.
    return layer->init(topic) ? layer : nullptr;
}

bool HelpDetailScene::init(int topic) {
    if (!Layer::init()) {
        return false;
    }
    // The checked number is stored, so topic_ is never negative after init and the later
    // conversion to an unsigned index cannot wrap around. For example, topic 9 becomes HELP_HOWTO.
    topic_ = HelpTopics::isValid(topic) ? topic : HELP_HOWTO;
    detailPicture_ = HelpTopics::get(topic_).detailPicture;
    ModalLayer* panel = HelpFrame::build(this, SCREEN_NAME_HELP_DETAIL);
    // Without a panel the screen still counts as built: it has no title and no page, but the back
    // event is registered and the player can leave.
    if (engine::Node* body = panel ? panel->getFrameBody() : nullptr) {
        createTitle(body, panel->getBottomSize().height);
    }
    BackEventController::setBackEventLisner(this, TRANSITION_HELP);
    return true;
}

void HelpDetailScene::createTitle(engine::Node* body, float bottomHeight) {
    engine::RefPtr<engine::Sprite> plate = engine::Sprite::create(getFilePath(kTitlePlate));
    if (!plate) {
        return;
    }
    const engine::Size bodySize = body->getContentSize();
    // The plate is centred across the body and lowered from its top edge by the height of the
    // panel's bottom part.
    plate->setPosition(bodySize.width / 2.0f, bodySize.height - bottomHeight);
    body->addChild(plate, kTitlePlateZ);
    // Only the help screen fills the titles; a page reached some other way shows none.
    const std::string title = static_cast<std::size_t>(topic_) < HelpScene::menu_titles.size()
                                  ? HelpScene::menu_titles[topic_]
                                  : std::string();
    if (engine::RefPtr<engine::Label> label = HelpFrame::createTitle(title)) {
        const engine::Size plateSize = plate->getContentSize();
        label->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
        plate->addChild(label, kTitleZ);
    }
}

// Must run after init, which adds the panel and picks the picture. It adds a new table at each
// call, so onEnter guards it with pageShown_.
void HelpDetailScene::createPage() {
    ModalLayer* panel = panelOf(this);
    engine::Node* body = panel ? panel->getFrameBody() : nullptr;
    if (!body) {
        return;
    }
    if (engine::RefPtr<engine::Texture2D> picture =
            engine::TextureCache::getInstance()->addImage(getFilePath(detailPicture_))) {
        // The size has to be known before reloadData, because tableCellSizeForIndex answers from
        // it. If the picture cannot be loaded, the size keeps its default.
        pictureSize_ = picture->getContentSize();
    }
    engine::RefPtr<engine::ui::TableView> table =
        engine::ui::TableView::create(this, engine::Size(kDetailWidth, kDetailHeight));
    if (!table) {
        return;
    }
    const engine::Size bodySize = body->getContentSize();
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    // Leaves equal margins on opposite sides: a body of 600 by 670 puts the table of 484 by 602 at
    // x 300 - 242 = 58 and y 68 / 2 = 34.
    table->setPosition(bodySize.width / 2.0f - kDetailWidth / 2.0f,
                       (bodySize.height - kDetailHeight) / 2.0f);
    body->addChild(table, kContentZ);
    table->reloadData();
}

engine::Size HelpDetailScene::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return engine::Size(kDetailWidth, pictureSize_.height);
}

engine::RefPtr<engine::ui::TableViewCell> HelpDetailScene::tableCellAtIndex(
    engine::ui::TableView* table, ssize_t) {
    engine::RefPtr<engine::ui::TableViewCell> cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    // A reused cell still carries the picture from its earlier use; without this, each reuse would
    // stack another sprite on it.
    cell->removeAllChildren();
    if (engine::RefPtr<engine::Sprite> picture =
            engine::Sprite::create(getFilePath(detailPicture_))) {
        picture->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        picture->setPosition(engine::Vec2::ZERO);
        cell->addChild(picture);
    }
    return cell;
}

ssize_t HelpDetailScene::numberOfCellsInTableView(engine::ui::TableView*) { return 1; }

void HelpDetailScene::onEnter() {
    Layer::onEnter();
    TrackingController::sendScreenTracking(HelpTopics::get(topic_).screenType, "");
    // onEnter can run again when the same layer returns to the stage. The flag keeps the one
    // table, while the screen tracking above is sent each time.
    if (!pageShown_) {
        pageShown_ = true;
        createPage();
    }
}

void HelpDetailScene::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showAdHeaderBackBtnSide(true);
}

// Undoes the two calls of onEnterTransitionDidFinish before the scene starts to move away, so the
// ads do not stay over the next screen.
void HelpDetailScene::onExitTransitionDidStart() {
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showAdHeaderBackBtnSide(false);
    Layer::onExitTransitionDidStart();
}

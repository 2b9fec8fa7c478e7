/*
 * Carries the shared half of the list popups. A subclass calls initWithPopupNo first, then
 * createTable, which measures the row picture and makes this object the table's data source and
 * delegate. From then on the table asks back for sizes and cells, and the subclass's fillCell
 * draws each row.
 */
#include "game/popup/TableListPopup.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/render/TextureCache.h"
#include "game/platform/AdManager.h"
#include "game/popup/PopupManager.h"
#include "game/util/FilePath.h"

namespace {

// The table's bottom edge above the frame's bottom piece.
constexpr float kTableBottom = 24.0f;

}  // namespace

bool TableListPopup::initWithPopupNo(int popupNo, int bodyHeight) {
    if (!initWithParameters(
            bodyHeight, [this](engine::Ref* sender) { onCancelBtn(sender); }, true, true)) {
        return false;
    }
    popupNo_ = popupNo;
    return true;
}

void TableListPopup::createTable(const char* rowPicture, float height) {
    engine::Node* body = getFrameBody();
    if (!body) {
        return;
    }
    // The picture is loaded here only to be measured. If that fails, rowSize_ keeps its earlier
    // value and the table is still built from it.
    if (engine::RefPtr<engine::Texture2D> row =
            engine::TextureCache::getInstance()->addImage(getFilePath(rowPicture))) {
        rowSize_ = row->getContentSize();
    }
    table_ = engine::ui::TableView::create(this, engine::Size(rowSize_.width, height));
    if (!table_) {
        return;
    }
    table_->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table_->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table_->setDelegate(this);
    // The bottom piece's height is taken off because y counts from the body's lower edge: with a
    // piece 30 high, y is 24 - 30 = -6.
    table_->setPosition((body->getContentSize().width - rowSize_.width) / 2.0f,
                        kTableBottom - getBottomSize().height);
    body->addChild(table_);
    // This can reach the subclass's fillCell before createTable returns, so whatever fillCell
    // reads must be ready by then.
    table_->reloadData();
}

engine::Size TableListPopup::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return engine::Size(rowSize_.width, rowSize_.height + kRowGap);
}

engine::RefPtr<engine::ui::TableViewCell> TableListPopup::tableCellAtIndex(
    engine::ui::TableView* table, ssize_t idx) {
    engine::RefPtr<engine::ui::TableViewCell> cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        cell = engine::ui::TableViewCell::create();
    }
    // A reused cell still holds its former row's children, which would otherwise show beneath the
    // new ones.
    cell->removeAllChildren();
    fillCell(cell.get(), static_cast<int>(idx));
    return cell;
}

void TableListPopup::onCancelBtn(engine::Ref*) {
    PopupManager::getInstance()->removePopup(popupNo_);
}

void TableListPopup::onEnter() {
    ModalLayer::onEnter();
    setLocalZOrder(getLocalZOrder() + 1);
}

void TableListPopup::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    onFadedIn();
    AdManager* ads = AdManager::getInstance();
    ads->showHeaderBanner(true);
    ads->showFooterBanner(true);
    ads->showMainIcon(false);
}

void TableListPopup::onExitTransitionDidStart() {
    AdManager* ads = AdManager::getInstance();
    ads->showHeaderBanner(false);
    ads->showFooterBanner(false);
    ads->showMainIcon(true);
    ModalLayer::onExitTransitionDidStart();
}

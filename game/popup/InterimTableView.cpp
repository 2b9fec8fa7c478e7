/*
 * Lays out a source's cells as a scrolling column and turns touches into scrolling or a cell tap.
 * reloadData fetches the cells and their total height, and layoutCells places them from offset_,
 * which a drag changes within 0 and maxOffset. A touch that never became a drag is matched to a
 * cell and handed to the source. The touch listener exists only between onEnter and onExit.
 */
#include "game/popup/InterimTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Rect.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace {

// A touch that stays this close to where it began is a tap on a cell.
constexpr float kTapSlop = 20.0f;

}  // namespace

// The source is asked for its cells before this returns, so it must already be able to answer. A
// null source gives a null view.
engine::RefPtr<InterimTableView> InterimTableView::create(TableViewSource* source,
                                                          const engine::Size& viewSize) {
    engine::RefPtr<InterimTableView> view(new InterimTableView());
    return view->initWithSource(source, viewSize) ? view : nullptr;
}

bool InterimTableView::initWithSource(TableViewSource* source, const engine::Size& viewSize) {
    if (!source || !Node::init()) {
        return false;
    }
    source_ = source;
    // The size has to be set before reloadData, because maxOffset and layoutCells both read the
    // view's height.
    setContentSize(viewSize);
    reloadData();
    return true;
}

void InterimTableView::reloadData() {
    for (engine::Node* cell : cells_) {
        cell->removeFromParent();
    }
    cells_.clear();
    totalHeight_ = 0.0f;
    const int count = std::max(0, source_->numberOfCellsInTableView());
    for (int index = 0; index < count; ++index) {
        engine::RefPtr<engine::Node> cell = source_->tableCellAtIndex(index);
        if (!cell) {
            // An empty node takes the place of a missing cell, so positions in cells_ keep
            // matching the source's indexes.
            cell = engine::Node::create();
        }
        cell->setContentSize(source_->tableCellSizeForIndex(index));
        cells_.push_back(cell.get());
        totalHeight_ += cell->getContentSize().height;
        addChild(cell);
    }
    // Keeps the scroll position across a reload unless the column became too short for it. With a
    // view 400 high and cells shrinking from 1000 to 700 in total, an offset of 600 drops to 300.
    offset_ = std::min(offset_, maxOffset());
    layoutCells();
}

engine::Node* InterimTableView::getCell(int index) const {
    return index >= 0 && index < getCellCount() ? cells_[static_cast<size_t>(index)] : nullptr;
}

// Zero when the cells fit into the view, which also keeps the upper bound given to std::clamp from
// falling below its lower bound.
float InterimTableView::maxOffset() const {
    return std::max(0.0f, totalHeight_ - getContentSize().height);
}

// Walks down from the view's top edge, raised by offset_. In a view 400 high with offset 30 and
// cells of 100, the first cell spans 330 to 430 and is hidden, and the second spans 230 to 330 and
// is shown. The half point of tolerance keeps rounding from hiding a cell that ends exactly at an
// edge.
void InterimTableView::layoutCells() {
    const float viewHeight = getContentSize().height;
    float top = viewHeight + offset_;
    for (engine::Node* cell : cells_) {
        const float height = cell->getContentSize().height;
        const float bottom = top - height;
        cell->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
        cell->setPosition(0.0f, bottom);
        cell->setVisible(bottom >= -0.5f && top <= viewHeight + 0.5f);
        top = bottom;
    }
}

bool InterimTableView::containsWorldPoint(const engine::Vec2& point) const {
    const engine::Vec2 local = convertToNodeSpace(point);
    return engine::Rect(engine::Vec2::ZERO, getContentSize()).containsPoint(local);
}

// Hidden cells still have a position, so they are skipped: a cell partly outside the view cannot
// be tapped. On a shared edge the upper cell wins.
int InterimTableView::cellAt(const engine::Vec2& worldPoint) const {
    const engine::Vec2 local = convertToNodeSpace(worldPoint);
    for (size_t i = 0; i < cells_.size(); ++i) {
        if (cells_[i]->isVisible() && cells_[i]->getBoundingBox().containsPoint(local)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void InterimTableView::onEnter() {
    Node::onEnter();
    // One listener at a time, or a single touch would be handled twice.
    if (listener_) {
        return;
    }
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch);
    };
    listener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) { onTouchMoved(touch); };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { onTouchEnded(touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        listener_, this);
}

// The callbacks hold a plain pointer to this view, so the listener is removed when the view leaves
// the scene.
void InterimTableView::onExit() {
    if (listener_) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
        listener_ = nullptr;
    }
    Node::onExit();
}

bool InterimTableView::onTouchBegan(engine::Touch* touch) {
    if (!isVisible() || !containsWorldPoint(touch->getLocation())) {
        return false;
    }
    dragging_ = false;
    touchStart_ = touch->getLocation();
    return true;
}

void InterimTableView::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    // The slop counts per axis and only until the drag begins. After that every move scrolls, even
    // back near the start, and the touch can no longer end as a tap. A sideways move beyond the
    // slop also rules out the tap.
    if (!dragging_ && std::fabs(point.x - touchStart_.x) <= kTapSlop &&
        std::fabs(point.y - touchStart_.y) <= kTapSlop) {
        return;
    }
    dragging_ = true;
    offset_ = std::clamp(offset_ + touch->getDelta().y, 0.0f, maxOffset());
    layoutCells();
}

void InterimTableView::onTouchEnded(engine::Touch* touch) {
    if (dragging_) {
        return;
    }
    const int index = cellAt(touch->getLocation());
    if (index >= 0) {
        source_->tableCellTouched(index);
    }
}

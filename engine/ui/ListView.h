#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

// A scroll view whose widgets (items) stand in a row: from the top down in a vertical list,
// from the left in a horizontal one, with a margin between neighbours. The inner container
// grows to hold them; the list lays itself out again whenever items come or go, or when asked
// (refreshView). Every widget added as a child is an item; other nodes are not allowed.
class ListView : public ScrollView {
public:
    // Where a vertical list places its items across (a horizontal one: up and down).
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static RefPtr<ListView> create();

    void pushBackCustomItem(RefPtr<Widget> item);
    // An index past the end appends.
    void insertCustomItem(RefPtr<Widget> item, int index);
    // Indices outside the list are ignored.
    void removeItem(int index);
    void removeLastItem();
    void removeAllItems();
    // Null outside the list.
    Widget* getItem(int index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    // −1 when `item` is not in the list.
    int getIndex(const Widget* item) const;

    // The items are laid out anew along the new direction.
    void setDirection(Direction direction) override;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return itemsMargin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    // Lays the items out again (after an item changed its size).
    void refreshView();
    void doLayout() { refreshView(); }

    using ScrollView::addChild;
    void addChild(RefPtr<Node> child, int localZOrder, int tag) override;
    void addChild(RefPtr<Node> child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    ListView();

    void onSizeChanged() override;
    RefPtr<Widget> createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void copyClonedWidgetChildren(const Widget* model) override;

private:
    bool acceptsChild(const Node* child) const;
    float itemCrossPosition(const Widget* item) const;

    std::vector<Widget*> items_;  // the inner container holds them
    float itemsMargin_ = 0.0f;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    bool layingOut_ = false;
};

}  // namespace ui
}  // namespace engine

#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// Something a Menu can press: it is selected while a finger rests on it, unselected when the
// finger leaves or lifts, and activated (its callback runs) when the finger lifts on it.
// The callback gets the item itself as the sender, so handlers can read its tag.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static RefPtr<MenuItem> create(Callback callback = nullptr);
    bool initWithCallback(Callback callback);

    // --- Pressing -------------------------------------------------------------------------
    virtual void selected();
    virtual void unselected();
    // Runs the callback when the item is enabled.
    virtual void activate();
    bool isSelected() const { return selected_; }

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    // The area that takes touches: the content rectangle in the parent's space.
    Rect rect() const;

protected:
    MenuItem();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine

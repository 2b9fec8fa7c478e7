#pragma once

// What the popup stack knows of a popup of either base.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual void show() {}
    virtual void dismiss() {}
};

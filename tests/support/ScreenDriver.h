#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"
#include "engine/ui/NodeLookup.h"

class ModalLayer;
namespace engine {
class HeadlessDriver;
namespace ui {
class Widget;
}
}  // namespace engine

// Finding and touching the nodes of a running screen in tests: the middle of a node in scene
// points, taps on it through the headless driver, and the texts of a shown message popup.
class ScreenDriver {
public:
    explicit ScreenDriver(engine::HeadlessDriver& driver) : driver_(driver) {}

    static engine::Vec2 centreOf(const engine::Node* node);
    // A tap on the node's middle, then `frames` frames.
    void tap(const engine::Node* node, int frames = 2);
    // A tap on the named node below `root`; false when there is none.
    bool tapNamed(engine::Node* root, const std::string& name, int frames = 2);

    // The first node of type T among the running scene's children, or null.
    template <typename T>
    static T* findInScene() {
        for (const engine::RefPtr<engine::Node>& child : runningChildren()) {
            if (auto* match = dynamic_cast<T*>(child.get())) {
                return match;
            }
        }
        return nullptr;
    }
    static const std::vector<engine::RefPtr<engine::Node>>& runningChildren();

    // The lines of the popup shown under `number`, joined by line feeds; empty when none.
    static std::string popupText(int number);
    // Taps the button on the right (OK, Yes) or the left (No) of the popup `number`.
    bool tapPopupButton(int number, bool right, int frames = 2);

private:
    engine::HeadlessDriver& driver_;
};

#pragma once

#include <vector>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}
class MainScene;

// The cage screen in camera mode: its controls in place of the normal buttons, the markers of
// the hamsters that can be photographed, the choice of a target and the capture. Owned by its
// cage screen. Not built yet: each call writes a log line and shows nothing.
class CageCameraMode {
public:
    explicit CageCameraMode(MainScene* screen) : screen_(screen) {}

    // The camera controls on the button layer.
    void createCameraMenu(engine::Node* buttonLayer);
    // The markers over the hamsters that can be photographed.
    void createCameraTarget();
    // A tap on the cage, outside a hamster.
    void onCameraTap(const engine::Vec2& point);
    // The hamsters under a touch (their action ids): the one to photograph.
    void selectCameraTarget(const std::vector<int>& actionIds);
    // The frame after the shutter: the picture taken.
    void runCameraCapture();

private:
    MainScene* screen_;
};

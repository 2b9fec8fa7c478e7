#include "game/scene/cage/CageCameraMode.h"

#include <string>

#include "game/scene/common/NotYetBuilt.h"
#include "game/util/StringUtil.h"

namespace {

std::string joinIds(const std::vector<int>& ids) {
    std::string text;
    for (size_t i = 0; i < ids.size(); ++i) {
        text += (i > 0 ? ", " : "") + std::to_string(ids[i]);
    }
    return text;
}

}  // namespace

void CageCameraMode::createCameraMenu(engine::Node*) {
    NotYetBuilt::log("MainScene::createCameraMenu(button layer)");
}

void CageCameraMode::createCameraTarget() {
    NotYetBuilt::log("MainScene::createCameraTarget(screen)");
}

void CageCameraMode::onCameraTap(const engine::Vec2& point) {
    NotYetBuilt::log(formatString("MainScene::onCameraTap(%.1f, %.1f)", point.x, point.y));
}

void CageCameraMode::selectCameraTarget(const std::vector<int>& actionIds) {
    NotYetBuilt::log("MainScene::selectCameraTarget([" + joinIds(actionIds) + "])");
}

void CageCameraMode::runCameraCapture() { NotYetBuilt::log("MainScene camera capture"); }

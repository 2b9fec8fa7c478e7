#include "game/scene/cage/CageNotices.h"

#include "game/scene/common/NotYetBuilt.h"
#include "game/util/StringUtil.h"

void CageNotices::createNewsIcon(engine::Node*) {
    NotYetBuilt::log("MainScene::createNewsIcon(button layer)");
}

void CageNotices::updateNewsIcon(engine::Node*) {
    NotYetBuilt::logOnce("MainScene::updateNewsIcon()");
}

void CageNotices::createPresentBox(engine::Node*) {
    NotYetBuilt::log("MainScene::createPresentBox(menu layer)");
}

void CageNotices::mirrorPresentBox(engine::Node*, bool mirrored) {
    NotYetBuilt::logOnce(std::string("MainScene present box mirrored ") +
                         (mirrored ? "true" : "false"));
}

void CageNotices::onAdComplete(int network, int event, int requestCode) {
    NotYetBuilt::log(
        formatString("MainScene::onAdComplete(%d, %d, %d)", network, event, requestCode));
}

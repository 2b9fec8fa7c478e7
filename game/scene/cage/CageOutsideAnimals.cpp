#include "game/scene/cage/CageOutsideAnimals.h"

#include "game/scene/common/NotYetBuilt.h"
#include "game/util/StringUtil.h"

void CageOutsideAnimals::createOutsideAnimals(engine::Node*) {
    NotYetBuilt::log("MainScene::createOutsideAnimals(cage layer)");
}

void CageOutsideAnimals::createNuko(engine::Node*, int catType) {
    NotYetBuilt::log(formatString("MainScene::createNuko(cat type %d)", catType));
}

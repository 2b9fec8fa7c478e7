/*
 * Owns the petting reactions and picks one for a hamster. The constructor fills a list whose
 * positions are the numbers the petting rows use. A random pick collects the row's reactions
 * through getAnimationList, which looks up each number with getAnimation and drops the unknown
 * ones, then draws among those left.
 */
#include "game/ui/FureaiAnimationManager.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "game/data/DataTable.h"
#include "game/ui/BoundXAnimation.h"
#include "game/ui/BoundYAnimation.h"
#include "game/ui/Jump2Animation.h"
#include "game/ui/JumpAnimation.h"
#include "game/ui/PressedXAnimation.h"
#include "game/ui/PressedYAnimation.h"
#include "game/ui/RotateAnimation.h"
#include "game/ui/RotateJumpAnimation.h"

FureaiAnimationManager* FureaiAnimationManager::getInstance() {
    // Lives until the program ends: running actions hold pointers to the instances.
    static FureaiAnimationManager* instance = new FureaiAnimationManager();
    return instance;
}

FureaiAnimationManager::FureaiAnimationManager() {
    // The order matters, since a row's number is a position in this list: 0 is BoundXAnimation and
    // 7 is Jump2Animation. Inserting a reaction anywhere but at the end would change what the
    // later numbers mean.
    animations_.push_back(std::make_unique<BoundXAnimation>());
    animations_.push_back(std::make_unique<BoundYAnimation>());
    animations_.push_back(std::make_unique<PressedXAnimation>());
    animations_.push_back(std::make_unique<PressedYAnimation>());
    animations_.push_back(std::make_unique<JumpAnimation>());
    animations_.push_back(std::make_unique<RotateAnimation>());
    animations_.push_back(std::make_unique<RotateJumpAnimation>());
    animations_.push_back(std::make_unique<Jump2Animation>());
}

// Defaulted here and not in the header, where FureaiAnimation is only declared and unique_ptr
// could not delete it.
FureaiAnimationManager::~FureaiAnimationManager() = default;

FureaiAnimation* FureaiAnimationManager::getAnimation(int index) const {
    if (index < 0 || index >= static_cast<int>(animations_.size())) {
        return nullptr;
    }
    return animations_[static_cast<size_t>(index)].get();
}

std::vector<FureaiAnimation*> FureaiAnimationManager::getAnimationList(int hamsterId,
                                                                       int friendliness) const {
    std::vector<FureaiAnimation*> list;
    const FreaiData* row = DataTable::getInstance()->getFreaiData(hamsterId, friendliness);
    if (!row) {
        return list;
    }
    // Repeated numbers stay in the list: a row of 0, 0, 4 gives three entries, so the draw picks
    // reaction 0 two times in three.
    for (int index : row->animations) {
        if (FureaiAnimation* animation = getAnimation(index)) {
            list.push_back(animation);
        } else {
            engine::log(
                "FureaiAnimationManager: petting row %d names animation %d, which does "
                "not exist; it is left out",
                row->rowId, index);
        }
    }
    return list;
}

FureaiAnimation* FureaiAnimationManager::getRandomAnimation(int hamsterId, int friendliness) const {
    const std::vector<FureaiAnimation*> list = getAnimationList(hamsterId, friendliness);
    // Returning here also keeps the remainder below from dividing by zero.
    if (list.empty()) {
        return nullptr;
    }
    const unsigned long draw = static_cast<unsigned long>(lrand48());
    return list[draw % list.size()];
}

/*
 * Credits the end-of-tutorial seeds and moves the tutorial to its finished state.
 */
#include "game/rules/TutorialPresent.h"

#include "engine/base/Log.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"

bool TutorialPresent::give() {
    if (TutorialState::isFinished()) {
        engine::log("TutorialPresent: the tutorial is already finished; no second present");
        return false;
    }
    // Opened before the first credit, so that the balances and the state all fall under the one
    // commit() below.
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    user->addFreeCoinNum(kFreeSeeds, true);
    user->addChargeCoinNum(kGoldSeeds, true);
    TutorialState::setState(TUTORIAL_STATE_FINISHED);
    return action.commit();
}

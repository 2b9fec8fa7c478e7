// UserData::updateHamsterState is the player data's entry to the catch-up run. It is defined
// here, with the simulation it runs, so that the player data does not depend on the
// simulation built on top of it.
#include "game/sim/HamController.h"
#include "game/user/UserData.h"

void UserData::updateHamsterState() { HamController::updateHamsterState(); }

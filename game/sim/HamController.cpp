#include "game/sim/HamController.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "engine/base/Clock.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/data/DataTable.h"
#include "game/user/ObjectMappingData.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/StringUtil.h"

std::atomic<int> HamController::max_load_progress{100};
std::atomic<int> HamController::load_progress{0};

namespace {

using BusyTable = std::array<bool, HamController::BUSY_TABLE_SIZE>;

bool isTableHamsterId(int hamsterId) {
    return hamsterId >= 1 && hamsterId <= HamController::BUSY_TABLE_SIZE;
}

// Every hamster taking part in an action somewhere in the cage.
BusyTable collectBusyHamsters() {
    BusyTable busy{};
    const DataTable* data = DataTable::getInstance();
    for (const auto& entry : UserData::getInstance()->getObjectMappingData()) {
        const ObjectMappingData* mapping = entry.second;
        if (mapping->actions.empty() || mapping->actions.front() == 0) {
            continue;
        }
        for (int actionId : mapping->actions) {
            const ActionData* action = data->getActionData(actionId);
            if (!action) {
                continue;
            }
            for (int hamsterId : action->hamsters) {
                if (isTableHamsterId(hamsterId)) {
                    busy[static_cast<size_t>(hamsterId - 1)] = true;
                }
            }
        }
    }
    return busy;
}

// Every hamster of the action is free, owned and friendly enough.
bool isActionQualified(const ActionData& action, const BusyTable& busy) {
    const UserData* user = UserData::getInstance();
    for (int hamsterId : action.hamsters) {
        if (!isTableHamsterId(hamsterId) || busy[static_cast<size_t>(hamsterId - 1)]) {
            return false;
        }
        const PossessingHamsterData* hamster = user->getPossessingHamsterData(hamsterId);
        if (!hamster) {
            return false;
        }
        if (action.friendlyNeeded > 0 && hamster->friendliness < action.friendlyNeeded) {
            return false;
        }
    }
    return true;
}

std::vector<int> sortedPriorityGroups(const std::vector<int>& candidates) {
    const DataTable* data = DataTable::getInstance();
    std::vector<int> groups;
    for (int actionId : candidates) {
        const ActionData* action = actionId > 0 ? data->getActionData(actionId) : nullptr;
        if (action) {
            groups.push_back(action->priorityGroup);
        }
    }
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return groups;
}

int pageOfPosition(int positionId) {
    const ObjectPositionData* position =
        DataTable::getInstance()->getObjectPositionData(positionId);
    return position ? position->page : -1;
}

void startActions(ObjectMappingData* mapping, const std::vector<int>& actions) {
    mapping->actions = actions;
    mapping->timeLeft = actions.front() == 0 ? 0 : HamController::ACTION_DURATION;
}

// The first step only finishes what ran out; no new actions yet.
void runFirstStep() {
    for (const auto& entry : UserData::getInstance()->getObjectMappingData()) {
        HamController::updateActionExistTimeLeft(HamController::STEP_SECONDS, entry.second);
        HamController::setThanksHamData(entry.second);
    }
}

void runLaterStep(const std::string& token) {
    UserData* user = UserData::getInstance();
    for (int page = 0; page < UserData::PAGE_COUNT; ++page) {
        const int food = user->getFoodStatus(page);
        for (const auto& entry : user->getObjectMappingData()) {
            ObjectMappingData* mapping = entry.second;
            if (pageOfPosition(mapping->positionId) != page) {
                continue;
            }
            HamController::updateActionExistTimeLeft(HamController::STEP_SECONDS, mapping);
            HamController::setThanksHamData(mapping);
            const bool running = !mapping->actions.empty() && mapping->timeLeft > 0;
            if (running || food <= 0) {
                continue;
            }
            if (token == HamController::DAY_STEP) {
                startActions(mapping, HamController::selectActionNo(page, mapping->itemNo, false));
            } else if (token == HamController::NIGHT_STEP) {
                startActions(mapping, HamController::selectActionNo(page, mapping->itemNo, true));
            }
        }
    }
}

}  // namespace

void HamController::updateHamsterState() {
    // The whole run is one action: a crash or a full disk leaves the store at the state before
    // it (and the next start simulates the same time again), never with part of its writes.
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    std::time_t now = 0;
    const std::string steps = countThresholdTime(now);

    max_load_progress += static_cast<int>(splitUtil(steps, ',').size());
    max_load_progress += static_cast<int>(user->getObjectMappingData().size());

    if (!steps.empty()) {
        createNewThanksHamData(steps);
        updateObjectMappingData();
    }

    user->saveThanksHamsterDataList();
    user->saveFoodStatus();
    user->saveObjectMappingData();
    // A full thanks list pays its oldest gifts out during the run without saving the seeds;
    // they reach the store in the same commit as the shortened list.
    user->setFreeCoinNum(user->getFreeCoinNum(), true);
    user->setChargeCoinNum(user->getChargeCoinNum(), true);

    engine::SettingsStore::getInstance()->setStringForKey(
        UserDataKeys::LAST_GET_TIME, formatString("%ld", static_cast<long>(now)));
    action.commit();
    load_progress = max_load_progress.load();
}

std::string HamController::countThresholdTime(std::time_t& now) {
    const std::time_t current = engine::Clock::now();
    now = current - current % STEP_SECONDS;

    const std::string lastText =
        engine::SettingsStore::getInstance()->getStringForKey(UserDataKeys::LAST_GET_TIME);
    const long last = lastText.empty() ? static_cast<long>(now) : std::atol(lastText.c_str());

    long elapsed = static_cast<long>(now) - last;
    if (elapsed < 0) {
        return std::string();
    }
    const long maxFood = DataTable::getInstance()->getMaxFoodTime();
    if (elapsed > maxFood) {
        elapsed = maxFood + CATCH_UP_TAIL;
    }

    const UserData* user = UserData::getInstance();
    const long steps = elapsed / STEP_SECONDS;
    std::string tokens;
    for (long i = 0; i < steps; ++i) {
        if (i > 0) {
            tokens += ',';
        }
        const std::time_t instant = static_cast<std::time_t>(last + STEP_SECONDS * i);
        tokens += user->isNight(instant) ? NIGHT_STEP : DAY_STEP;
    }
    return tokens;
}

void HamController::createNewThanksHamData(const std::string& steps) {
    bool firstStep = true;
    for (const std::string& token : splitUtil(steps, ',')) {
        load_progress += 1;
        if (token.empty()) {
            break;
        }
        updateFoodTimeLeft(STEP_SECONDS);
        if (firstStep) {
            runFirstStep();
            firstStep = false;
        } else {
            runLaterStep(token);
        }
    }
}

bool HamController::updateFoodTimeLeft(int seconds) {
    UserData* user = UserData::getInstance();
    bool hadFood = false;
    for (int page = 0; page < UserData::PAGE_COUNT; ++page) {
        const int left = user->getFoodStatus(page);
        if (left == 0) {
            continue;
        }
        hadFood = true;
        user->setFoodStatus(page, left > seconds ? left - seconds : 0, false);
    }
    return hadFood;
}

void HamController::updateActionExistTimeLeft(int seconds, ObjectMappingData* mapping) {
    if (mapping) {
        mapping->timeLeft -= seconds;
    }
}

void HamController::setThanksHamData(ObjectMappingData* mapping) {
    if (!mapping || mapping->actions.empty() || mapping->timeLeft > 0) {
        return;
    }
    UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();
    for (int actionId : mapping->actions) {
        const ActionData* action = actionId != 0 ? data->getActionData(actionId) : nullptr;
        if (!action) {
            continue;
        }
        // Each action pays its base amount give or take a tenth, one draw per action.
        const int base = action->thanksCoins;
        const int tenth = base / 10;
        const int coins = (lrand48() & 1) ? base + tenth : base - tenth;
        for (int hamsterId : action->hamsters) {
            user->addThanksHamsterData(hamsterId, mapping->itemNo, action->isNormalCoin, coins,
                                       false);
        }
    }
    mapping->resetActionNo();
}

std::vector<int> HamController::selectActionNo(int page, int itemNo, bool isNight) {
    const BusyTable busy = collectBusyHamsters();
    const UserData* user = UserData::getInstance();
    const DataTable* data = DataTable::getInstance();

    if (user->getFoodStatus(page) <= 0 || itemNo <= 0) {
        return {0};
    }
    const ActionTableData* row =
        data->getActionTableData(user->getFoodItemNo(page), itemNo, isNight);
    if (!row) {
        return {0};
    }

    std::vector<int> chosen;
    for (int group : sortedPriorityGroups(row->actions)) {
        for (int actionId : row->actions) {
            const ActionData* action = actionId > 0 ? data->getActionData(actionId) : nullptr;
            if (!action || action->priorityGroup != group || !isActionQualified(*action, busy)) {
                continue;
            }
            if (lrand48() % 100 < action->probability) {
                chosen.push_back(actionId);
            }
        }
        if (!chosen.empty()) {
            break;
        }
    }
    if (chosen.empty()) {
        return {0};
    }
    return chosen;
}

void HamController::updateObjectMappingData() {
    UserData* user = UserData::getInstance();
    const bool night = user->isNight();
    for (const auto& entry : user->getObjectMappingData()) {
        load_progress += 1;
        ObjectMappingData* mapping = entry.second;
        const int positionPage = pageOfPosition(mapping->positionId);
        for (int page = 0; page < UserData::PAGE_COUNT && page <= user->getExtentionPages();
             ++page) {
            if (positionPage == page && mapping->timeLeft <= 0) {
                startActions(mapping, selectActionNo(page, mapping->itemNo, night));
            }
        }
    }
}

#include "game/sim/HamController.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <unordered_map>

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

// Marks every hamster of the actions of one mapping (none when its first action is 0).
void markBusy(const std::vector<int>& actions, BusyTable& busy) {
    if (actions.empty() || actions.front() == 0) {
        return;
    }
    const DataTable* data = DataTable::getInstance();
    for (int actionId : actions) {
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

// Every hamster taking part in an action somewhere in the cage.
BusyTable collectBusyHamsters() {
    BusyTable busy{};
    for (const auto& entry : UserData::getInstance()->objectMappings()) {
        markBusy(entry.second->actions, busy);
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

// What a row of an action table offers: the candidates that name an action, in file order,
// and their priority groups, ascending.
struct Candidates {
    std::vector<const ActionData*> actions;
    std::vector<int> groups;
};

Candidates candidatesOf(const ActionTableData& row) {
    const DataTable* data = DataTable::getInstance();
    Candidates candidates;
    candidates.actions.reserve(row.actions.size());
    for (int actionId : row.actions) {
        if (const ActionData* action = actionId > 0 ? data->getActionData(actionId) : nullptr) {
            candidates.actions.push_back(action);
            candidates.groups.push_back(action->priorityGroup);
        }
    }
    std::vector<int>& groups = candidates.groups;
    std::sort(groups.begin(), groups.end());
    groups.erase(std::unique(groups.begin(), groups.end()), groups.end());
    return candidates;
}

// What a catch-up run looks up again and again, kept while it lasts: the busy table, counted
// again only after an action ended somewhere (the idle positions of one step mostly find it
// unchanged), and the candidates of each action-table row. Only the run's own functions change
// actions while it lasts (one thread, not re-entrant); the master data does not change.
class CatchUpCache {
public:
    CatchUpCache() : previous_(active_) { active_ = this; }
    ~CatchUpCache() { active_ = previous_; }
    CatchUpCache(const CatchUpCache&) = delete;
    CatchUpCache& operator=(const CatchUpCache&) = delete;

    static BusyTable busyHamsters() {
        if (!active_) {
            return collectBusyHamsters();
        }
        if (active_->stale_) {
            active_->busy_ = collectBusyHamsters();
            active_->stale_ = false;
        }
        return active_->busy_;
    }
    // The actions of a mapping ended or were replaced: count again.
    static void actionsChanged() {
        if (active_) {
            active_->stale_ = true;
        }
    }
    // Actions started where none ran: their hamsters join the table.
    static void actionsStarted(const std::vector<int>& actions) {
        if (active_ && !active_->stale_) {
            markBusy(actions, active_->busy_);
        }
    }
    // The row's candidates; outside a run they are made into `scratch`.
    static const Candidates& candidates(const ActionTableData& row, Candidates& scratch) {
        if (!active_) {
            scratch = candidatesOf(row);
            return scratch;
        }
        const auto [found, added] = active_->rows_.try_emplace(&row);
        if (added) {
            found->second = candidatesOf(row);
        }
        return found->second;
    }

private:
    // Per thread: a selection on another thread never sees this run's table.
    static thread_local CatchUpCache* active_;
    CatchUpCache* previous_;
    BusyTable busy_{};
    bool stale_ = true;
    std::unordered_map<const ActionTableData*, Candidates> rows_;
};

thread_local CatchUpCache* CatchUpCache::active_ = nullptr;

int pageOfPosition(int positionId) {
    const ObjectPositionData* position =
        DataTable::getInstance()->getObjectPositionData(positionId);
    return position ? position->page : -1;
}

void startActions(ObjectMappingData* mapping, const std::vector<int>& actions) {
    const bool wasRunning = !mapping->actions.empty() && mapping->actions.front() != 0;
    if (wasRunning && mapping->actions != actions) {
        CatchUpCache::actionsChanged();
    } else if (!wasRunning) {
        CatchUpCache::actionsStarted(actions);
    }
    mapping->actions = actions;
    mapping->timeLeft = actions.front() == 0 ? 0 : HamController::ACTION_DURATION;
}

// The first step only finishes what ran out; no new actions yet.
void runFirstStep() {
    for (const auto& entry : UserData::getInstance()->objectMappings()) {
        HamController::updateActionExistTimeLeft(HamController::STEP_SECONDS, entry.second.get());
        HamController::setThanksHamData(entry.second.get());
    }
}

// The mappings of each page, in position order; positions neither come nor go during a run.
using PageMappings = std::array<std::vector<ObjectMappingData*>, UserData::PAGE_COUNT>;

PageMappings mappingsByPage() {
    PageMappings pages;
    for (const auto& entry : UserData::getInstance()->objectMappings()) {
        const int page = pageOfPosition(entry.second->positionId);
        if (page >= 0 && page < UserData::PAGE_COUNT) {
            pages[static_cast<size_t>(page)].push_back(entry.second.get());
        }
    }
    return pages;
}

void runLaterStep(const std::string& token, const PageMappings& pages) {
    UserData* user = UserData::getInstance();
    for (int page = 0; page < UserData::PAGE_COUNT; ++page) {
        const int food = user->getFoodStatus(page);
        for (ObjectMappingData* mapping : pages[static_cast<size_t>(page)]) {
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
    CatchUpCache cache;
    const PageMappings pages = mappingsByPage();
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
            runLaterStep(token, pages);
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
    if (!mapping->actions.empty() && mapping->actions.front() != 0) {
        CatchUpCache::actionsChanged();
    }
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
    const BusyTable busy = CatchUpCache::busyHamsters();

    Candidates scratch;
    const Candidates& candidates = CatchUpCache::candidates(*row, scratch);
    std::vector<int> chosen;
    for (int group : candidates.groups) {
        for (const ActionData* action : candidates.actions) {
            if (action->priorityGroup != group || !isActionQualified(*action, busy)) {
                continue;
            }
            if (lrand48() % 100 < action->probability) {
                chosen.push_back(action->actionId);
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
    CatchUpCache cache;
    UserData* user = UserData::getInstance();
    const bool night = user->isNight();
    for (const auto& entry : user->objectMappings()) {
        load_progress += 1;
        ObjectMappingData* mapping = entry.second.get();
        const int positionPage = pageOfPosition(mapping->positionId);
        for (int page = 0; page < UserData::PAGE_COUNT && page <= user->getExtentionPages();
             ++page) {
            if (positionPage == page && mapping->timeLeft <= 0) {
                startActions(mapping, selectActionNo(page, mapping->itemNo, night));
            }
        }
    }
}

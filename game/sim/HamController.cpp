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

bool isTableHamsterId(int hamsterId) {
    return hamsterId >= 1 && hamsterId <= HamController::BUSY_TABLE_SIZE;
}

size_t slotOf(int hamsterId) { return static_cast<size_t>(hamsterId - 1); }

// Whether actions run: none when the first is 0.
bool isRunning(const std::vector<int>& actions) { return !actions.empty() && actions.front() != 0; }

// Who may take part in a new action: how many running actions each hamster takes part in, and
// the friendliness of the hamsters the player owns.
struct HamsterStates {
    std::array<int, HamController::BUSY_TABLE_SIZE> actionsTakenPart{};
    std::array<bool, HamController::BUSY_TABLE_SIZE> owned{};
    std::array<int, HamController::BUSY_TABLE_SIZE> friendliness{};

    // The hamsters of running actions take part once more (`by` 1) or once less (-1).
    void count(const std::vector<int>& actions, int by) {
        if (!isRunning(actions)) {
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
                    actionsTakenPart[slotOf(hamsterId)] += by;
                }
            }
        }
    }

    // Every hamster of the action is free, owned and friendly enough.
    bool qualifies(const ActionData& action) const {
        for (int hamsterId : action.hamsters) {
            if (!isTableHamsterId(hamsterId)) {
                return false;
            }
            const size_t slot = slotOf(hamsterId);
            if (actionsTakenPart[slot] > 0 || !owned[slot]) {
                return false;
            }
            if (action.friendlyNeeded > 0 && friendliness[slot] < action.friendlyNeeded) {
                return false;
            }
        }
        return true;
    }
};

// The states as the cage and the player's hamsters have them now.
HamsterStates currentHamsterStates() {
    const UserData* user = UserData::getInstance();
    HamsterStates states;
    for (const auto& entry : user->objectMappings()) {
        states.count(entry.second->actions, 1);
    }
    for (int hamsterId = 1; hamsterId <= HamController::BUSY_TABLE_SIZE; ++hamsterId) {
        if (const PossessingHamsterData* hamster = user->getPossessingHamsterData(hamsterId)) {
            states.owned[slotOf(hamsterId)] = true;
            states.friendliness[slotOf(hamsterId)] = hamster->friendliness;
        }
    }
    return states;
}

// What a row of an action table offers: the candidates that name an action, by priority
// group, ascending, each group's in file order.
struct Candidates {
    std::vector<std::vector<const ActionData*>> groups;
};

Candidates candidatesOf(const ActionTableData& row) {
    const DataTable* data = DataTable::getInstance();
    std::map<int, std::vector<const ActionData*>> byGroup;
    for (int actionId : row.actions) {
        if (const ActionData* action = actionId > 0 ? data->getActionData(actionId) : nullptr) {
            byGroup[action->priorityGroup].push_back(action);
        }
    }
    Candidates candidates;
    for (auto& group : byGroup) {
        candidates.groups.push_back(std::move(group.second));
    }
    return candidates;
}

// What a catch-up run looks up again and again, kept while it lasts: the hamsters' states,
// counted once at its start and then kept up as its actions start and end, and the candidates
// of each action-table row. Only the run's own functions change actions while it lasts (one
// thread, not re-entrant); friendliness, the hamsters owned and the master data do not change.
class CatchUpCache {
public:
    CatchUpCache() : previous_(active_), states_(currentHamsterStates()) { active_ = this; }
    ~CatchUpCache() { active_ = previous_; }
    CatchUpCache(const CatchUpCache&) = delete;
    CatchUpCache& operator=(const CatchUpCache&) = delete;

    // The run on this thread; null outside one.
    static CatchUpCache* active() { return active_; }
    // A mapping's actions are replaced by `actions` (empty when they ended), in the run on this
    // thread if there is one.
    static void actionsReplaced(const std::vector<int>& before, const std::vector<int>& actions) {
        if (active_) {
            active_->states_.count(before, -1);
            active_->states_.count(actions, 1);
        }
    }

    const HamsterStates& states() const { return states_; }
    // The row's candidates, made on first use.
    const Candidates& candidates(const ActionTableData& row) {
        const auto [found, added] = rows_.try_emplace(&row);
        if (added) {
            found->second = candidatesOf(row);
        }
        return found->second;
    }

private:
    // Per thread: a selection on another thread never sees this run's states.
    static thread_local CatchUpCache* active_;
    CatchUpCache* previous_;
    HamsterStates states_;
    std::unordered_map<const ActionTableData*, Candidates> rows_;
};

thread_local CatchUpCache* CatchUpCache::active_ = nullptr;

// The actions started where `candidates` are offered: by priority group, lowest first, each
// qualified candidate of the group with its probability (one draw each, in file order); the
// first group that gives any gives them all. {0} when none does.
std::vector<int> chooseActions(const Candidates& candidates, const HamsterStates& hamsters) {
    std::vector<int> chosen;
    for (const std::vector<const ActionData*>& group : candidates.groups) {
        for (const ActionData* action : group) {
            if (!hamsters.qualifies(*action)) {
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

int pageOfPosition(int positionId) {
    const ObjectPositionData* position =
        DataTable::getInstance()->getObjectPositionData(positionId);
    return position ? position->page : -1;
}

void startActions(ObjectMappingData* mapping, std::vector<int> actions) {
    CatchUpCache::actionsReplaced(mapping->actions, actions);
    mapping->actions = std::move(actions);
    mapping->timeLeft = mapping->actions.front() == 0 ? 0 : HamController::ACTION_DURATION;
}

// The first step only finishes what ran out; no new actions yet.
void runFirstStep() {
    for (const auto& entry : UserData::getInstance()->objectMappings()) {
        HamController::updateActionExistTimeLeft(HamController::STEP_SECONDS, entry.second.get());
        HamController::setThanksHamData(entry.second.get());
    }
}

// A mapping of the run with the candidates its item offers by day and by night with the page's
// food (none: it starts nothing). Positions, items and the pages' foods stay as they are while a
// run lasts.
struct RunMapping {
    ObjectMappingData* mapping;
    const Candidates* day;
    const Candidates* night;
};

// The mappings of each page, in position order.
using PageMappings = std::array<std::vector<RunMapping>, UserData::PAGE_COUNT>;

const Candidates* candidatesOn(CatchUpCache& run, int page, int itemNo, bool isNight) {
    if (itemNo <= 0) {
        return nullptr;
    }
    const ActionTableData* row = DataTable::getInstance()->getActionTableData(
        UserData::getInstance()->getFoodItemNo(page), itemNo, isNight);
    return row ? &run.candidates(*row) : nullptr;
}

PageMappings mappingsByPage(CatchUpCache& run) {
    PageMappings pages;
    for (const auto& entry : UserData::getInstance()->objectMappings()) {
        ObjectMappingData* mapping = entry.second.get();
        const int page = pageOfPosition(mapping->positionId);
        if (page >= 0 && page < UserData::PAGE_COUNT) {
            pages[static_cast<size_t>(page)].push_back(
                RunMapping{mapping, candidatesOn(run, page, mapping->itemNo, false),
                           candidatesOn(run, page, mapping->itemNo, true)});
        }
    }
    return pages;
}

void runLaterStep(const std::string& token, const PageMappings& pages,
                  const HamsterStates& hamsters) {
    UserData* user = UserData::getInstance();
    const bool day = token == HamController::DAY_STEP;
    const bool night = token == HamController::NIGHT_STEP;
    for (int page = 0; page < UserData::PAGE_COUNT; ++page) {
        const int food = user->getFoodStatus(page);
        for (const RunMapping& run : pages[static_cast<size_t>(page)]) {
            ObjectMappingData* mapping = run.mapping;
            HamController::updateActionExistTimeLeft(HamController::STEP_SECONDS, mapping);
            HamController::setThanksHamData(mapping);
            const bool running = !mapping->actions.empty() && mapping->timeLeft > 0;
            if (running || food <= 0 || !(day || night)) {
                continue;
            }
            const Candidates* candidates = day ? run.day : run.night;
            startActions(mapping,
                         candidates ? chooseActions(*candidates, hamsters) : std::vector<int>{0});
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
    const PageMappings pages = mappingsByPage(cache);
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
            runLaterStep(token, pages, cache.states());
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
    CatchUpCache::actionsReplaced(mapping->actions, {});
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
    if (CatchUpCache* run = CatchUpCache::active()) {
        return chooseActions(run->candidates(*row), run->states());
    }
    return chooseActions(candidatesOf(*row), currentHamsterStates());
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

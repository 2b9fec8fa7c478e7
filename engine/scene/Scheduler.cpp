/*
 * Runs per-frame callbacks and timers for targets, keeping each entry both in a list that update()
 * walks and in a record found by target. Unscheduling takes the entry out of the record at once
 * but only marks it dead for the list. While a frame runs, the lists must keep their order and
 * indexes, so new updates wait in pendingUpdates_ and dead entries stay until sweep(). Outside a
 * frame, the unschedule calls sweep straight away.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
namespace {

// Frame times are sums of 1/60; a timer due "now" must not slip a frame on rounding.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

// Shared by a target's record and its entries, so one write pauses or resumes them together. A
// paused timer gathers no time and goes on from where it stopped.
struct Scheduler::TargetState {
    bool paused = false;
};

struct Scheduler::Entry {
    // Not retained here: the target must be unscheduled before it is destroyed, since a RefPtr is
    // taken only around the call.
    Ref* target = nullptr;
    std::shared_ptr<TargetState> state;
    Callback callback;
    std::string key;
    bool isUpdate = false;
    int priority = 0;
    double interval = 0.0;
    double delay = 0.0;
    double elapsed = 0.0;
    unsigned repeat = kRepeatForever;
    unsigned timesFired = 0;
    bool waitingForDelay = false;
    bool dead = false;
};

struct Scheduler::TargetRecord {
    std::shared_ptr<TargetState> state;
    std::shared_ptr<Entry> update;
    std::vector<std::shared_ptr<Entry>> timers;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// The returned reference survives later insertions, as unordered_map does not move its elements,
// but not the erasing of this target's record.
Scheduler::TargetRecord& Scheduler::recordFor(Ref* target, bool paused) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        return it->second;
    }
    TargetRecord& record = targets_[target];
    record.state = std::make_shared<TargetState>();
    record.state->paused = paused;
    return record;
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!target || !callback) {
        log("Scheduler::schedule: a target and a callback are needed (key \"%s\")", key.c_str());
        return;
    }
    if (key.empty()) {
        log("Scheduler::schedule: a callback needs a key to be unscheduled by");
        return;
    }
    TargetRecord& record = recordFor(target, paused);
    for (const std::shared_ptr<Entry>& existing : record.timers) {
        if (existing->key == key) {
            // Elapsed time is kept: at 0.4 s into a 0.5 s interval, a change to 0.3 s makes the
            // timer due on the next step.
            existing->interval = std::max(0.0f, interval);
            return;
        }
    }
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->state = record.state;
    entry->callback = std::move(callback);
    entry->key = key;
    entry->interval = std::max(0.0f, interval);
    entry->delay = std::max(0.0f, delay);
    entry->repeat = repeat;
    // Without a delay the first call comes after one interval. With delay 2 and interval 0.5,
    // calls fall at 2.0, 2.5 and 3.0 s.
    entry->waitingForDelay = delay > 0.0f;
    record.timers.push_back(entry);
    timers_.push_back(std::move(entry));
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::scheduleUpdate(Callback callback, Ref* target, int priority, bool paused) {
    if (!target || !callback) {
        log("Scheduler::scheduleUpdate: a target and a callback are needed");
        return;
    }
    TargetRecord& record = recordFor(target, paused);
    if (record.update) {
        // The old entry may be the one running now, so it is marked rather than erased; update()
        // skips it and the next sweep removes it.
        retire(record.update);
        record.update.reset();
    }
    auto entry = std::make_shared<Entry>();
    entry->target = target;
    entry->state = record.state;
    entry->callback = std::move(callback);
    entry->isUpdate = true;
    entry->priority = priority;
    record.update = entry;
    // Inserting now would shift entries under the index loop in update() and could run one twice.
    if (updating_) {
        pendingUpdates_.push_back(std::move(entry));
        return;
    }
    // upper_bound lands behind equal priorities, which keeps the order of scheduling: adding 0 to
    // 0, 0, 5 gives index 2.
    auto position =
        std::upper_bound(updates_.begin(), updates_.end(), priority,
                         [](int p, const std::shared_ptr<Entry>& e) { return p < e->priority; });
    updates_.insert(position, std::move(entry));
}

void Scheduler::retire(const std::shared_ptr<Entry>& entry) {
    entry->dead = true;
    needsSweep_ = true;
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    std::vector<std::shared_ptr<Entry>>& timers = it->second.timers;
    for (auto t = timers.begin(); t != timers.end(); ++t) {
        if ((*t)->key == key) {
            retire(*t);
            timers.erase(t);
            break;
        }
    }
    // Dropping the empty record also forgets the pause state, so the next schedule call sets it
    // afresh from its own argument.
    if (timers.empty() && !it->second.update) {
        targets_.erase(it);
    }
    if (!updating_) {
        sweep();
    }
}

void Scheduler::unscheduleUpdate(const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) {
        return;
    }
    retire(it->second.update);
    it->second.update.reset();
    if (it->second.timers.empty()) {
        targets_.erase(it);
    }
    if (!updating_) {
        sweep();
    }
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    if (it->second.update) {
        retire(it->second.update);
    }
    for (const std::shared_ptr<Entry>& timer : it->second.timers) {
        retire(timer);
    }
    // Entries must be marked before this, as the lists would go on calling them once the record is
    // gone.
    targets_.erase(it);
    if (!updating_) {
        sweep();
    }
}

void Scheduler::unscheduleAll() {
    for (auto& [target, record] : targets_) {
        if (record.update) {
            retire(record.update);
        }
        for (const std::shared_ptr<Entry>& timer : record.timers) {
            retire(timer);
        }
    }
    targets_.clear();
    if (!updating_) {
        sweep();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) {
        return false;
    }
    for (const std::shared_ptr<Entry>& timer : it->second.timers) {
        if (timer->key == key) {
            return true;
        }
    }
    return false;
}

bool Scheduler::isUpdateScheduled(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.update != nullptr;
}

void Scheduler::pauseTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        it->second.state->paused = true;
    }
}

void Scheduler::resumeTarget(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) {
        it->second.state->paused = false;
    }
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.state->paused;
}

void Scheduler::update(double delta) {
    updating_ = true;
    const std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        std::shared_ptr<Entry> entry = updates_[i];
        if (entry->dead || entry->state->paused) {
            continue;
        }
        RefPtr<Ref> hold(entry->target);
        entry->callback(static_cast<float>(delta));
    }
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        // A copy, not a reference: a callback that schedules a timer can make timers_ reallocate.
        std::shared_ptr<Entry> entry = timers_[i];
        if (!entry->dead && !entry->state->paused) {
            runTimer(entry, delta);
        }
    }
    updating_ = false;

    for (std::shared_ptr<Entry>& entry : pendingUpdates_) {
        // Scheduled and then unscheduled or replaced within the same frame.
        if (entry->dead) {
            continue;
        }
        auto position = std::upper_bound(
            updates_.begin(), updates_.end(), entry->priority,
            [](int p, const std::shared_ptr<Entry>& e) { return p < e->priority; });
        updates_.insert(position, std::move(entry));
    }
    pendingUpdates_.clear();
    sweep();
}

void Scheduler::runTimer(const std::shared_ptr<Entry>& entry, double delta) {
    entry->elapsed += delta;
    // The delay stands in for the interval until the first call.
    const double due = entry->waitingForDelay ? entry->delay : entry->interval;
    if (entry->elapsed + kTimeEpsilon < due) {
        return;
    }
    const double passed = entry->elapsed;
    // What is left over counts towards the next call, so timers do not drift. With interval 0.5
    // and elapsed 1.2, one call gets 1.2, 0.7 remains, and fmod cuts that to 0.2.
    entry->elapsed -= due;
    // At most one call per frame; a long frame does not queue up a burst of calls.
    if (entry->elapsed < 0.0 || entry->interval <= 0.0) {
        // The tolerance lets a call come up to 1e-6 s early, which would leave a negative
        // remainder; an interval of 0 carries nothing over.
        entry->elapsed = 0.0;
    } else if (entry->elapsed >= entry->interval) {
        entry->elapsed = std::fmod(entry->elapsed, entry->interval);
    }
    entry->waitingForDelay = false;
    ++entry->timesFired;
    // The repeat value counts the calls after the first: with repeat 2, the third call makes
    // timesFired 3 and retires the entry.
    if (entry->repeat != kRepeatForever && entry->timesFired > entry->repeat) {
        // Retired before the call, so the callback may schedule the same key again.
        unschedule(entry->key, entry->target);
    }
    RefPtr<Ref> hold(entry->target);
    entry->callback(static_cast<float>(passed));
}

// Must not run during the loops in update(), whose counts and indexes rely on entries staying put;
// the unschedule methods check updating_ first.
void Scheduler::sweep() {
    if (!needsSweep_) {
        return;
    }
    auto isDead = [](const std::shared_ptr<Entry>& e) { return e->dead; };
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), isDead), updates_.end());
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), isDead), timers_.end());
    needsSweep_ = false;
}

}  // namespace engine

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Ref;

// Per-frame updates and timers of targets. Updates run first, by priority (lower first, then
// in the order scheduled), then timers in the order scheduled. Anything may be scheduled or
// unscheduled from inside a callback: new entries start with the next frame, removed ones
// are never called again, and the running callback stays alive until it returns.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = 0xfffffffeu;
    using Callback = std::function<void(float)>;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // First call after `delay` seconds, then every `interval` (0: every frame), `repeat` + 1
    // calls in all. Scheduling a key the target already has changes only its interval.
    // `paused` applies when the target has nothing scheduled yet; otherwise the target keeps
    // its state.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(Callback callback, Ref* target, float interval, bool paused,
                  const std::string& key);
    // One per target; scheduling again replaces the callback and priority.
    void scheduleUpdate(Callback callback, Ref* target, int priority, bool paused);

    void unschedule(const std::string& key, const Ref* target);
    void unscheduleUpdate(const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Ref* target) const;
    bool isUpdateScheduled(const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One frame of `delta` seconds.
    void update(double delta);

private:
    struct TargetState;
    struct Entry;
    struct TargetRecord;

    TargetRecord& recordFor(Ref* target, bool paused);
    void retire(const std::shared_ptr<Entry>& entry);
    void runTimer(const std::shared_ptr<Entry>& entry, double delta);
    void sweep();

    std::vector<std::shared_ptr<Entry>> updates_;
    std::vector<std::shared_ptr<Entry>> pendingUpdates_;
    std::vector<std::shared_ptr<Entry>> timers_;
    std::unordered_map<const Ref*, TargetRecord> targets_;
    bool updating_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine

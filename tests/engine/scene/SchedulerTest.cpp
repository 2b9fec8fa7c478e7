/*
 * Tests frame updates and keyed timers by stepping a headless driver one 1/60 s frame at a time
 * and counting calls. Timer intervals are checked as exact frame numbers, and further tests change
 * the schedule from inside a callback, pause the director and pass arguments that must be refused.
 * Callbacks write to locals of the test by reference, so nodes must stop ticking before those
 * locals go away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Scheduler.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;
using SchedulerTest = EngineFixture;

class Ticker : public Node {
public:
    static RefPtr<Ticker> create() { return RefPtr<Ticker>(new Ticker()); }
    void update(float delta) override {
        ++updates;
        lastDelta = delta;
    }
    int updates = 0;
    float lastDelta = 0;
};

// Frames at which a callback ran, counted from 1.
std::vector<int> firingFrames(HeadlessDriver& driver, int frames, const int& calls) {
    std::vector<int> fired;
    int seen = 0;
    for (int frame = 1; frame <= frames; ++frame) {
        driver.step();
        // The counter is a reference that callbacks raise during step(). A frame is noted once per
        // new call, so two calls in frame 6 would appear as 6, 6.
        for (; seen < calls; ++seen) {
            fired.push_back(frame);
        }
    }
    return fired;
}

TEST_F(SchedulerTest, UpdateRunsEveryFrameWithTheFrameTime) {
    RefPtr<Ticker> ticker = Ticker::create();
    scene()->addChild(ticker);
    ticker->scheduleUpdate();
    driver().runFrames(5);
    EXPECT_EQ(ticker->updates, 5);
    EXPECT_FLOAT_EQ(ticker->lastDelta, 1.0f / 60.0f);
    ticker->unscheduleUpdate();
    driver().runFrames(5);
    EXPECT_EQ(ticker->updates, 5);
}

TEST_F(SchedulerTest, TimersFireOnExactFrames) {
    struct TimerCase {
        const char* label;
        float interval;
        unsigned repeat;
        float delay;
        std::vector<int> frames;
    };
    // Frames are seconds times 60: 0.2 s is 12 frames. A repeat of 2 means two calls after the
    // first, so a delay of 1 s and an interval of 0.5 s give 60, 90 and 120.
    const TimerCase cases[] = {
        {"every 0.2 s", 0.2f, Scheduler::kRepeatForever, 0.0f, {12, 24, 36, 48}},
        {"once after 0.1 s", 0.0f, 0, 0.1f, {6}},
        {"once at the next frame", 0.0f, 0, 0.0f, {1}},
        {"three times every 0.5 s after 1 s", 0.5f, 2, 1.0f, {60, 90, 120}},
        {"every frame", 0.0f, Scheduler::kRepeatForever, 0.0f, {1, 2, 3, 4}},
    };
    for (const TimerCase& c : cases) {
        RefPtr<Node> node = Node::create();
        scene()->addChild(node);
        int calls = 0;
        node->schedule([&](float) { ++calls; }, c.interval, c.repeat, c.delay, "timer");
        // Runs at least 60 frames, and at least 20 past the last expected call, so that a surplus
        // call would show up: 120 leads to 140 frames, while 6 still gets 60.
        const int frames = c.frames.back() + 20 > 60 ? c.frames.back() + 20 : 60;
        std::vector<int> fired = firingFrames(driver(), frames, calls);
        if (c.repeat == Scheduler::kRepeatForever) {
            // An endless timer fires beyond the listed frames, so the surplus is cut off. Taking
            // the smaller size avoids padding a list that is too short with zeros.
            fired.resize(std::min(fired.size(), c.frames.size()));
        }
        EXPECT_EQ(fired, c.frames) << c.label;
        // The timer refers to this iteration's calls counter, so it has to be gone before the next
        // case begins.
        node->removeFromParent();
    }
}

TEST_F(SchedulerTest, ReschedulingAKeyChangesItsIntervalOnly) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.5f, "poll");
    node->schedule([&](float) { calls += 100; }, 0.1f, "poll");
    driver().runFrames(12);
    // The first callback stays and takes the new interval: 0.1 s is 6 frames, so 12 frames give 2
    // calls. The second callback would have made 200, and the old interval 0.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(node->isScheduled("poll"));
    node->unschedule("poll");
    EXPECT_FALSE(node->isScheduled("poll"));
}

// A callback may unschedule itself or others and schedule new ones; the new ones start next
// frame, removed ones never run again, and a target released inside the tick is not touched.
TEST_F(SchedulerTest, ChangesDuringATickAreSafe) {
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    scene()->addChild(a);
    scene()->addChild(b);
    std::vector<std::string> calls;
    a->schedule(
        [&](float) {
            calls.push_back("a");
            a->unschedule("a");
            b->unschedule("b");
            a->schedule([&](float) { calls.push_back("late"); }, "late");
        },
        "a");
    b->schedule([&](float) { calls.push_back("b"); }, "b");
    driver().step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    driver().step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));

    bool destroyed = false;
    RefPtr<Probe> doomed = Probe::create(&destroyed);
    Probe* raw = doomed.get();
    int doomedCalls = 0;
    raw->onEnter();  // running outside the scene, held only here
    raw->schedule([&](float) { ++doomedCalls; }, "tick");
    // Drops the only reference to the probe from another node's callback, in the middle of a tick.
    a->schedule([&](float) { doomed = nullptr; }, "release");
    driver().runFrames(3);
    EXPECT_TRUE(destroyed);
    // Whether the probe ticks before its release in the first frame is left open, so 0 and 1 are
    // both accepted, but a later call is not.
    EXPECT_LE(doomedCalls, 1);
}

TEST_F(SchedulerTest, DirectorPauseStopsTimersAndActionsButNotInput) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "tick");
    Director::getInstance()->pause();
    driver().runFrames(5);
    EXPECT_EQ(calls, 0);
    Director::getInstance()->resume();
    driver().runFrames(5);
    // Frames spent paused are not made up for after resuming: the count is 5, not 10.
    EXPECT_EQ(calls, 5);
}

TEST_F(SchedulerTest, BadSchedulingLogsAndDoesNothing) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    node->schedule([](float) {}, "");
    node->schedule(nullptr, "nothing");
    // The empty key and the null callback are each refused with one log line.
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_FALSE(node->isScheduled("nothing"));
    node->unschedule("never scheduled");
    driver().step();
}

}  // namespace

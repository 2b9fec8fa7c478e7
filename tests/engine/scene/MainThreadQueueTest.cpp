/*
 * Checks when and where work handed to the main-thread queue runs: on the thread that steps the
 * driver, at the start of the next frame, in the order each poster sent it. The first test floods
 * the queue from several threads and joins them before stepping once. The second places a task
 * relative to the actions and scheduled callbacks of the same frame.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "EngineFixture.h"
#include "engine/action/MoveBy.h"
#include "engine/scene/MainThreadQueue.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;
using MainThreadQueueTest = EngineFixture;

TEST_F(MainThreadQueueTest, WorkFromOtherThreadsRunsAtTheStartOfTheNextFrameInOrder) {
    constexpr int kThreads = 4;
    constexpr int kTasksEach = 250;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> seen(kThreads);
    std::atomic<int> offMain{0};
    RefPtr<Node> target = Node::create();
    scene()->addChild(target);

    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = 0; i < kTasksEach; ++i) {
                // Answers carry a reference to the node they are for across threads.
                RefPtr<Node> hold = target;
                // The index and the node reference are captured by value because the loop has
                // moved on by the time the task runs. The rows of seen need no lock as long as
                // tasks run on the main thread only.
                MainThreadQueue::getInstance()->post([&, t, i, hold] {
                    if (std::this_thread::get_id() != mainThread) {
                        ++offMain;
                    }
                    seen[t].push_back(i);
                    hold->setTag(i);
                });
            }
        });
    }
    // Joining first puts all 1000 tasks in the queue before the single step that has to drain it.
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_EQ(seen[0].size(), 0u);  // nothing runs before a frame
    driver().step();
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kTasksEach));
        for (int i = 0; i < kTasksEach; ++i) {
            EXPECT_EQ(seen[t][i], i);
        }
    }
}

TEST_F(MainThreadQueueTest, TaskRunsBeforeTheFramesActionsAndItsOwnPostsWaitAFrame) {
    RefPtr<Node> node = Node::create();
    scene()->addChild(node);
    std::vector<std::string> order;
    MainThreadQueue::getInstance()->post([&] {
        order.push_back("task");
        // The move lasts exactly one 1/60 s frame, so a single step covers the whole 10 units.
        node->runAction(MoveBy::create(1.0 / 60.0, Vec2(10, 0)));
        MainThreadQueue::getInstance()->post([&] { order.push_back("follow-up"); });
    });
    node->schedule([&](float) { order.push_back("update"); }, "update");
    driver().step();
    EXPECT_EQ(order, (std::vector<std::string>{"task", "update"}));
    EXPECT_EQ(node->getPositionX(), 10);  // started by the task, stepped in the same frame
    driver().step();
    EXPECT_EQ(order, (std::vector<std::string>{"task", "update", "follow-up", "update"}));
}

}  // namespace

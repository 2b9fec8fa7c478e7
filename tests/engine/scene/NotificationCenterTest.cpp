/*
 * Covers delivery of named notifications to observers: the order of calls, duplicate registration,
 * removal, including in the middle of a post, observers that have died, and filtering by sender.
 * The center is one shared instance, so the tests remove what they register or check that nothing
 * is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/NotificationCenter.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;
using NotificationCenterTest = EngineFixture;

TEST_F(NotificationCenterTest, ObserversHearTheirNameInOrderUntilRemoved) {
    NotificationCenter* center = NotificationCenter::getInstance();
    RefPtr<Node> screen = Node::create();
    RefPtr<Node> other = Node::create();
    std::vector<std::string> heard;
    center->addObserver(screen, NotificationCenter::kWindowBackground,
                        [&](Ref*) { heard.push_back("screen.background"); });
    center->addObserver(screen, NotificationCenter::kWindowForeground,
                        [&](Ref*) { heard.push_back("screen.foreground"); });
    center->addObserver(other, NotificationCenter::kWindowBackground,
                        [&](Ref*) { heard.push_back("other.background"); });
    center->addObserver(screen, NotificationCenter::kWindowBackground,
                        [&](Ref*) { heard.push_back("twice"); });  // ignored

    // Posting the literal text instead of the constants also pins down the strings behind
    // kWindowBackground and kWindowForeground.
    center->postNotification("EVENT_WINDOW_BACKGROUND");
    center->postNotification("EVENT_WINDOW_FOREGROUND");
    center->removeObserver(screen, NotificationCenter::kWindowBackground);
    center->postNotification("EVENT_WINDOW_BACKGROUND");
    EXPECT_EQ(heard, (std::vector<std::string>{"screen.background", "other.background",
                                               "screen.foreground", "other.background"}));
    // The result is the number of registrations removed. Screen has only its foreground one left,
    // because the duplicate was never stored.
    EXPECT_EQ(center->removeAllObservers(screen), 1);
    EXPECT_EQ(center->removeAllObservers(other), 1);
    EXPECT_EQ(center->getObserverCount(), 0);
}

TEST_F(NotificationCenterTest, RemovalDuringAPostAndDeadObserversAreSafe) {
    NotificationCenter* center = NotificationCenter::getInstance();
    RefPtr<Node> first = Node::create();
    RefPtr<Node> second = Node::create();
    int secondCalls = 0;
    // This observer registered first and so is called first. It removes itself and the second one
    // while the post is still under way, and the second must then be skipped in that same post.
    center->addObserver(first, "ping", [&](Ref*) {
        center->removeObserver(first, "ping");
        center->removeObserver(second, "ping");
    });
    center->addObserver(second, "ping", [&](Ref*) { ++secondCalls; });
    center->postNotification("ping");
    EXPECT_EQ(secondCalls, 0);

    {
        RefPtr<Node> shortLived = Node::create();
        // Registering does not keep the node alive: it dies at the closing brace, and the next
        // post must pass over its entry and leave the count at zero.
        center->addObserver(shortLived, "ping", [&](Ref*) { ADD_FAILURE() << "dead observer"; });
    }
    center->postNotification("ping");
    EXPECT_EQ(center->getObserverCount(), 0);
}

TEST_F(NotificationCenterTest, SenderFilter) {
    NotificationCenter* center = NotificationCenter::getInstance();
    RefPtr<Node> observer = Node::create();
    RefPtr<Node> sender = Node::create();
    RefPtr<Node> stranger = Node::create();
    std::vector<Ref*> objects;
    // The last argument limits this registration to posts from that sender, so the stranger's post
    // is dropped. The callback receives the sender as its object.
    center->addObserver(
        observer, "done", [&](Ref* o) { objects.push_back(o); }, sender);
    center->postNotification("done", stranger);
    center->postNotification("done", sender);
    EXPECT_EQ(objects, (std::vector<Ref*>{sender.get()}));
    center->removeAllObservers(observer);
}

}  // namespace

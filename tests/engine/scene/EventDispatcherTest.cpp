/*
 * Sends touches, back key presses and custom events through the Director's dispatcher and checks
 * who hears them and in what order. Most tests place nodes at chosen depths with layer(), attach
 * recording listeners with watch() and play a touch, then compare the shared events list with the
 * exact sequence expected. A listener claims a touch by returning true from onTouchBegan, and that
 * decides whether it hears the rest; swallowing decides whether those behind it hear anything.
 * Several tests change listeners or nodes in the middle of a dispatch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/scene/EventCustom.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerCustom.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"

namespace {

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Probe;

class EventDispatcherTest : public EngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // A listener on `node` that notes every callback as "<name>.<phase>".
    RefPtr<EventListenerTouchOneByOne> watch(Node* node, const std::string& name, bool claim,
                                             bool swallow) {
        auto listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by value because the listener lives on after watch()
        // returns; events is reached through the fixture.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            events.push_back(name + ".began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) {
            events.push_back(name + ".moved");
        };
        listener->onTouchEnded = [this, name](Touch*, Event*) {
            events.push_back(name + ".ended");
        };
        listener->onTouchCancelled = [this, name](Touch*, Event*) {
            events.push_back(name + ".cancelled");
        };
        // With a null node the listener is returned unregistered, so that the caller can register
        // it with a fixed priority instead.
        if (node) {
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        }
        return listener;
    }

    // Adds the node to the scene at depth z. Nodes with a higher z are in front and hear a touch
    // earlier.
    RefPtr<Node> layer(int z) {
        RefPtr<Node> node = Node::create();
        scene()->addChild(node, z);
        return node;
    }

    // One complete touch: began, a move of 10 units to the right, and ended in the same place.
    void touchAndDrag() {
        driver().touchBegan(Vec2(10, 10));
        driver().touchMoved(Vec2(20, 10));
        driver().touchEnded(Vec2(20, 10));
    }

    // Grows over the whole test; a test that plays several rounds clears it between them or
    // expects the sum.
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The front listener declines the touch, so it hears the beginning and nothing after it, while the
// one behind still gets its turn.
TEST_F(EventDispatcherTest, MovesAndEndsGoOnlyToClaimers) {
    RefPtr<Node> front = layer(2);
    RefPtr<Node> back = layer(1);
    watch(front, "front", false, false);
    watch(back, "back", true, false);
    touchAndDrag();
    EXPECT_EQ(events, (Events{"front.began", "back.began", "back.moved", "back.ended"}));
}

// Swallowing takes effect only together with a claim. The modal listener swallows but declines, so
// the button is still asked; the button claims and swallows, so the screen hears nothing.
TEST_F(EventDispatcherTest, SwallowingClaimerHidesTheTouchFromWhatIsBehind) {
    RefPtr<Node> modal = layer(3);
    RefPtr<Node> button = layer(2);
    RefPtr<Node> screen = layer(1);
    watch(modal, "modal", false, true);  // swallows only what it claims
    watch(button, "button", true, true);
    watch(screen, "screen", true, false);
    touchAndDrag();
    EXPECT_EQ(events, (Events{"modal.began", "button.began", "button.moved", "button.ended"}));

    events.clear();
    button->setVisible(false);  // visibility is the listener's business, not the dispatcher's
    // With the button paused and the modal still declining, the touch gets through to the screen.
    dispatcher()->pauseEventListenersForTarget(button);
    touchAndDrag();
    EXPECT_EQ(events, (Events{"modal.began", "screen.began", "screen.moved", "screen.ended"}));
}

// Each phase is delivered to both claimers, front to back, before the next phase starts.
TEST_F(EventDispatcherTest, NonSwallowingClaimersAllFollowTheTouch) {
    RefPtr<Node> hamsterA = layer(2);
    RefPtr<Node> hamsterB = layer(1);
    watch(hamsterA, "A", true, false);
    watch(hamsterB, "B", true, false);
    touchAndDrag();
    EXPECT_EQ(events, (Events{"A.began", "B.began", "A.moved", "B.moved", "A.ended", "B.ended"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundTheSceneGraph) {
    RefPtr<Node> node = layer(0);
    watch(node, "graph", false, false);
    // Registered out of order on purpose: delivery must follow the numbers, not the order of
    // adding. Negative priorities come before the scene graph and positive ones after it, lowest
    // first.
    dispatcher()->addEventListenerWithFixedPriority(watch(nullptr, "late", false, false), 5);
    dispatcher()->addEventListenerWithFixedPriority(watch(nullptr, "first", false, false), -10);
    dispatcher()->addEventListenerWithFixedPriority(watch(nullptr, "early", false, false), 1);
    dispatcher()->addEventListenerWithFixedPriority(watch(nullptr, "second", false, false), -1);
    dispatcher()->addEventListenerWithFixedPriority(watch(nullptr, "zero", false, false), 0);
    driver().touchBegan(Vec2(1, 1));
    EXPECT_EQ(events,
              (Events{"first.began", "second.began", "graph.began", "early.began", "late.began"}));
    EXPECT_EQ(logLines().size(), 1u);  // priority 0 refused
}

TEST_F(EventDispatcherTest, ListenerRemovedByItsOwnCallbackFinishesTheCall) {
    RefPtr<Node> node = layer(1);
    RefPtr<Node> behind = layer(0);
    watch(behind, "behind", false, false);
    auto listener = EventListenerTouchOneByOne::create();
    // The callback captures a raw pointer. A counted reference would make the listener own its own
    // closure and the closure own the listener, so neither would ever be freed.
    EventListenerTouchOneByOne* raw = listener.get();
    std::string capturedName = "self";  // lives in the callback's closure
    listener->onTouchBegan = [this, raw, capturedName](Touch*, Event*) {
        // This gives up the dispatcher's reference while the closure is still running, so the
        // dispatcher has to keep the listener alive until the call returns.
        dispatcher()->removeEventListener(raw);
        events.push_back(capturedName + ".began");  // the closure is still intact
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    listener = nullptr;  // the dispatcher held the only reference
    // The first touch reaches both listeners, since claiming without swallowing does not hide it.
    // The second finds only the one behind.
    touchAndDrag();
    touchAndDrag();
    EXPECT_EQ(events, (Events{"self.began", "behind.began", "behind.began"}));
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringADispatchApplyToTheNextTouch) {
    RefPtr<Node> first = layer(2);
    RefPtr<Node> second = layer(1);
    RefPtr<EventListenerTouchOneByOne> secondListener = watch(second, "second", false, false);
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch*, Event*) {
        events.push_back("first.began");
        // The second listener is further back and has not had its turn yet. Its removal counts at
        // once, so it is skipped even in the dispatch already under way.
        dispatcher()->removeEventListener(secondListener);
        // The added listener is not called for the current touch and waits for the next one. The
        // returned reference can be dropped because the dispatcher keeps its own.
        watch(first, "added", false, false);
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, first);
    driver().touchBegan(Vec2(1, 1));
    EXPECT_EQ(events, (Events{"first.began"}));
    events.clear();
    // The listener stays registered with an empty callback, which the dispatcher has to pass over.
    // It also keeps the second touch from adding another listener.
    listener->onTouchBegan = nullptr;
    driver().touchBegan(Vec2(1, 1));
    EXPECT_EQ(events, (Events{"added.began"}));
}

TEST_F(EventDispatcherTest, NodesThatAreNotRunningHearNothing) {
    RefPtr<Node> detached = Node::create();
    watch(detached, "detached", true, false);
    RefPtr<Node> removed = layer(0);
    watch(removed, "removed", true, false);
    // Without cleanup the node keeps its listener registered, merely silent, which is what lets it
    // be heard again once it is back in the scene.
    removed->removeFromParentAndCleanup(false);
    touchAndDrag();
    EXPECT_TRUE(events.empty());

    scene()->addChild(removed);  // back in the scene: heard again
    touchAndDrag();
    EXPECT_EQ(events, (Events{"removed.began", "removed.moved", "removed.ended"}));
}

// A node destroyed while its listener is registered takes the listener with it; one removed
// in the middle of a touch just stops hearing it.
TEST_F(EventDispatcherTest, ListenersOfDeadNodesAreGone) {
    bool destroyed = false;
    {
        // The inner block ends the last reference to the node, so its destruction happens at a
        // known point before the checks that follow.
        RefPtr<Probe> node = Probe::create(&destroyed);
        scene()->addChild(node);
        watch(node, "dead", true, false);
        const std::size_t before = dispatcher()->getListenerCount();
        node->removeFromParent();
        driver().step();
        EXPECT_EQ(dispatcher()->getListenerCount(), before);  // still held by the node here
    }
    EXPECT_TRUE(destroyed);
    // Nothing else has been registered in this test, so the count must drop to exactly zero.
    EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
    touchAndDrag();
    EXPECT_TRUE(events.empty());

    RefPtr<Node> node = layer(0);
    auto listener = watch(node, "leaving", true, false);
    // Replaces the callback that watch() installed. The listener is already registered, and the
    // dispatcher uses the same object, so the new one takes effect.
    listener->onTouchMoved = [&](Touch*, Event*) {
        events.push_back("leaving.moved");
        // The local reference keeps the node alive through its own removal. The touch was claimed,
        // yet the ended phase no longer arrives because the node has left the scene.
        node->removeFromParent();
    };
    touchAndDrag();
    EXPECT_EQ(events, (Events{"leaving.began", "leaving.moved"}));
}

TEST_F(EventDispatcherTest, TouchCarriesItsPath) {
    RefPtr<Node> node = layer(0);
    std::vector<Vec2> seen;
    auto listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event* e) {
        EXPECT_EQ(e->getCurrentTarget(), node.get());
        seen.push_back(t->getLocation());
        return true;
    };
    listener->onTouchMoved = [&](Touch* t, Event*) {
        // The delta is measured from the previous position: 130 - 100 and 190 - 200 give 30,-10.
        // The start location stays where the touch began.
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    driver().touchBegan(Vec2(100, 200));
    driver().touchMoved(Vec2(130, 190));
    EXPECT_EQ(seen, (std::vector<Vec2>{Vec2(100, 200), Vec2(30, -10), Vec2(100, 200)}));
}

TEST_F(EventDispatcherTest, BackKeyAndCustomEvents) {
    RefPtr<Node> screen = layer(0);
    auto keys = EventListenerKeyboard::create();
    int backs = 0;
    keys->onKeyReleased = [&](EventKeyboard::KeyCode key, Event*) {
        if (key == EventKeyboard::KeyCode::KEY_BACK) {
            ++backs;
        }
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(keys, screen);
    driver().pressBack();
    EXPECT_EQ(backs, 1);
    // Keyboard listeners follow the same rule as touch listeners: once its node is out of the
    // scene, a listener hears no more keys, so the count stays at 1.
    screen->removeFromParentAndCleanup(false);
    driver().pressBack();
    EXPECT_EQ(backs, 1);

    std::vector<int> received;
    int payload = 7;
    // The dispatcher owns the listener it creates here; the raw pointer serves to remove it later
    // and must not be used after that.
    EventListenerCustom* custom = dispatcher()->addCustomEventListener(
        "purchase",
        [&](EventCustom* e) { received.push_back(*static_cast<int*>(e->getUserData())); });
    dispatcher()->addCustomEventListener("other", [&](EventCustom*) { received.push_back(-1); });
    // The payload travels as an untyped pointer, so sender and listener have to agree on the type,
    // here int.
    dispatcher()->dispatchCustomEvent("purchase", &payload);
    dispatcher()->removeEventListener(custom);
    dispatcher()->dispatchCustomEvent("purchase", &payload);
    // A single 7 shows three things: the payload arrived, the listener for "other" stayed silent,
    // and the second dispatch found nobody.
    EXPECT_EQ(received, (std::vector<int>{7}));
}

}  // namespace

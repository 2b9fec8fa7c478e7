// Frame cost of the engine core: a scene of 2,000 nodes each running a repeat-forever
// sequence, one frame without drawing; and one touch through 500 listeners.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/GLView.h"
#include "engine/scene/HeadlessDriver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace {

using namespace engine;

RefPtr<Scene> freshScene() {
    Director* director = Director::getInstance();
    // Clears what an earlier benchmark left in the shared director before a new view and scene go
    // in.
    director->reset();
    auto view = GLView::createWithFrameSize("bench", Size(640, 1136));
    // The design size equals the frame size, so SHOW_ALL scales by 1 and adds no borders.
    view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    RefPtr<Scene> scene = Scene::create();
    director->runWithScene(scene);
    return scene;
}

void BM_FrameWith2000ActionNodes(benchmark::State& state) {
    RefPtr<Scene> scene = freshScene();
    for (int i = 0; i < 2000; ++i) {
        RefPtr<Sprite> node = Sprite::create();
        // Integer division spreads the nodes over the screen: node 1999 lands at x = 1999 % 640 =
        // 79, y = 1999 / 2 = 999.
        node->setPosition(static_cast<float>(i % 640), static_cast<float>(i / 2));
        scene->addChild(node, i % 7);
        // A cycle lasts 0.5 + 0.25 + 0.5 + 0.25 = 1.5 seconds; the moves cancel and the scale
        // returns to 1, so nodes do not drift however many frames are run.
        node->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5, Vec2(20, 0)), ScaleTo::create(0.25, 1.1f),
                             MoveBy::create(0.5, Vec2(-20, 0)), ScaleTo::create(0.25, 1.0f))));
    }
    HeadlessDriver driver;
    driver.runFrames(10);
    for (auto _ : state) {
        driver.step();
    }
    // An item is one node in one frame, so the reported rate can be compared with runs using
    // another node count.
    state.SetItemsProcessed(state.iterations() * 2000);
    Director::getInstance()->reset();
}
BENCHMARK(BM_FrameWith2000ActionNodes)->Unit(benchmark::kMicrosecond);

void BM_TouchThrough500Listeners(benchmark::State& state) {
    RefPtr<Scene> scene = freshScene();
    int claims = 0;
    for (int i = 0; i < 500; ++i) {
        RefPtr<Node> node = Node::create();
        node->setContentSize(Size(40, 40));
        scene->addChild(node, i % 5);
        auto listener = EventListenerTouchOneByOne::create();
        // Only the backmost listener claims, so the touch passes through all of them.
        const bool claimsTouch = i == 0;
        // The node is captured as a raw pointer, which the scene's reference keeps valid; claims
        // is captured by reference and must outlive the touches.
        listener->onTouchBegan = [node = node.get(), claimsTouch, &claims](Touch* touch, Event*) {
            const bool hit = node->getBoundingBox().containsPoint(touch->getLocation());
            if (hit && claimsTouch) {
                ++claims;
            }
            return hit && claimsTouch;
        };
        listener->onTouchEnded = [](Touch*, Event*) {};
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            listener, node);
    }
    HeadlessDriver driver;
    // One untimed frame runs before the touches, so its cost is not charged to them.
    driver.step();
    for (auto _ : state) {
        driver.touchBegan(Vec2(10, 10));
        driver.touchEnded(Vec2(10, 10));
    }
    // Each began touch must be claimed exactly once: 1,000 iterations need 1,000 claims. A miss
    // means the measured path was not the full one.
    if (claims != static_cast<int>(state.iterations())) {
        state.SkipWithError("the touch did not reach the backmost listener");
    }
    Director::getInstance()->reset();
}
BENCHMARK(BM_TouchThrough500Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace

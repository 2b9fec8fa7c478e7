#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ArmatureDataManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TextInput.h"
#include "engine/ui/GreyTextures.h"
#include "render/RenderFixture.h"

namespace enginetest {

// The drawing fixture, tidied of what widgets keep for the process.
class UiFixture : public RenderFixture {
protected:
    void TearDown() override {
        engine::TextInput::getInstance()->clearFocus();
        engine::ui::GreyTextures::getInstance()->clear();
        engine::ArmatureDataManager::getInstance()->clear();
        RenderFixture::TearDown();
    }

    // The log lines that contain `text`.
    int logLinesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : logLines()) {
            if (line.find(text) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
};

// A layer behind everything that counts the touches reaching it: what the widgets in front
// of it let through.
class TouchCounter {
public:
    explicit TouchCounter(engine::Node* scene) {
        layer_ = engine::Layer::create();
        auto listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++began_;
            return true;
        };
        listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { ++ended_; };
        engine::Director::getInstance()
            ->getEventDispatcher()
            ->addEventListenerWithSceneGraphPriority(listener, layer_.get());
        scene->addChild(layer_, -100);
    }
    int began() const { return began_; }
    int ended() const { return ended_; }

private:
    engine::RefPtr<engine::Layer> layer_;
    int began_ = 0;
    int ended_ = 0;
};

}  // namespace enginetest

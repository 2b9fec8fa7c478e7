#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

// The help screen: the seven help topics as buttons on a panel; a topic opens its page.
class HelpScene : public engine::Layer {
public:
    // The seven localized topic titles in topic order, filled the first time a help screen is
    // made (a missing key gives an empty title). The page screen reads them.
    static std::vector<std::string> menu_titles;

    static engine::RefPtr<engine::Scene> createScene();
    static engine::RefPtr<HelpScene> create();
    bool init() override;

    // A topic button: the sender's tag is the topic.
    void onMenuBtn(engine::Ref* sender);
    void onWindowForeground(engine::Ref* sender);
    void onWindowBackground(engine::Ref* sender);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    HelpScene();
    ~HelpScene() override;

private:
    static void fillMenuTitles();
    void createTopicButtons(engine::Node* body);
    void observeWindowNotifications();
    void stopObservingWindow();
};

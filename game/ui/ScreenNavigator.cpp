/*
 * Maps screen numbers to factories and turns a request for a screen into a scene change. goTo has
 * createScene look up and run the factory, and passes the result to changeScene only if there is
 * one. The ScreenArgs helpers start from the defaults and set just the fields their screen needs.
 * The purchase popup is reached the same way, through a function registered beforehand.
 */
#include "game/ui/ScreenNavigator.h"

#include "engine/base/Log.h"
#include "game/ui/SceneChange.h"

ScreenArgs ScreenArgs::cage(const engine::Vec2& cagePosition, bool showCageFull) {
    ScreenArgs args;
    args.cagePosition = cagePosition;
    args.showCageFull = showCageFull;
    return args;
}

ScreenArgs ScreenArgs::camera(const engine::Vec2& cagePosition) {
    // Camera mode is the cage screen with one more flag, so it shares the cage's position
    // handling.
    ScreenArgs args = cage(cagePosition, false);
    args.cameraMode = true;
    return args;
}

ScreenArgs ScreenArgs::shop(int tab, bool capacityMessage, bool foodMessage) {
    ScreenArgs args;
    args.tab = tab;
    args.capacityMessage = capacityMessage;
    args.foodMessage = foodMessage;
    return args;
}

ScreenArgs ScreenArgs::items(int tab) {
    ScreenArgs args;
    args.tab = tab;
    return args;
}

ScreenArgs ScreenArgs::layout(int itemNo, bool openTab, bool askFood,
                              const engine::Vec2& cagePosition) {
    ScreenArgs args;
    args.itemNo = itemNo;
    args.openTab = openTab;
    args.askFood = askFood;
    args.cagePosition = cagePosition;
    return args;
}

ScreenArgs ScreenArgs::hamList(bool restoreScroll) {
    ScreenArgs args;
    args.restoreScroll = restoreScroll;
    return args;
}

ScreenArgs ScreenArgs::hamster(int hamsterId) {
    ScreenArgs args;
    args.id = hamsterId;
    return args;
}

ScreenNavigator* ScreenNavigator::getInstance() {
    static ScreenNavigator instance;
    return &instance;
}

void ScreenNavigator::registerScreen(int screen, Factory factory) {
    // Registering a number again replaces its earlier factory.
    screens_[screen] = std::move(factory);
}

bool ScreenNavigator::isRegistered(int screen) const { return screens_.count(screen) > 0; }

engine::RefPtr<engine::Scene> ScreenNavigator::createScene(int screen,
                                                           const ScreenArgs& args) const {
    // Uses find because operator[] would insert an empty factory for an unknown number, making
    // isRegistered true, and cannot be called on a const map.
    const auto found = screens_.find(screen);
    if (found == screens_.end()) {
        engine::log("ScreenNavigator: no screen %d is registered; staying on this screen", screen);
        return nullptr;
    }
    return found->second(args);
}

bool ScreenNavigator::goTo(int screen, const ScreenArgs& args) const {
    // The scene is built in full before anything on the running one is touched, so false means the
    // player's screen is unchanged by changeScene.
    engine::RefPtr<engine::Scene> scene = createScene(screen, args);
    if (!scene) {
        return false;
    }
    changeScene(std::move(scene), kSceneChangeSeconds);
    return true;
}

void ScreenNavigator::setPurchasePopup(std::function<bool()> show) {
    showPurchasePopup_ = std::move(show);
}

bool ScreenNavigator::showPurchasePopup() const {
    // An empty function would throw when called; returning false gives the caller the same answer
    // as an opener that showed nothing.
    if (!showPurchasePopup_) {
        engine::log("ScreenNavigator: no coin purchase popup is registered");
        return false;
    }
    return showPurchasePopup_();
}

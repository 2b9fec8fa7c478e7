/*
 * Decides on each occasion whether to ask for a review, using two counters and a finished flag in
 * the settings store. showReviewPopup checks the flag, then the first counter, then the later
 * counter, and shows the prompt only when none of them holds it back. The buttons lead to
 * onReview, which sets the flag, or onLater, which refills the later counter. The prompt functions
 * must be set beforehand, or a due question is only logged.
 */
#include "game/platform/ReviewManager.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/platform/BrowserLauncher.h"
#include "game/platform/TrackingController.h"
#include "game/platform/WebPages.h"
#include "game/util/Config.h"

namespace {

constexpr const char* kConfigSection = "review";
constexpr const char* kShowPointCount = "show_point_count";
constexpr const char* kLaterCount = "later_count";
constexpr const char* kReviewString = "review_string";

engine::SettingsStore* settings() { return engine::SettingsStore::getInstance(); }

int configInt(const char* name) {
    return Config::getInstance()->getInt(kConfigSection, name, nullptr);
}

engine::SettingsStore::Entry intEntry(const char* key, int value) {
    engine::SettingsStore::Entry entry;
    entry.key = key;
    entry.type = engine::SettingsStore::Type::INT;
    entry.intValue = value;
    return entry;
}

// The value travels in intValue as 1 or 0; only the type differs from an integer entry.
engine::SettingsStore::Entry boolEntry(const char* key, bool value) {
    engine::SettingsStore::Entry entry = intEntry(key, value ? 1 : 0);
    entry.type = engine::SettingsStore::Type::BOOL;
    return entry;
}

}  // namespace

ReviewManager* ReviewManager::getInstance() {
    // Kept for the life of the process and never put into a scene.
    static ReviewManager* instance = [] {
        auto* manager = new ReviewManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void ReviewManager::showReviewPopup() {
    engine::SettingsStore* store = settings();
    if (store->getBoolForKey(IS_REVIEW_FINISHED, false)) {
        return;
    }
    // With show_point_count at 3, the first three calls raise the counter from 0 to 3 and the
    // fourth goes on. The counter then stays at 3, so this stage is passed for good unless the
    // configured number rises.
    const int counter = store->getIntegerForKey(REVIEW_SHOW_POINT_COUNTER, 0);
    if (counter < configInt(kShowPointCount)) {
        store->setIntegerForKey(REVIEW_SHOW_POINT_COUNTER, counter + 1);
        return;
    }
    // With later_count at 3, onLater stores 3; the next two calls lower it to 2 and 1, and the
    // third shows the prompt. A stored 0 or 1 holds nothing back. The value is not lowered
    // further, so an unanswered prompt is due again on the next call.
    const int later = store->getIntegerForKey(REVIEW_LATER_COUNTER, 0);
    if (later >= 2) {
        store->setIntegerForKey(REVIEW_LATER_COUNTER, later - 1);
        return;
    }
    // Neither counter changes here, so the question stays due until a prompt is connected.
    if (!prompt_.show) {
        engine::log("ReviewManager: no prompt is connected; the review question is not shown");
        return;
    }
    const char* text = Config::getInstance()->getString(kConfigSection, kReviewString, nullptr);
    prompt_.show(
        text ? text : "", [this](engine::Ref* sender) { onReview(sender); },
        [this](engine::Ref* sender) { onLater(sender); });
}

void ReviewManager::onReview(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_REVIEW_YES);
    if (prompt_.remove) {
        prompt_.remove();
    }
    BrowserLauncher::launchUrl(getStoreUrl());
    // Finished even when no browser opened: the player said yes.
    settings()->setBoolForKey(IS_REVIEW_FINISHED, true);
}

void ReviewManager::onLater(engine::Ref*) {
    TrackingController::sendEventTracking(EVENT_REVIEW_LATER);
    if (prompt_.remove) {
        prompt_.remove();
    }
    // Sets the full wait again after each "later", however many came before.
    settings()->setIntegerForKey(REVIEW_LATER_COUNTER, configInt(kLaterCount));
}

// Both counters have to go along with the flag: with the first one still at its limit, the
// question could return without a new count.
void ReviewManager::resetReview() {
    const std::vector<engine::SettingsStore::Entry> entries = {
        boolEntry(IS_REVIEW_FINISHED, false),
        intEntry(REVIEW_SHOW_POINT_COUNTER, 0),
        intEntry(REVIEW_LATER_COUNTER, 0),
    };
    if (!settings()->writeEntries(entries)) {
        engine::log(
            "ReviewManager: the review settings could not be reset; they stay as they were");
    }
}

std::string ReviewManager::getStoreUrl() { return WebPages::appStorePage(); }

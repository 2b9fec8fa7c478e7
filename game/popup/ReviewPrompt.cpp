/*
 * Gives ReviewManager one function that shows the review popup and one that removes it. Both look
 * PopupManager up when they run, so they still work after the manager has been destroyed and made
 * anew.
 */
#include "game/popup/ReviewPrompt.h"

#include "game/platform/ReviewManager.h"
#include "game/popup/PopupManager.h"
#include "game/user/HamNameMessage.h"

void ReviewPrompt::install() {
    ReviewManager::Prompt prompt;
    prompt.show = [](const std::string& message, ReviewManager::Answer review,
                     ReviewManager::Answer later) {
        PopupManager::getInstance()->showPopup(POPUP_COMMON_REVIEW, std::move(review),
                                               std::move(later), replaceReviewMessage(message));
    };
    prompt.remove = [] { PopupManager::getInstance()->removePopup(POPUP_COMMON_REVIEW); };
    ReviewManager::getInstance()->setPrompt(std::move(prompt));
}

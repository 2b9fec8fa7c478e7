#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

// Asks, now and then, whether the player would review the app in the store. Every finished
// photo-saving flow is one occasion: the first prompt comes once the remote configuration's
// "show_point_count" occasions have passed; "later" waits "later_count" occasions more;
// reviewing ends the prompt for good. The state is the three settings below, nothing else.
//
// The prompt itself is popup 32 of the popup registry, which lives above this layer: the
// application hands its show and remove operations over once at start (setPrompt).
class ReviewManager : public engine::Node {
public:
    using Answer = std::function<void(engine::Ref* sender)>;
    // Shows the prompt with the configured `message` (its placeholders not yet filled in;
    // empty: the popup's own text), `review` on the review-now button and `later` on the
    // later button; and takes it away.
    struct Prompt {
        std::function<void(const std::string& message, Answer review, Answer later)> show;
        std::function<void()> remove;
    };

    // Settings keys.
    static constexpr const char* IS_REVIEW_FINISHED = "is_review_finished";
    static constexpr const char* REVIEW_SHOW_POINT_COUNTER = "review_show_point_counter";
    static constexpr const char* REVIEW_LATER_COUNTER = "review_later_counter";

    static ReviewManager* getInstance();

    void setPrompt(Prompt prompt) { prompt_ = std::move(prompt); }

    // One occasion: counts it, or shows the prompt when it is due.
    void showReviewPopup();
    // The prompt's buttons.
    void onReview(engine::Ref* sender);
    void onLater(engine::Ref* sender);
    // Starts the prompt over: not finished, both counters 0, in one write.
    void resetReview();

    // The store page the review opens.
    static std::string getStoreUrl();

private:
    ReviewManager() = default;

    Prompt prompt_;
};

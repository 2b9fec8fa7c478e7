#pragma once

#include <memory>
#include <vector>

class FureaiAnimation;

// The petting reactions: one instance of each of the eight, in their index order, shared by
// every petting view for the life of the program. A hamster's petting row names the indices
// it may use at its friendliness; an index listed twice is twice as likely.
class FureaiAnimationManager {
public:
    static constexpr int kAnimationCount = 8;

    // Made on first use.
    static FureaiAnimationManager* getInstance();

    // The animations the hamster's petting row at this friendliness names, in the row's order;
    // indices outside 0-7 are left out (with a log line), and a missing row gives none.
    std::vector<FureaiAnimation*> getAnimationList(int hamsterId, int friendliness) const;
    // One entry of that list drawn with lrand48; null when the list is empty.
    FureaiAnimation* getRandomAnimation(int hamsterId, int friendliness) const;

    // The animation of an index, or null.
    FureaiAnimation* getAnimation(int index) const;

    ~FureaiAnimationManager();
    FureaiAnimationManager(const FureaiAnimationManager&) = delete;
    FureaiAnimationManager& operator=(const FureaiAnimationManager&) = delete;

private:
    FureaiAnimationManager();

    std::vector<std::unique_ptr<FureaiAnimation>> animations_;
};

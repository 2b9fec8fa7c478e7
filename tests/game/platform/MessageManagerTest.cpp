#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/platform/MessageManager.h"

namespace {

// Calls `during` (once) from inside its first review result, then writes down its name.
class Observer : public NativeObserver {
public:
    Observer(std::string name, std::vector<std::string>& seen)
        : name_(std::move(name)), seen_(seen) {}
    void onReviewComplete(int requestCode) override {
        seen_.push_back(name_ + " " + std::to_string(requestCode));
        if (during) {
            auto once = std::move(during);
            during = nullptr;
            once();
        }
    }
    std::function<void()> during;

private:
    std::string name_;
    std::vector<std::string>& seen_;
};

class MessageManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (Observer* observer : {&a_, &b_, &c_}) {
            manager()->removeObserver(observer);
        }
    }
    static MessageManager* manager() { return MessageManager::getInstance(); }
    // The registry as far as this test's observers go (the process may have others).
    std::vector<NativeObserver*> ours() const {
        std::vector<NativeObserver*> observers;
        for (NativeObserver* observer : manager()->getObservers()) {
            if (observer == &a_ || observer == &b_ || observer == &c_) {
                observers.push_back(observer);
            }
        }
        return observers;
    }

    std::vector<std::string> seen_;
    Observer a_{"a", seen_};
    Observer b_{"b", seen_};
    Observer c_{"c", seen_};
};

TEST_F(MessageManagerTest, JoinAppendsWithoutDuplicateCheckAndLeaveRemovesEveryEntry) {
    manager()->addObserver(&a_);
    manager()->addObserver(&b_);
    manager()->addObserver(&a_);
    manager()->notifyReviewComplete(1);
    EXPECT_EQ(seen_, (std::vector<std::string>{"a 1", "b 1", "a 1"}));
    manager()->removeObserver(&a_);
    seen_.clear();
    manager()->notifyReviewComplete(2);
    EXPECT_EQ(seen_, std::vector<std::string>{"b 2"});
}

TEST_F(MessageManagerTest, LeavingOrJoiningDuringAFanOutIsSafe) {
    manager()->addObserver(&a_);
    manager()->addObserver(&b_);
    manager()->addObserver(&c_);
    // a makes b leave: b is not called any more, not even later in this fan-out.
    a_.during = [this] { manager()->removeObserver(&b_); };
    // c leaves itself and a joins again at the end: the walk reaches the new entry.
    c_.during = [this] {
        manager()->removeObserver(&c_);
        manager()->addObserver(&a_);
    };
    manager()->notifyReviewComplete(3);
    EXPECT_EQ(seen_, (std::vector<std::string>{"a 3", "c 3", "a 3"}));
    const std::vector<NativeObserver*> expected{&a_, &a_};
    EXPECT_EQ(ours(), expected);
}

}  // namespace

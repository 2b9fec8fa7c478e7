/*
 * Checks that the end present of the tutorial is paid on the first call only and that an
 * interrupted run never leaves a part of it. The second test takes a snapshot before and after a
 * complete run, then puts the old store files back and repeats the action, stopping it one commit
 * later each time.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "game/rules/TutorialPresent.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/TutorialState.h"
#include "support/CommitKill.h"
#include "support/GameFixture.h"

namespace {

// The end present of the tutorial: 1000 free and 10 gold seeds with the finished state, once,
// in one write.
class TutorialPresentTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Balances other than zero show that the present is added to what the user has and does
        // not replace it.
        user()->setFreeCoinNum(5, true);
        user()->setChargeCoinNum(1, true);
        TutorialState::setState(TUTORIAL_STATE_SHOP_BUTTON);
    }
};

TEST_F(TutorialPresentTest, ItIsPaidOnceTogetherWithTheFinishedState) {
    EXPECT_TRUE(TutorialPresent::give());
    EXPECT_FALSE(TutorialPresent::give());
    rebuildUserData();
    EXPECT_EQ(user()->getFreeCoinNum(), 5 + TutorialPresent::kFreeSeeds);
    EXPECT_EQ(user()->getChargeCoinNum(), 1 + TutorialPresent::kGoldSeeds);
    EXPECT_TRUE(TutorialState::isFinished());
}

TEST_F(TutorialPresentTest, AKillAfterItsWriteLeavesTheWholePresentOrNothing) {
    const std::string storePath = writableDir() + "/" + engine::SettingsStore::kFileName;
    const std::string copyPath = writableDir() + "/before.sqlite";
    const std::map<std::string, std::string> before = CommitKill::snapshot();
    CommitKill::saveFiles(storePath, copyPath);
    const auto give = [] { TutorialPresent::give(); };

    // The limit is far above what the action commits, so this run finishes and supplies the
    // complete result.
    ASSERT_EQ(CommitKill::runKilledAfterCommit(1 << 30, give), CommitKill::Outcome::FINISHED);
    const std::map<std::string, std::string> after = CommitKill::snapshot();
    // Without a difference between the snapshots, the comparison in the loop would prove nothing.
    ASSERT_NE(after, before);
    // The loop ends at the first commit number the action doesn't reach: with a single commit,
    // round 1 is killed and round 2 finishes.
    for (int commit = 1;; ++commit) {
        CommitKill::restoreFiles(copyPath, storePath);
        const CommitKill::Outcome outcome = CommitKill::runKilledAfterCommit(commit, give);
        ASSERT_NE(outcome, CommitKill::Outcome::FAILED) << "commit " << commit;
        if (outcome == CommitKill::Outcome::FINISHED) {
            break;
        }
        const std::map<std::string, std::string> state = CommitKill::snapshot();
        EXPECT_TRUE(state == before || state == after)
            << "killed after commit " << commit << ": the store holds part of the present";
    }
}

}  // namespace

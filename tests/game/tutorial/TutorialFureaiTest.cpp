#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "game/popup/FureaiPopup.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "game/user/UserData.h"
#include "game/util/TutorialState.h"
#include "support/FureaiFixture.h"

namespace {

using namespace TutorialConstants;

// The petting script on the first petting after the main script: started by the petting view,
// moved on by its first stroke, ended with the view's friendliness point.
class TutorialFureaiTest : public FureaiFixture {
protected:
    TutorialManager* tutorial() const { return TutorialManager::getInstance(); }
    int shownPopup() const {
        TutorialPopup* popup = tutorial()->getNowPopup();
        return popup ? popup->getPopupNo() : -1;
    }
    void next() {
        tutorial()->runNextFureaiTutorial();
        driver().step();
    }
};

TEST_F(TutorialFureaiTest, TheFirstPettingRunsTheScriptToItsEndAndItsPoint) {
    importPettingSave(20, 0, ",\n  \"is_finish_fureai_tutorial\": false");
    ASSERT_NE(openCage(), nullptr);
    // The cage's markers over the hamsters lead to the petting view.
    EXPECT_NE(cage()->getChildByTag(kFureaiCoverTag), nullptr);
    FureaiPopup* popup = openPetting(5);
    ASSERT_NE(popup, nullptr);
    driver().step();
    EXPECT_EQ(tutorial()->getFureaiStep(), 1);
    EXPECT_EQ(shownPopup(), 35);
    EXPECT_FALSE(popup->isEnableCloseBtn());
    // The overlays lie above the petting view.
    ASSERT_NE(tutorial()->getNowPopup(), nullptr);
    EXPECT_GT(tutorial()->getNowPopup()->getLocalZOrder(), popup->getLocalZOrder());

    next();
    EXPECT_EQ(tutorial()->getFureaiStep(), 2);
    EXPECT_NE(runningScene()->getChildByTag(kStrokeHandTag), nullptr);
    stroke();
    driver().step();
    EXPECT_EQ(tutorial()->getFureaiStep(), 3);
    EXPECT_EQ(runningScene()->getChildByTag(kStrokeHandTag), nullptr);
    EXPECT_EQ(friendliness(5), 0);
    while (tutorial()->getFureaiStep() < 9) {
        next();
    }
    EXPECT_FALSE(TutorialState::isFureaiFinished());
    next();
    EXPECT_TRUE(TutorialState::isFureaiFinished());
    EXPECT_EQ(friendliness(5), 1);
    EXPECT_FALSE(user()->canHamNadenade(5));
    EXPECT_EQ(tutorial()->getNowPopup(), nullptr);
}

}  // namespace

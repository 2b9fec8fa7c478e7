#pragma once

#include <functional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/ui/EditBoxDelegate.h"
#include "game/platform/NativeObserver.h"
#include "game/popup/ModalLayer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
}  // namespace engine
class FureaiAnimation;
struct FreaiData;

// The petting view of one owned hamster (popup 23). Stroking the hamster with a finger counts
// touch units: every 50 complete a stroke worth one friendliness point, at most five per
// opening, and the first stroke while the hamster may be petted starts its two-hour wait.
// While it waits, a cover swallows the strokes and offers to end the wait for seeds. The name
// plate renames the hamster as the player types; the share bar posts to four networks.
class FureaiPopup : public ModalLayer, public NativeObserver, public engine::ui::EditBoxDelegate {
public:
    // Null when the window or the hamster's petting row cannot be built.
    static engine::RefPtr<FureaiPopup> create(int popupNo, int bodyHeight, int hamsterId);

    // The petting tour's next step. The tour sits above the popups, so it is handed in at
    // start-up; without one the step is logged and skipped.
    using TutorialStep = std::function<void()>;
    static void setTutorialStep(TutorialStep step);

    // The hamster being petted (one petting view at a time).
    static int _ham_id;
    // Look again whether the hamster can be petted, on the next frame.
    static bool req_update_nadenade;

    void exec() override;
    void remove() override;

    // --- Buttons --------------------------------------------------------------------------
    void onCancelBtn(engine::Ref* sender);
    void onBtnRefresh(engine::Ref* sender);
    void onShortCoin(engine::Ref* sender);
    void onBtnFacebook(engine::Ref* sender);
    void onBtnInstagram(engine::Ref* sender);
    void onBtnLine(engine::Ref* sender);
    void onBtnTwitter(engine::Ref* sender);
    // The petting tour's stroke is done: the point it earned and the start of the wait.
    void onFinishTutorial();

    // --- Platform and edit box ------------------------------------------------------------
    void onSNSComplete(_snsType type, int requestCode) override;
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;

    // --- What the view shows (read by the tour and by tests) ------------------------------
    bool canPet() const { return canPet_; }
    int getStrokeCount() const { return strokeCount_; }
    bool isAfterPetting() const { return afterPetting_; }
    bool isTutorialFinished() const { return tutorialFinished_; }
    FureaiAnimation* getCurrentAnimation() const { return currentAnimation_; }
    engine::Sprite* getHamsterSprite() const;
    int getPopupNo() const { return popupNo_; }

    void update(float delta) override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;

protected:
    FureaiPopup() = default;
    ~FureaiPopup() override;

private:
    bool initWithHamster(int popupNo, int bodyHeight, int hamsterId);
    const FreaiData* getFreaiRow() const;
    int getFriendliness() const;

    // --- Building, in order -----------------------------------------------------------------
    void createNamePlate();
    bool createFureaiView();
    bool createHamster(engine::Node* background, const FreaiData& row);
    void createWaitingCover(engine::Node* background);
    void createFukidashi(bool initial, bool after);
    void createShareBar();
    void createWaitingPanel();
    void showUpdate();

    // --- Stroking ---------------------------------------------------------------------------
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void createHamsterAction();
    void resetHamsterAction();
    void updateFureaiTouchCounter(int units);
    void completeStroke();

    // --- Meter, hearts, count-down ----------------------------------------------------------
    void updateProgress(int friendliness);
    void createHeart();
    void restTimeCountDown(float delta);
    void setCountDownText(int seconds);
    void setVisibleByTag(engine::Node* parent, int tag, bool visible);
    std::string seedPriceText() const;

    int popupNo_ = 0;
    int lastFriendliness_ = -1;
    bool touching_ = false;
    int strokeProgress_ = 0;
    int balloonProgress_ = 0;
    int strokeCount_ = 0;
    int soundProgress_ = 0;
    bool afterPetting_ = false;
    bool canPet_ = false;
    bool tutorialFinished_ = false;
    engine::Label* nameLabel_ = nullptr;
    engine::Sprite* twitterBadge_ = nullptr;
    FureaiAnimation* currentAnimation_ = nullptr;  // owned by FureaiAnimationManager
    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
};

/*
 * Runs the petting view of one hamster: strokes on its picture are counted in units, completed
 * strokes earn friendliness, and a resting hamster shows a count-down and a way to pay for an
 * earlier end of the rest. Touch handlers only move counters and start animations, while the
 * per-frame update compares friendliness with the value last drawn, changes balloons and switches
 * between the petting and the resting look. That switch is requested through a static flag, and
 * the hamster id is static too, so the view is made for one open instance at a time. The window is
 * built in a fixed order, since later parts are placed by earlier ones and found by tag. During
 * the petting tour the first stroke is handed to a step function set from outside.
 */
#include "game/popup/FureaiPopup.h"

#include <cstdlib>
#include <vector>

#include "engine/action/Animate.h"
#include "engine/action/Animation.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Touch.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "game/data/DataTable.h"
#include "game/platform/AdManager.h"
#include "game/platform/MessageManager.h"
#include "game/platform/TrackingController.h"
#include "game/popup/FureaiConstants.h"
#include "game/popup/FureaiMeter.h"
#include "game/popup/FureaiShare.h"
#include "game/popup/PopupManager.h"
#include "game/rules/FureaiRefresh.h"
#include "game/ui/CustomMenu.h"
#include "game/ui/FureaiAnimation.h"
#include "game/ui/FureaiAnimationManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/AudioManager.h"
#include "game/util/FilePath.h"
#include "game/util/GameLabel.h"
#include "game/util/Localization.h"
#include "game/util/MessageFormat.h"
#include "game/util/NodeGeometry.h"
#include "game/util/StringUtil.h"
#include "game/util/TutorialState.h"

namespace {

using namespace FureaiConstants;

// The timer is started and stopped under this key, so onEnter, restTimeCountDown and onBtnRefresh
// must all use the same one.
constexpr const char* kCountDownKey = "FureaiPopup::restTimeCountDown";

// Positions on the background picture.
const engine::Vec2 kHamsterAt(228.0f, 184.0f);
const engine::Vec2 kWaitingCoverAt(228.0f, 235.0f);
const engine::Vec2 kSeedPriceAt(228.0f, 312.0f);
const engine::Vec2 kSeedButtonAt(228.0f, 228.0f);
// Positions on the window body, measured from its bottom piece.
constexpr float kBackgroundY = 348.0f;
constexpr float kBalloonY = 525.0f;
constexpr float kShareBarGap = 26.0f;
constexpr float kShareButtonGap = 46.0f;
constexpr float kShareCentreGap = 23.0f;
constexpr float kTwitterBadgeX = 468.0f;
constexpr float kTwitterBadgeLift = 6.0f;
// In the waiting panel.
constexpr float kWaitingPanelHeight = 100.0f;
const engine::Vec2 kWaitingHamsterAt(126.0f, 46.0f);
const engine::Vec2 kWaitingBalloonAt(356.0f, 60.0f);
const engine::Vec2 kCountDownAt(356.0f, 64.0f);  // the balloon's body, above its tail
constexpr float kWaitingFrameSeconds = 0.4f;
// Forward and back again without repeating the end pictures, so the loop runs smoothly from the
// last 2 to the first 1. One round takes 6 times 0.4, which is 2.4 seconds.
const int kWaitingFrames[] = {1, 2, 3, 4, 3, 2};

constexpr float kNameFontSize = 30.0f;
constexpr float kBalloonFontSize = 30.0f;
constexpr float kBalloonTextLift = 25.0f;
constexpr float kSeedPriceFontSize = 32.0f;
constexpr float kSeedPriceMargin = 24.0f;
constexpr float kCountDownFontSize = 40.0f;
const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kSeedPriceColor(255, 219, 65, 255);
const engine::Color4B kCountDownColor(255, 37, 67, 255);
// Also the index that stands for the after-petting balloon in createFukidashi, one past the random
// ones; a row's random images and texts must have at least this many entries.
constexpr int kRandomBalloons = 3;

engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }

// Created at its first use, so it can be set before a popup exists and does not depend on the
// order in which static objects are built. One step function serves all instances.
FureaiPopup::TutorialStep& tutorialStep() {
    static FureaiPopup::TutorialStep step;
    return step;
}

void runNextFureaiTutorial() {
    if (tutorialStep()) {
        tutorialStep()();
    } else {
        engine::log("FureaiPopup: no petting tour is set; its next step is skipped");
    }
}

// Returns null when the picture cannot be loaded, which callers must check. The pointer is not an
// owning one: the parent keeps the sprite alive.
engine::Sprite* addSprite(engine::Node* parent, const std::string& file, const engine::Vec2& at,
                          int z, int tag) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(getFilePath(file));
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    return sprite.get();
}

// Follows the same ownership as addSprite. The label is left at its default position, so the
// caller places it once its size is known.
engine::Label* addLabel(engine::Node* parent, const std::string& text, float fontSize,
                        const engine::Color4B& color, int z, int tag) {
    engine::RefPtr<engine::Label> label = createLocalizedLabel(text, fontSize);
    if (!label) {
        return nullptr;
    }
    label->setTextColor(color);
    parent->addChild(label, z, tag);
    return label.get();
}

// 3725 seconds become 01:02:05. Hours are not wrapped into days, so 100 hours show as 100:00:00.
std::string countDownText(int seconds) {
    return formatString("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Image numbers in the rows start at 0 and the files at 1, so image 0 is fureai_fukidashi_1.png.
std::string balloonPicture(int imageNo) { return formatString(kBalloonFormat, imageNo + 1); }

}  // namespace

void FureaiPopup::setTutorialStep(TutorialStep step) { tutorialStep() = std::move(step); }

// Shared by all instances: creating a popup for another hamster also changes the hamster an older
// one would pet, rename and refresh.
int FureaiPopup::_ham_id = 0;
// A request, not a state: whoever sets it gets one showUpdate at the next frame of the view, and
// update clears it.
bool FureaiPopup::req_update_nadenade = false;

engine::RefPtr<FureaiPopup> FureaiPopup::create(int popupNo, int bodyHeight, int hamsterId) {
    engine::RefPtr<FureaiPopup> popup(new FureaiPopup());
    return popup->initWithHamster(popupNo, bodyHeight, hamsterId) ? popup : nullptr;
}

// The listener's callbacks hold a bare pointer to this object, so it has to leave the dispatcher
// before the object is gone. The director may no longer exist at that point, and then there is
// nothing to leave.
FureaiPopup::~FureaiPopup() {
    if (touchListener_) {
        if (engine::Director* director = engine::Director::existingInstance()) {
            director->getEventDispatcher()->removeEventListener(touchListener_.get());
        }
    }
}

bool FureaiPopup::initWithHamster(int popupNo, int bodyHeight, int hamsterId) {
    if (!initWithParameters(
            bodyHeight, [this](engine::Ref* sender) { onCancelBtn(sender); }, true, true)) {
        return false;
    }
    popupNo_ = popupNo;
    _ham_id = hamsterId;
    // Stands for nothing drawn yet. The first update sees a difference and draws the meter, but
    // throws no hearts for it.
    lastFriendliness_ = -1;
    touching_ = false;
    strokeProgress_ = 0;
    strokeCount_ = 0;
    balloonProgress_ = kBalloonStart;
    soundProgress_ = 0;
    afterPetting_ = false;
    req_update_nadenade = false;
    canPet_ = UserData::getInstance()->canHamNadenade(hamsterId);
    tutorialFinished_ = TutorialState::isFureaiFinished();
    currentAnimation_ = nullptr;

    const FreaiData* row = getFreaiRow();
    // Checked before anything is built, because createHamster takes the first frame of the row
    // without asking whether there is one.
    if (!row || row->frames.empty()) {
        engine::log("FureaiPopup: hamster %d has no petting row with frames; no petting view",
                    hamsterId);
        return false;
    }
    // The order matters: the share bar is placed by the background that createFureaiView adds, and
    // showUpdate can hide or show only what has already been built.
    createNamePlate();
    if (!createFureaiView()) {
        return false;
    }
    createFukidashi(true, false);
    createShareBar();
    createWaitingPanel();
    showUpdate();

    // The window cannot be closed until the tour's first stroke, which enables the button again in
    // completeStroke. A resting hamster takes no strokes, so the tour must not start with one: the
    // player would be held in the window.
    if (!tutorialFinished_ && canPet_) {
        setEnableCloseBtn(false);
        runNextFureaiTutorial();
    }
    return true;
}

// The row depends on the current friendliness, so it can change while the popup is open. Balloons
// follow the change when they are next made; the idle frames keep those chosen at the start.
const FreaiData* FureaiPopup::getFreaiRow() const {
    return DataTable::getInstance()->getFreaiData(_ham_id, getFriendliness());
}

// A hamster the player does not own counts as friendliness 0.
int FureaiPopup::getFriendliness() const {
    const PossessingHamsterData* hamster =
        UserData::getInstance()->getPossessingHamsterData(_ham_id);
    return hamster ? hamster->friendliness : 0;
}

// Looked up by tag on every call instead of being kept, so it gives null whenever the body, the
// background or the picture is not there.
engine::Sprite* FureaiPopup::getHamsterSprite() const {
    engine::Node* body = getFrameBody();
    engine::Node* background = body ? body->getChildByTag(kBackgroundTag) : nullptr;
    return background ? background->getChildByTag<engine::Sprite*>(kHamsterTag) : nullptr;
}

// --- Building ------------------------------------------------------------------------------

void FureaiPopup::createNamePlate() {
    engine::Node* body = getFrameBody();
    const engine::Size size = body->getContentSize();
    // The plate's centre lies on the upper edge of the window's top piece, so half of the plate
    // stands out above the window.
    engine::Sprite* plate = addSprite(
        body, kNameBase, engine::Vec2(size.width / 2.0f, size.height + getTopSize().height),
        kBodyContentZ, kNamePlateTag);
    if (!plate) {
        return;
    }
    const engine::Size plateSize = plate->getContentSize();
    const PossessingHamsterData* hamster =
        UserData::getInstance()->getPossessingHamsterData(_ham_id);
    const std::string name = hamster ? hamster->name : std::string();
    nameLabel_ = addLabel(plate, name, kNameFontSize, kBlack, 1, kNameLabelTag);
    if (nameLabel_) {
        nameLabel_->setPosition(plateSize.width / 2.0f, plateSize.height / 2.0f);
    }

    // The box itself is invisible: the label shows the stored name through it.
    engine::RefPtr<engine::ui::EditBox> editBox =
        engine::ui::EditBox::create(plateSize, getFilePath(kNameForm));
    if (!editBox) {
        return;
    }
    editBox->setFont(getLocalizedFont(), kNameFontSize);
    editBox->setFontColor(kBlack);
    // With cascading on, the zero opacity also reaches the box's child nodes; without it they
    // could show over the label.
    editBox->setCascadeOpacityEnabled(true);
    editBox->setOpacity(0);
    editBox->setMaxLength(kNameMaxLength);
    editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    editBox->setInputMode(engine::ui::EditBox::InputMode::ANY);
    if (nameLabel_) {
        // The anchor is copied along with the position, as the same position with another anchor
        // would shift the touch area away from the name.
        editBox->setAnchorPoint(nameLabel_->getAnchorPoint());
        editBox->setPosition(nameLabel_->getPosition());
    }
    // Filled in before the delegate is set, so this first text cannot come back as a rename
    // through editBoxTextChanged.
    editBox->setText(name);
    editBox->setDelegate(this);
    plate->addChild(editBox, 1, kNameEditBoxTag);
}

// The background and the hamster are required and their absence ends the creation; the cover, the
// price and the button may be missing.
bool FureaiPopup::createFureaiView() {
    engine::Node* body = getFrameBody();
    const engine::Size size = body->getContentSize();
    engine::Sprite* background = addSprite(
        body, kBackground, engine::Vec2(size.width / 2.0f, kBackgroundY - getBottomSize().height),
        kBodyContentZ, kBackgroundTag);
    if (!background) {
        engine::log("FureaiPopup: %s is missing; no petting view", kBackground);
        return false;
    }
    createWaitingCover(background);
    const FreaiData* row = getFreaiRow();
    if (!row || !createHamster(background, *row)) {
        return false;
    }
    // Builds the meter empty; the first update puts in the real value.
    updateProgress(0);
    return true;
}

// Adds the cover, the price line and the seed button as one stack in rising z-order, 1000 to 1002,
// so the button lies above the cover and can still be pressed. They are separate children of the
// background, so showUpdate has to switch each by its own tag.
void FureaiPopup::createWaitingCover(engine::Node* background) {
    // Pressing it does nothing: it is there to swallow the strokes while the hamster rests.
    float coverWidth = 0.0f;
    if (engine::RefPtr<engine::ui::Button> cover =
            engine::ui::Button::create(getFilePath(kWaitingCover))) {
        cover->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        cover->setPosition(kWaitingCoverAt);
        cover->setSwallowTouches(true);
        coverWidth = cover->getContentSize().width;
        background->addChild(cover, kWaitingCoverZ, kWaitingCoverTag);
    }
    if (engine::Label* price = addLabel(background, seedPriceText(), kSeedPriceFontSize,
                                        kSeedPriceColor, kSeedPriceZ, kSeedPriceTag)) {
        // The price line stays inside the cover, however long its language makes it.
        price->fitWidth(coverWidth - 2.0f * kSeedPriceMargin);
        price->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
        price->setPosition(kSeedPriceAt);
    }
    if (engine::RefPtr<CustomMenu> button = CustomMenu::create(
            getFilePath(kSeedButton), [this](engine::Ref* sender) { onBtnRefresh(sender); })) {
        button->setPosition(kSeedButtonAt.x, kSeedButtonAt.y);
        button->setIndexTag(popupNo_);
        background->addChild(button->getMenu(), kSeedButtonZ, kSeedButtonTag);
    }
}

// The row must have at least one frame. Frames that cannot be loaded are left out of the idle
// animation, but the first one is also the standing picture, and without it there is no view.
bool FureaiPopup::createHamster(engine::Node* background, const FreaiData& row) {
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    std::vector<engine::RefPtr<engine::SpriteFrame>> frames;
    for (const std::string& file : row.frames) {
        if (engine::RefPtr<engine::SpriteFrame> frame = textures->spriteFrameForImage(
                getFilePath(formatString(kHamsterFrameFormat, file.c_str())))) {
            frames.push_back(frame);
        }
    }
    engine::Sprite* hamster =
        addSprite(background, formatString(kHamsterFrameFormat, row.frames.front().c_str()),
                  kHamsterAt, kHamsterZ, kHamsterTag);
    if (!hamster) {
        engine::log("FureaiPopup: the petting picture %s is missing; no petting view",
                    row.frames.front().c_str());
        return false;
    }
    if (!frames.empty()) {
        engine::RefPtr<engine::Animation> animation =
            engine::Animation::createWithSpriteFrames(frames, row.frameDelay);
        animation->setRestoreOriginalFrame(true);
        hamster->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }

    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // Touches on the hamster go on to listeners behind it as well.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        return onTouchBegan(touch);
    };
    touchListener_->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        onTouchMoved(touch);
    };
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onTouchEnded(touch);
    };
    // A cancelled touch ends the stroke as a lifted finger does; otherwise the view would
    // wait for an end that never comes and take no further touch.
    touchListener_->onTouchCancelled = [this](engine::Touch* touch, engine::Event*) {
        onTouchEnded(touch);
    };
    // The listener takes its rank from the hamster's place in the scene. The waiting cover is
    // drawn above the hamster, so it is asked first and can swallow the touch while the hamster
    // rests.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        touchListener_, hamster);
    return true;
}

// The two flags choose the words: true and false give the greeting, true and true the
// after-petting text, false and false one of the three random ones, false and true one of those
// three or the after-petting text.
void FureaiPopup::createFukidashi(bool initial, bool after) {
    const FreaiData* row = getFreaiRow();
    engine::Node* body = getFrameBody();
    if (!row || !body) {
        return;
    }
    int image = row->greetingImage;
    std::string text = row->greetingText;
    if (!initial || after) {
        // The old balloon goes first, since two children with the same tag would leave showUpdate
        // switching just one of them. The greeting skips this because it is the first balloon.
        body->removeChildByTag(kBalloonTag, true);
        if (initial) {
            image = row->afterImage;
            text = row->afterText;
        } else {
            // The remainder is 0 to 2 without the after-petting choice and 0 to 3 with it, where 3
            // means the after-petting balloon and is never used as an index into the random lists.
            const int index =
                static_cast<int>(lrand48() % (after ? kRandomBalloons + 1 : kRandomBalloons));
            const bool afterBalloon = index == kRandomBalloons;
            image = afterBalloon ? row->afterImage : row->randomImages[index];
            text = afterBalloon ? row->afterText : row->randomTexts[index];
        }
    }
    const engine::Size size = body->getContentSize();
    engine::Sprite* balloon =
        addSprite(body, balloonPicture(image),
                  engine::Vec2(size.width / 2.0f, kBalloonY - getBottomSize().height), kBalloonZ,
                  kBalloonTag);
    if (!balloon) {
        return;
    }
    // A balloon made while the hamster rests must start hidden, as showUpdate does not run for
    // every new balloon.
    balloon->setVisible(canPet_);
    const engine::Size balloonSize = balloon->getContentSize();
    if (engine::Label* label =
            addLabel(balloon, text, kBalloonFontSize, kBlack, 1, kBalloonTextTag)) {
        label->setPosition(balloonSize.width / 2.0f, balloonSize.height / 2.0f + kBalloonTextLift);
    }
}

// Needs the background in place, because the bar hangs below its lower edge; without one there is
// neither a bar nor a badge.
void FureaiPopup::createShareBar() {
    engine::Node* body = getFrameBody();
    engine::Node* background = body->getChildByTag(kBackgroundTag);
    if (!background) {
        return;
    }
    const float backgroundBottom =
        background->getPositionY() - background->getContentSize().height / 2.0f;
    const float barY = backgroundBottom - kShareBarGap;
    engine::RefPtr<engine::Node> bar = engine::Node::create();
    bar->setPosition(body->getContentSize().width / 2.0f, barY);
    body->addChild(bar, kBodyContentZ, kShareBarTag);

    struct Share {
        const char* icon;
        int tag;
        void (FureaiPopup::*handler)(engine::Ref*);
    };
    // The order of this table is also the order of sizes, buttons and xs below, so a change here
    // has to be made in the positions too.
    const Share shares[] = {{kFacebookIcon, kFacebookTag, &FureaiPopup::onBtnFacebook},
                            {kInstagramIcon, kInstagramTag, &FureaiPopup::onBtnInstagram},
                            {kLineIcon, kLineTag, &FureaiPopup::onBtnLine},
                            {kTwitterIcon, kTwitterTag, &FureaiPopup::onBtnTwitter}};
    engine::Size sizes[4];
    engine::RefPtr<CustomMenu> buttons[4];
    // Sizes are gathered in a first pass because a button's place depends on its neighbour's
    // width. A button that could not be made counts as zero wide, and the others are still laid
    // out.
    for (int i = 0; i < 4; ++i) {
        auto handler = shares[i].handler;
        buttons[i] =
            CustomMenu::create(getFilePath(shares[i].icon),
                               [this, handler](engine::Ref* sender) { (this->*handler)(sender); });
        if (buttons[i]) {
            sizes[i] = buttons[i]->getRect().size;
        }
    }
    // Facebook and Instagram left of the centre, LINE and Twitter right of it, 46 apart.
    const float facebookX = -kShareCentreGap - sizes[0].width / 2.0f;
    const float instagramX =
        facebookX - sizes[0].width / 2.0f - kShareButtonGap - sizes[1].width / 2.0f;
    const float lineX = kShareCentreGap + sizes[2].width / 2.0f;
    const float twitterX = lineX + sizes[2].width / 2.0f + kShareButtonGap + sizes[3].width / 2.0f;
    const float xs[] = {facebookX, instagramX, lineX, twitterX};
    for (int i = 0; i < 4; ++i) {
        if (buttons[i]) {
            buttons[i]->setPosition(xs[i], sizes[i].height / 2.0f);
            buttons[i]->setIndexTag(popupNo_);
            bar->addChild(buttons[i]->getMenu(), 1, shares[i].tag);
        }
    }
    // The buttons stand on the bar's origin, so it is lowered by one icon height to bring their
    // tops to barY: an icon 80 high has its centre 40 below that line.
    bar->setPositionY(barY - sizes[3].height);

    // The badge is a child of the body and not of the bar, so hiding the bar does not hide it;
    // showUpdate switches it separately.
    twitterBadge_ =
        addSprite(body, kTwitterBadge, engine::Vec2::ZERO, kBodyContentZ, kTwitterBadgeTag);
    if (twitterBadge_) {
        twitterBadge_->setPosition(
            kTwitterBadgeX,
            barY - twitterBadge_->getContentSize().height / 2.0f + kTwitterBadgeLift);
    }
}

// Built whether or not the hamster rests, so that showUpdate can bring it in at a later time
// without creating anything.
void FureaiPopup::createWaitingPanel() {
    engine::Node* body = getFrameBody();
    engine::RefPtr<engine::Node> panel = engine::Node::create();
    panel->setContentSize(engine::Size(body->getContentSize().width, kWaitingPanelHeight));
    panel->setPosition(engine::Vec2::ZERO);
    body->addChild(panel, kBodyContentZ, kWaitingPanelTag);

    if (engine::Sprite* hamster = addSprite(panel.get(), formatString(kWaitingHamsterFormat, 1),
                                            kWaitingHamsterAt, 0, -1)) {
        hamster->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        engine::RefPtr<engine::Animation> animation = engine::Animation::create();
        for (int frame : kWaitingFrames) {
            animation->addSpriteFrame(engine::TextureCache::getInstance()->spriteFrameForImage(
                getFilePath(formatString(kWaitingHamsterFormat, frame))));
        }
        animation->setDelayPerUnit(kWaitingFrameSeconds);
        hamster->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
    if (engine::Sprite* balloon =
            addSprite(panel.get(), kWaitingBalloon, kWaitingBalloonAt, 0, -1)) {
        balloon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    // The text is right from the start, before the one-second timer has fired for the first time.
    if (engine::Label* countDown = addLabel(
            panel.get(), countDownText(UserData::getInstance()->restTimeNextNadenade(_ham_id)),
            kCountDownFontSize, kCountDownColor, 1, kCountDownTag)) {
        countDown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        countDown->setPosition(kCountDownAt);
    }
}

// A missing parent or child is passed over, since any of the pictures may have failed to load.
void FureaiPopup::setVisibleByTag(engine::Node* parent, int tag, bool visible) {
    if (engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr) {
        node->setVisible(visible);
    }
}

// Asks again whether the hamster can be petted and shows one of two sets: the share bar and the
// balloon, or the waiting panel, the cover, the price and the seed button. This is the one place
// after creation where canPet_ changes.
void FureaiPopup::showUpdate() {
    canPet_ = UserData::getInstance()->canHamNadenade(_ham_id);
    engine::Node* body = getFrameBody();
    engine::Node* background = body->getChildByTag(kBackgroundTag);
    setVisibleByTag(body, kShareBarTag, canPet_);
    setVisibleByTag(body, kBalloonTag, canPet_);
    if (twitterBadge_) {
        // Shown only until a Twitter post has been recorded; a missing entry counts as not posted.
        twitterBadge_->setVisible(
            canPet_ && !store()->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false));
    }
    setVisibleByTag(body, kWaitingPanelTag, !canPet_);
    setVisibleByTag(background, kWaitingCoverTag, !canPet_);
    setVisibleByTag(background, kSeedPriceTag, !canPet_);
    setVisibleByTag(background, kSeedButtonTag, !canPet_);
}

// --- Stroking ------------------------------------------------------------------------------

bool FureaiPopup::onTouchBegan(engine::Touch* touch) {
    engine::Sprite* hamster = getHamsterSprite();
    // While one finger is stroking, a second is refused, so two touches cannot feed the counters
    // or end each other's stroke.
    if (touching_ || !hamster || !isTouchNode(hamster, touch->getLocation(), engine::Vec2::ZERO)) {
        return false;
    }
    AudioManager::getInstance()->playSE(SE_FUREAI);
    touching_ = true;
    createHamsterAction();
    // A tap alone is worth 10 units, so five taps make one stroke of 50, as do one tap and 40
    // moves.
    updateFureaiTouchCounter(kTouchBeganUnits);
    return true;
}

void FureaiPopup::onTouchMoved(engine::Touch* touch) {
    engine::Sprite* hamster = getHamsterSprite();
    // Leaving the picture pauses the counting but does not end the touch; coming back with the
    // same finger goes on from where the counters stood.
    if (!hamster || !isTouchNode(hamster, touch->getLocation(), engine::Vec2::ZERO)) {
        return;
    }
    updateFureaiTouchCounter(kTouchMovedUnits);
    createHamsterAction();
}

void FureaiPopup::onTouchEnded(engine::Touch*) {
    resetHamsterAction();
    touching_ = false;
}

// One reaction runs at a time. Moves call this again and again, and a new random animation is
// chosen only when the last one has finished or there was none.
void FureaiPopup::createHamsterAction() {
    if (currentAnimation_ && !currentAnimation_->isFinished()) {
        return;
    }
    engine::Sprite* hamster = getHamsterSprite();
    currentAnimation_ =
        FureaiAnimationManager::getInstance()->getRandomAnimation(_ham_id, getFriendliness());
    if (currentAnimation_ && hamster) {
        hamster->runAction(currentAnimation_->getAction());
    }
}

void FureaiPopup::resetHamsterAction() {
    engine::Sprite* hamster = getHamsterSprite();
    if (!currentAnimation_ || !hamster) {
        return;
    }
    if (engine::RefPtr<engine::Action> finish = currentAnimation_->getFinishAction()) {
        // The running reaction is stopped before the closing one starts, or both would move the
        // same sprite. Stopping by tag leaves the endless idle animation alone. A reaction without
        // a closing action simply runs to its end.
        hamster->stopActionByTag(currentAnimation_->animTag());
        hamster->runAction(finish);
    }
}

// One touch feeds three separate counters. Sound and stroke are handled here, the balloon in
// update. What exceeds a limit is dropped: 45 units and a tap of 10 complete one stroke and leave
// 0, not 5.
void FureaiPopup::updateFureaiTouchCounter(int units) {
    balloonProgress_ += units;
    strokeProgress_ += units;
    soundProgress_ += units;
    if (soundProgress_ >= kSoundUnits) {
        AudioManager::getInstance()->playSE(SE_FUREAI);
        soundProgress_ = 0;
    }
    if (strokeProgress_ >= kStrokeUnits) {
        strokeProgress_ = 0;
        completeStroke();
    }
}

// Pays for at most five strokes in one opening. canPet_ is not asked anew between them, so they go
// on earning until showUpdate finds the hamster resting. Later strokes still arrive here but can
// only change the balloon.
void FureaiPopup::completeStroke() {
    if (strokeCount_ < kStrokesPerOpening) {
        if (tutorialFinished_) {
            // Friendliness grows only while the hamster may be petted, whatever reaches it.
            if (canPet_) {
                // The point and the start of the wait reach the store together: a crash
                // between them must not leave a point that can be earned again at once.
                engine::SettingsTransaction action;
                UserData* user = UserData::getInstance();
                user->addPossessingHamsterFriendlyPoint(_ham_id, 1, true);
                TrackingController::sendEventTracking(EVENT_FUREAI_COMPLETE);
                user->doneHamNadenade(_ham_id);
            }
        } else {
            // The tour's first stroke: the tour stores its own progress and pays the point.
            setEnableCloseBtn(true);
            // Set before the tour's step runs, so the step already finds the view in its normal
            // state, and the next stroke takes the ordinary path.
            tutorialFinished_ = true;
            runNextFureaiTutorial();
        }
        ++strokeCount_;
        // The count stops at five, so this holds exactly once and the delay is started a single
        // time.
        if (strokeCount_ == kStrokesPerOpening) {
            runAction(engine::Sequence::create(
                engine::DelayTime::create(kAfterPettingDelay),
                engine::CallFunc::create([this]() { afterPetting_ = true; })));
        }
    }
    // Outside the limit of five on purpose of the balloon: once the delay is over, a completed
    // stroke shows the after-petting text, while update has stopped making random ones.
    if (afterPetting_) {
        createFukidashi(true, true);
    }
}

// --- Meter, hearts, count-down -------------------------------------------------------------

void FureaiPopup::updateProgress(int friendliness) {
    engine::Node* body = getFrameBody();
    FureaiMeter::draw(body ? body->getChildByTag(kBackgroundTag) : nullptr, friendliness);
}

void FureaiPopup::createHeart() {
    engine::Node* body = getFrameBody();
    FureaiMeter::createHeart(body, body ? body->getChildByTag(kBackgroundTag) : nullptr);
}

// Does nothing when the panel or its label is missing.
void FureaiPopup::setCountDownText(int seconds) {
    engine::Node* body = getFrameBody();
    engine::Node* panel = body ? body->getChildByTag(kWaitingPanelTag) : nullptr;
    if (auto* label = panel ? panel->getChildByTag<engine::Label*>(kCountDownTag) : nullptr) {
        label->setString(countDownText(seconds));
    }
}

// Runs once a second while the hamster rests and reads the remaining time afresh, so a late or
// skipped call does not make the display drift.
void FureaiPopup::restTimeCountDown(float) {
    const int rest = UserData::getInstance()->restTimeNextNadenade(_ham_id);
    if (rest != 0) {
        setCountDownText(rest);
        return;
    }
    // The timer stops itself at zero; the change of look is left to the next update through the
    // flag.
    unschedule(kCountDownKey);
    req_update_nadenade = true;
}

// Chooses the sentence by the kind of seed asked for and puts in the amount. It is read once, when
// the price line is built.
std::string FureaiPopup::seedPriceText() const {
    const FureaiRefresh::Price price = FureaiRefresh::getPrice();
    const std::string format =
        LocalizedString(price.isFreeSeed ? kNeedFreeSeedMessage : kNeedGoldSeedMessage, "");
    return formatMessage(format, {std::to_string(price.seeds)});
}

void FureaiPopup::update(float) {
    const int friendliness = getFriendliness();
    // Comparing with the last value drawn catches a change from whatever source, be it a stroke or
    // the tour. Five hearts appear per change, however many points it brings.
    if (friendliness != lastFriendliness_) {
        updateProgress(friendliness);
        if (lastFriendliness_ != -1) {
            for (int i = 0; i < kHeartsPerBurst; ++i) {
                createHeart();
            }
        }
        lastFriendliness_ = friendliness;
    }
    // True from 100 units on. The counter starts at 99, so a first tap brings it to 109 and the
    // greeting is replaced in the next frame.
    if (balloonProgress_ > kBalloonUnits - 1) {
        balloonProgress_ = 0;
        // Random balloons go on until the delay after the fifth stroke has passed; after that they
        // would overwrite the after-petting text.
        if (strokeCount_ < kStrokesPerOpening || !afterPetting_) {
            createFukidashi(false, false);
        }
    }
    if (req_update_nadenade) {
        // Cleared before the work, so a request made during showUpdate is kept for the next frame.
        req_update_nadenade = false;
        showUpdate();
    }
}

// --- Buttons -------------------------------------------------------------------------------

void FureaiPopup::onCancelBtn(engine::Ref*) {
    TrackingController::sendScreenTracking(SCREEN_FUREAI_POP_CLOSE, "");
    // Kept as the last statement, because the removal may release this object.
    PopupManager::getInstance()->removePopup(popupNo_);
}

// Has three outcomes: too few seeds opens a notice over this view, a payment that went through
// ends the rest, and anything else leaves the view as it is with the count-down still running.
void FureaiPopup::onBtnRefresh(engine::Ref*) {
    const FureaiRefresh::Result result = FureaiRefresh::payAndReset(_ham_id);
    if (result == FureaiRefresh::Result::SHORT) {
        PopupManager::getInstance()->showPopup(
            POPUP_COMMON_YES, PopupManager::memberCallback(this, &FureaiPopup::onShortCoin),
            nullptr, LocalizedString(kShortSeedMessage, ""));
        return;
    }
    if (result != FureaiRefresh::Result::PAID) {
        return;  // logged, or told by the store's failure notice
    }
    // The count-down has nothing left to measure once the wait is reset. The next update asks
    // canHamNadenade again and swaps the waiting parts for the petting ones.
    unschedule(kCountDownKey);
    req_update_nadenade = true;
}

// Closes the notice alone; the petting view stays open beneath it.
void FureaiPopup::onShortCoin(engine::Ref*) {
    PopupManager::getInstance()->removePopup(POPUP_COMMON_YES);
}

// Like the other three share buttons, it does nothing until the tour's first stroke is done, so a
// post cannot interrupt the tour.
void FureaiPopup::onBtnFacebook(engine::Ref*) {
    if (tutorialFinished_) {
        FureaiShare::postFacebook();
    }
}

void FureaiPopup::onBtnInstagram(engine::Ref*) {
    if (tutorialFinished_) {
        FureaiShare::postInstagram();
    }
}

void FureaiPopup::onBtnLine(engine::Ref*) {
    if (tutorialFinished_) {
        FureaiShare::postLine();
    }
}

void FureaiPopup::onBtnTwitter(engine::Ref*) {
    if (tutorialFinished_) {
        FureaiShare::postTwitter();
    }
}

// Pays the point and starts the wait that completeStroke leaves out for the tour's stroke, both in
// one transaction for the same reason as there.
void FureaiPopup::onFinishTutorial() {
    engine::SettingsTransaction action;
    UserData* user = UserData::getInstance();
    user->addPossessingHamsterFriendlyPoint(_ham_id, 1, true);
    user->doneHamNadenade(_ham_id);
}

// Hides the badge at once, without waiting for the next showUpdate, which reads the stored mark.
void FureaiPopup::onSNSComplete(_snsType type, int) {
    if (type == SNS_TYPE_TWITTER && twitterBadge_) {
        twitterBadge_->setVisible(false);
    }
}

void FureaiPopup::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) {
    TrackingController::sendEventTracking(EVENT_FUREAI_RENAME);
    UserData* user = UserData::getInstance();
    user->setPossessingHamsterName(_ham_id, text);
    // The name is read back after storing, and both label and box take that version, so the screen
    // agrees with the store even if the name was not kept as typed.
    const PossessingHamsterData* hamster = user->getPossessingHamsterData(_ham_id);
    const std::string stored = hamster ? hamster->name : std::string();
    if (nameLabel_) {
        nameLabel_->setString(stored);
    }
    if (editBox) {
        editBox->setText(stored);
    }
}

// --- Life on screen ------------------------------------------------------------------------

void FureaiPopup::exec() { addToRunningScene(popupNo_); }

void FureaiPopup::remove() { removeFromScreen(); }

// Starts what the view needs while on screen. The observer added here is taken off again in
// onExit, and the two have to stay paired.
void FureaiPopup::onEnter() {
    ModalLayer::onEnter();
    MessageManager::getInstance()->addObserver(this);
    setLocalZOrder(getLocalZOrder() + 1);
    scheduleUpdate();
    // The timer is needed only for a hamster that is resting on entry; otherwise there is no time
    // to count down.
    if (!canPet_) {
        schedule([this](float delta) { restTimeCountDown(delta); }, kCountDownSeconds,
                 kCountDownKey);
    }
    TrackingController::sendScreenTracking(SCREEN_FUREAI_POP, "");
}

// The banners wait until the transition is over, and the main icon gives way to them.
// onExitTransitionDidStart reverses all three, so a change here needs its counterpart there.
void FureaiPopup::onEnterTransitionDidFinish() {
    ModalLayer::onEnterTransitionDidFinish();
    AdManager::getInstance()->showHeaderBanner(true);
    AdManager::getInstance()->showFooterBanner(true);
    AdManager::getInstance()->showMainIcon(false);
}

void FureaiPopup::onExitTransitionDidStart() {
    AdManager::getInstance()->showHeaderBanner(false);
    AdManager::getInstance()->showFooterBanner(false);
    AdManager::getInstance()->showMainIcon(true);
    ModalLayer::onExitTransitionDidStart();
}

// The observer is a bare pointer to this object, so it is withdrawn before the layer leaves the
// scene and may be released.
void FureaiPopup::onExit() {
    MessageManager::getInstance()->removeObserver(this);
    ModalLayer::onExit();
}

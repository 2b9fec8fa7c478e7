/*
 * Builds an overlay in one pass during creation and then waits for touches. The cover and the
 * touch listener are made for any number, while the picture, its button and the bobbing marker
 * need a path in the picture table. A touch that reaches the listener is claimed and its position
 * kept for later queries; a press on the button goes through onNext() to the callback given at
 * creation. Leaving the scene drops the listener and the children, and nothing here rebuilds them,
 * so one overlay serves one showing.
 */
#include "game/tutorial/TutorialPopup.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Touch.h"
#include "game/tutorial/TutorialConstants.h"
#include "game/ui/CustomMenu.h"
#include "game/util/FilePath.h"

namespace {

using namespace TutorialConstants;

// Indexed by overlay number, so the order matters and the digits in a file name are no guide: 8
// and 9 are the two halves of picture 9, 12 to 23 the camera pictures, 24 is picture 12 and 41 the
// last natuki one. Inserting an entry shifts the numbers after it.
const char* const g_tutorial_popup_image[kPictureCount] = {
    "Tutorial/ham_tutorial_1.png",         "Tutorial/ham_tutorial_2.png",
    "Tutorial/ham_tutorial_3.png",         "Tutorial/ham_tutorial_4.png",
    "Tutorial/ham_tutorial_5.png",         "Tutorial/ham_tutorial_6.png",
    "Tutorial/ham_tutorial_7.png",         "Tutorial/ham_tutorial_8.png",
    "Tutorial/ham_tutorial_9_1.png",       "Tutorial/ham_tutorial_9_2.png",
    "Tutorial/ham_tutorial_10.png",        "Tutorial/ham_tutorial_11.png",
    "Tutorial/ham_tutorial_camera_1.png",  "Tutorial/ham_tutorial_camera_2.png",
    "Tutorial/ham_tutorial_camera_3.png",  "Tutorial/ham_tutorial_camera_4.png",
    "Tutorial/ham_tutorial_camera_5.png",  "Tutorial/ham_tutorial_camera_6.png",
    "Tutorial/ham_tutorial_camera_7.png",  "Tutorial/ham_tutorial_camera_8.png",
    "Tutorial/ham_tutorial_camera_9.png",  "Tutorial/ham_tutorial_camera_10.png",
    "Tutorial/ham_tutorial_camera_11.png", "Tutorial/ham_tutorial_camera_12.png",
    "Tutorial/ham_tutorial_12.png",        "Tutorial/ham_tutorial_g1.png",
    "Tutorial/ham_tutorial_g2.png",        "Tutorial/ham_tutorial_g3.png",
    "Tutorial/ham_tutorial_g4.png",        "Tutorial/ham_tutorial_g5.png",
    "Tutorial/ham_tutorial_14.png",        "Tutorial/ham_tutorial_15.png",
    "Tutorial/ham_tutorial_16.png",        "Tutorial/ham_tutorial_17.png",
    "Tutorial/ham_tutorial_18.png",        "Tutorial/ham_tutorial_natuki_1.png",
    "Tutorial/ham_tutorial_natuki_2.png",  "Tutorial/ham_tutorial_natuki_3.png",
    "Tutorial/ham_tutorial_natuki_4.png",  "Tutorial/ham_tutorial_natuki_5.png",
    "Tutorial/ham_tutorial_natuki_6.png",  "Tutorial/ham_tutorial_natuki_7.png",
};

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

engine::RefPtr<TutorialPopup> TutorialPopup::create(int popupNo, int tag,
                                                    std::function<void()> onNext) {
    engine::RefPtr<TutorialPopup> popup(new TutorialPopup());
    return popup->init(popupNo, tag, std::move(onNext)) ? popup : nullptr;
}

// The range check comes before the table access, so negative numbers and those from kPictureCount
// up give null, which init() takes as "no picture".
const char* TutorialPopup::pictureOf(int popupNo) {
    return popupNo >= 0 && popupNo < kPictureCount ? g_tutorial_popup_image[popupNo] : nullptr;
}

bool TutorialPopup::init(int popupNo, int tag, std::function<void()> onNext) {
    if (!Layer::init()) {
        return false;
    }
    // Must be set before the create calls below, since the cover's alpha, the picture path and the
    // button's tag are read from popupNo_.
    popupNo_ = popupNo;
    onNext_ = std::move(onNext);
    createCover();
    createTouchListener();
    if (pictureOf(popupNo)) {
        createPicture(tag);
    }
    return true;
}

// Leaves location untouched when it returns false.
bool TutorialPopup::getLastTouchLocation(engine::Vec2& location) const {
    if (!touched_) {
        return false;
    }
    location = lastTouch_;
    return true;
}

void TutorialPopup::createCover() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const unsigned char alpha = popupNo_ == kPopupWait ? 0 : kDarkAlpha;
    engine::RefPtr<engine::LayerColor> cover =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, alpha), visible.width, visible.height);
    cover->setPosition(engine::Vec2::ZERO);
    addChild(cover, 0);
}

// Claims and swallows every touch: nothing under the overlay may react.
void TutorialPopup::createTouchListener() {
    listener_ = engine::EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    // Only the start of a touch is recorded, not its later movement. Returning true claims the
    // touch, which is what makes swallowing take effect.
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        touched_ = true;
        lastTouch_ = touch->getLocation();
        return true;
    };
    // Scene graph priority offers a touch to nodes drawn in front first, so the "next" button and
    // lifted controls get it before the overlay does.
    dispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
}

void TutorialPopup::createPicture(int tag) {
    engine::RefPtr<engine::Sprite> picture =
        engine::Sprite::create(getFilePath(pictureOf(popupNo_)));
    // If the picture fails to load, the button and the marker are left out too, as both are its
    // children and are placed by its size.
    if (!picture) {
        return;
    }
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    picture->setPosition(origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f);
    addChild(picture, kPictureZ, tag);

    const engine::Size size = picture->getContentSize();
    engine::RefPtr<CustomMenu> next = CustomMenu::create(
        getFilePath(kNextButton), [this](engine::Ref*) { onNext(); }, engine::Color4B(0, 0, 0, 0));
    if (next) {
        next->setPosition(size.width / 2.0f, size.height / 2.0f);
        next->setIndexTag(popupNo_);
        picture->addChild(next->getMenu(), 1, popupNo_);
    }
    engine::RefPtr<engine::Sprite> marker = engine::Sprite::create(getFilePath(kNextMarker));
    if (marker) {
        const engine::Size markerSize = marker->getContentSize();
        // Measured from the picture's lower right corner to the marker's centre: with a picture
        // 600 wide, a marker 40 wide and a margin of 10, x is 600 - 20 - 10 = 570.
        marker->setPosition(size.width - markerSize.width / 2.0f - kNextMarkerRight,
                            markerSize.height / 2.0f + kNextMarkerBottom);
        // Down and up by the same distance, so the marker ends each round where it began and does
        // not drift.
        marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(kNextMarkerSeconds, engine::Vec2(0.0f, -kNextMarkerBob)),
            engine::MoveBy::create(kNextMarkerSeconds, engine::Vec2(0.0f, kNextMarkerBob)))));
        picture->addChild(marker, 2);
    }
}

// After the touch that pressed it has been handled.
void TutorialPopup::onNext() {
    // The action holds its own copy of the callback rather than this, so the callback can remove
    // the overlay while it runs. An empty one is skipped.
    std::function<void()> callback = onNext_;
    runAction(engine::CallFunc::create([callback]() {
        if (callback) {
            callback();
        }
    }));
}

void TutorialPopup::onExit() {
    // The listener's handler captures this, so it is unregistered before the overlay can go away;
    // the null makes a second exit harmless.
    if (listener_) {
        dispatcher()->removeEventListener(listener_.get());
        listener_ = nullptr;
    }
    removeAllChildren();
    Layer::onExit();
}

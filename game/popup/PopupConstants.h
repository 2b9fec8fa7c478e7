#pragma once

// The numbered popups; the number indexes PopupManager's tables and names the popup in the
// running scene (tag kPopupTagBase + number).
enum _e_popup_no_ {
    POPUP_MESSAGE = 0,  // always shown with the caller's message
    POPUP_LAYOUT_CHACK_BUY = 6,
    POPUP_LAYOUT_CHECK_FOOD_SET = 7,
    POPUP_SWITCH_FROM_NOON_TO_NIGHT = 8,
    POPUP_SWITCH_FROM_NIGHT_TO_NOON = 9,
    POPUP_SWITCH_FINISH_FROM_NOON_TO_NIGHT = 10,
    POPUP_SWITCH_FINISH_FROM_NIGHT_TO_NOON = 11,
    POPUP_CAMERA_SHOT_NOW = 12,
    POPUP_CAMERA_SHOT_SAVE_FINISH = 13,
    POPUP_CAMERA_SHOT_SAVE_FAIL_FINISH = 14,
    POPUP_CAMERA_TARGET_SAVE_CONFIRM = 15,
    POPUP_CAMERA_TARGET_SAVE_FINISH = 16,
    POPUP_CAMERA_TARGET_CANT_SAVE = 17,
    POPUP_CAMERA_HAM_SELECT = 18,
    POPUP_CAGE_EXTENSION_FINISH = 19,
    POPUP_THANKS_COIN_LIST = 20,
    POPUP_FULL_HAM_MESSAGE = 21,
    POPUP_REQ_SET_FOOD = 22,
    POPUP_FUREAI = 23,
    POPUP_FUREAI_HAM_SELECT = 24,
    POPUP_TAP_PRESENT_BOX = 25,
    POPUP_FINISH_ITEM_BUY = 26,
    POPUP_ERROR_UNKOWN = 27,
    POPUP_ERROR_CONNECTION = 28,
    POPUP_CHECKING = 29,
    POPUP_COMMON_YES_NO = 30,
    POPUP_COMMON_YES = 31,
    POPUP_COMMON_REVIEW = 32,
    POPUP_MAX = 33,
};

// The button layout of the standard message popup.
enum _e_common_popup_type {
    COMMON_POPUP_TYPE_CANCEL_OK = 0,
    COMMON_POPUP_TYPE_NO_YES = 1,
    COMMON_POPUP_TYPE_OK = 2,
    COMMON_POPUP_TYPE_OK_2 = 3,
    COMMON_POPUP_TYPE_NONE = 4,
    COMMON_POPUP_TYPE_REVIEW = 5,
};

// Tags, z-orders, sizes and pictures of the popups, in one place.
namespace PopupConstants {

// Active popups in the running scene.
constexpr int kPopupTagBase = 900000;
constexpr int kPopupZ = 10000000;

// ModalLayer nodes.
constexpr int kBackgroundTag = 99000;
constexpr int kBodyTag = 99500;
constexpr int kTopTag = 99501;
constexpr int kBottomTag = 99502;
constexpr int kCloseMenuTag = 99503;
constexpr int kCloseCrossTag = 99504;
constexpr int kCloseHamsterTag = 99505;
constexpr int kGrayAlpha = 192;
constexpr float kIntervalTimerSeconds = 0.5f;

constexpr const char* kWindowTop = "Popup/popup_window_top.png";
constexpr const char* kWindowBottom = "Popup/popup_window_bottom.png";
constexpr const char* kWindowBody = "Popup/popup_window_body.png";
constexpr const char* kCloseCross = "Popup/btn_x_close.png";
constexpr const char* kCloseHamster = "Popup/btn_x_close_ham.png";
constexpr const char* kCloseArea = "Popup/btn_x_close_area.png";

// Message popups.
constexpr const char* kButtonNo = "Popup/btn_no.png";
constexpr const char* kButtonOk = "Popup/btn_ok.png";
constexpr const char* kButtonYes = "Popup/btn_yes.png";
constexpr const char* kButtonReviewLater = "Popup/btn_review_later.png";
constexpr const char* kButtonReviewNow = "Popup/btn_review_now.png";
constexpr int kMessageBodyHeight = 198;
constexpr int kCageExtensionBodyHeight = 200;
constexpr int kThanksBodyHeight = 638;
constexpr int kCameraPhotoBodyHeight = 294;
constexpr int kHamSelectBodyHeight = 670;
constexpr float kMessageFontSize = 30.0f;
constexpr int kMessageLineY = 70;  // the one-line position below the body's top
constexpr float kButtonGap = 12.0f;
constexpr float kButtonBottom = 7.0f;
constexpr float kRectangleAdShift = 50.0f;  // the window moves by (0, 50 − H/4)

// Pager popups.
constexpr const char* kPagerLeft = "Popup/btn_left.png";
constexpr const char* kPagerRight = "Popup/btn_right.png";
constexpr const char* kPagerItemName = "origView";
constexpr float kRectangleAdViewY = 140.0f;  // a view above the rectangle ad

}  // namespace PopupConstants

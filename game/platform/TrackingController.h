#pragma once

#include <string>

// The screens the analytics reports are organised by.
enum _e_screen_type {
    SCREEN_MAIN = 0,
    SCREEN_MENU = 1,
    SCREEN_SHOP = 2,
    SCREEN_LAYOUT = 3,
    SCREEN_CAMERA = 4,
    SCREEN_CAMERA_SELECT_HAM_POP = 5,
    SCREEN_CAMERA_SAVE_CONFIRM_POP = 6,
    SCREEN_CAMERA_SAVE_FINISH_POP = 7,
    SCREEN_ITEM = 8,
    SCREEN_THANKS_LIST_POP = 9,
    SCREEN_PURCHASE_POP = 10,
    SCREEN_NOON_NIGHT_POP = 11,
    SCREEN_FUREAI_SELECT_HAM_POP = 12,
    SCREEN_FUREAI_POP = 13,
    SCREEN_FUREAI_POP_CLOSE = 14,
    SCREEN_HAM_LIST = 15,
    SCREEN_HAM_DETAIL = 16,
    SCREEN_ALBUM = 17,
    SCREEN_ALBUM_DETAIL_POP = 18,
    SCREEN_ACTION_LIST = 19,
    SCREEN_ACTION_DETAIL_POP = 20,
    SCREEN_HELP = 21,
    SCREEN_HELP_HOW_TO_PLAY = 22,
    SCREEN_HELP_FUREAI = 23,
    SCREEN_HELP_CAMERA = 24,
    SCREEN_HELP_SHOP_ITEM = 25,
    SCREEN_HELP_HAM_LIST = 26,
    SCREEN_HELP_THANKS_LIST = 27,
    SCREEN_HELP_OTHER = 28,
    SCREEN_TUTORIAL_MAIN = 29,
    SCREEN_TUTORIAL_FUREAI = 30,
    SCREEN_LOADING = 31,
    SCREEN_TYPE_COUNT = 32,
};

// The buttons and purchases the analytics reports count.
enum _e_event_type {
    EVENT_MAIN_PURCHASE_POP = 0,
    EVENT_MAIN_CAGE_EXTENTION = 1,
    EVENT_MAIN_AD_MOVIE_HAM_TAP = 2,
    EVENT_MAIN_AD_MOVIE_YES = 3,
    EVENT_MAIN_MENU_LAYOUT = 4,
    EVENT_MAIN_MENU_SHOP = 5,
    EVENT_MAIN_MENU_HAM_LIST = 6,
    EVENT_MAIN_AD_MOVIE_NO = 7,
    EVENT_FUREAI_RENAME = 8,
    EVENT_FUREAI_RESET = 9,
    EVENT_FUREAI_COMPLETE = 10,
    EVENT_FUREAI_SNS_INSTAGRAM = 11,
    EVENT_FUREAI_SNS_TWITTER = 12,
    EVENT_FUREAI_SNS_FACEBOOK = 13,
    EVENT_FUREAI_SNS_LINE = 14,
    EVENT_HAM_LIST_RENAME = 15,
    EVENT_HAM_DETAIL_RENAME = 16,
    EVENT_ALBUM_SNS_INSTAGRAM = 17,
    EVENT_ALBUM_SNS_TWITTER = 18,
    EVENT_ALBUM_SNS_FACEBOOK = 19,
    EVENT_ALBUM_SNS_LINE = 20,
    EVENT_ACTION_SNS_INSTAGRAM = 21,
    EVENT_ACTION_SNS_TWITTER = 22,
    EVENT_ACTION_SNS_FACEBOOK = 23,
    EVENT_ACTION_SNS_LINE = 24,
    EVENT_CAMERA_SNS_INSTAGRAM = 25,
    EVENT_CAMERA_SNS_TWITTER = 26,
    EVENT_CAMERA_SNS_FACEBOOK = 27,
    EVENT_CAMERA_SNS_LINE = 28,
    EVENT_MENU_SHOP = 29,
    EVENT_MENU_LAYOUT = 30,
    EVENT_MENU_HAM_LIST = 31,
    EVENT_MENU_ITEM = 32,
    EVENT_MENU_CAMERA = 33,
    EVENT_MENU_AD_CAT_INTERSTITIAL = 34,
    EVENT_MENU_AD_UPPER_HAM_INTERSTITIAL = 35,
    EVENT_MENU_AD_UPPER_HAM_WALL = 36,
    EVENT_MENU_AD_LOWER_HAM_INTERSTITIAL = 37,
    EVENT_MENU_LINE_STAMP = 38,
    EVENT_MENU_OFFICIAL_TWITTER = 39,
    EVENT_MENU_OTHER_APPS = 40,
    EVENT_MENU_PURCHASE_POP = 41,
    EVENT_NOON_NIGHT_YES = 42,
    EVENT_NOON_NIGHT_NO = 43,
    EVENT_CAMERA_MODE_HAM = 44,
    EVENT_CAMERA_MODE_CAGE_PART = 45,
    EVENT_CAMERA_MODE_CAGE_ALL = 46,
    EVENT_CAMERA_SHOT_HAM = 47,
    EVENT_CAMERA_SHOT_CAGE_PART = 48,
    EVENT_CAMERA_SHOT_CAGE_ALL = 49,
    EVENT_SHOP_PURCHASE_POP = 50,
    EVENT_SHOP_FOOD_BEFORE = 51,
    EVENT_SHOP_FOOD_BUY = 52,
    EVENT_SHOP_TOY_BEFORE = 53,
    EVENT_SHOP_TOY_BUY = 54,
    EVENT_SHOP_GACHA_BEFORE = 55,
    EVENT_SHOP_GACHA_BUY = 56,
    EVENT_SHOP_CAGE_EXTENTION_BEFORE = 57,
    EVENT_SHOP_CAGE_EXTENTION_BUY = 58,
    EVENT_SHOP_HAM_LIST = 59,
    EVENT_SHOP_EXCHANGE_BEFORE = 60,
    EVENT_SHOP_EXCHANGE_DONE = 61,
    EVENT_PURCHASE = 62,
    EVENT_ITEM_PURCHASE_POP = 63,
    EVENT_ITEM_FOOD_SELECT = 64,
    EVENT_ITEM_TOY_SELECT = 65,
    EVENT_LAYOUT_FOOD_SET = 66,
    EVENT_LAYOUT_TOY_SET = 67,
    EVENT_REVIEW_YES = 68,
    EVENT_REVIEW_LATER = 69,
    EVENT_TYPE_COUNT = 70,
};

// Usage reports: screen and event numbers become the fixed names the analytics reports are
// organised by, handed to the Java side. Nothing is stored and nothing comes back.
class TrackingController {
public:
    // The screen's name followed directly by the label.
    static void sendScreenTracking(_e_screen_type screen, const std::string& label);
    // Category, action, label and the stored detail format as it is.
    static void sendEventTracking(_e_event_type event);
    // The detail is the event's format filled with the number and/or the text.
    static void sendEventTracking(_e_event_type event, int number, const std::string& text);

    // The table rows, for callers that show them and for checks.
    static const char* getScreenName(_e_screen_type screen);
    struct EventNames {
        const char* category;
        const char* action;
        const char* label;
        const char* detailFormat;
    };
    static const EventNames* getEventNames(_e_event_type event);
    static std::string buildDetail(_e_event_type event, int number, const std::string& text);

    TrackingController() = delete;
};

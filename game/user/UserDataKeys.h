#pragma once

// Settings-store keys of the player's state, in one place. Keys ending in _FORMAT take the
// hamster id, pack number or page as their %d.
namespace UserDataKeys {

// Scalars of UserData
constexpr const char* IS_CHANGE_NOON_NIGHT = "is_change_noon_night";
constexpr const char* EXTENTION_PAGES = "extention_pages";
constexpr const char* NORMAL_COIN = "normal_coin";
constexpr const char* GOLD_COIN = "gold_coin";
constexpr const char* IS_VISIBLE_NEW_ACTION_MAIN = "is_visible_new_action_main";
constexpr const char* PREV_TIME_HAMS_NADENADE_FORMAT = "prev_time_hams_nadenade_%d";
constexpr const char* BUY_COUNT_FORMAT = "buy_count_%d";
constexpr const char* FOOD_ITEM_NO_FORMAT = "food_item_no_%d";
constexpr const char* FOOD_STATUS_FORMAT = "food_status_%d";

// Encoded collections of UserData
constexpr const char* OBJECT_MAPPING_DATA = "object_mapping_data";
constexpr const char* POSSESSING_ITEM_DATA = "possessing_item_data";
constexpr const char* POSSESSING_HAMSTER_DATA = "possessing_hamster_data";
constexpr const char* HAM_CAMERA_IMG_DATA = "ham_camera_img_data";
constexpr const char* HAM_ACTION_DATA_LIST_STATUS = "ham_action_data_list_status";
constexpr const char* THANKS_HAM_DATA = "thanks_ham_data";

// The catch-up simulation's anchor: decimal Unix seconds, a multiple of 180 (a string).
constexpr const char* LAST_GET_TIME = "last_get_time";

// Daily bookkeeping
constexpr const char* LAST_LOGIN_UPDATE_TIME = "last_login_update_time";
constexpr const char* CONTINUE_LOGIN_DAYS = "continue_login_days";
constexpr const char* TODAY_SHOW_PREBOX_MOVIE_COUNT = "today_show_prebox_movie_count";
constexpr const char* IS_SNS_TWITTER_POSTED = "is_sns_twitter_posted";
constexpr const char* IS_VISIBLE_HAM_GACHA = "is_visible_ham_gacha";
constexpr const char* IS_VISIBLE_CAGE_EXTENTION = "is_visible_cage_extention";
// How many more cage visits until the present box shows; -1 after a reset of the player data.
constexpr const char* FOR_SHOW_PREBOX_MAIN_COUNT = "for_show_prebox_main_count";

}  // namespace UserDataKeys

#pragma once

#include "game/platform/TrackingController.h"

// The help topics; the value is also the index of the topic's button and of its title.
enum _e_help_menu_ {
    HELP_HOWTO = 0,
    HELP_FUREAI = 1,
    HELP_CAMERA = 2,
    HELP_SHOP_AND_ITEM = 3,
    HELP_ALBUM = 4,
    HELP_THANKS = 5,
    HELP_OTHER = 6,
    HELP_MENU_MAX = 7,
};

// One topic's title key, detail picture and the screen its page is reported as.
class HelpTopics {
public:
    struct Topic {
        const char* titleKey;
        const char* detailPicture;
        _e_screen_type screenType;
    };

    static bool isValid(int topic) { return topic >= 0 && topic < HELP_MENU_MAX; }
    // The topic's row; the first topic's for a number outside the table.
    static const Topic& get(int topic);

    HelpTopics() = delete;
};

/*
 * Keeps the fixed data of each help topic and hands out a row by topic number.
 */
#include "game/scene/help/HelpTopics.h"

namespace {

// Rows are found by position, so their order must follow the enum: HELP_CAMERA is 2 and needs the
// third row. A new topic needs both.
const HelpTopics::Topic kTopics[HELP_MENU_MAX] = {
    {"help_howto", "Help/help_detail_howto.png", SCREEN_HELP_HOW_TO_PLAY},
    {"help_fureai", "Help/help_detail_fureai.png", SCREEN_HELP_FUREAI},
    {"help_camera", "Help/help_detail_camera.png", SCREEN_HELP_CAMERA},
    {"help_shop_and_item", "Help/help_detail_shop_and_item.png", SCREEN_HELP_SHOP_ITEM},
    {"help_album", "Help/help_detail_ham_album.png", SCREEN_HELP_HAM_LIST},
    {"help_thanks", "Help/help_detail_thanks.png", SCREEN_HELP_THANKS_LIST},
    {"help_other", "Help/help_detail_other.png", SCREEN_HELP_OTHER},
};

}  // namespace

const HelpTopics::Topic& HelpTopics::get(int topic) {
    return kTopics[isValid(topic) ? topic : HELP_HOWTO];
}

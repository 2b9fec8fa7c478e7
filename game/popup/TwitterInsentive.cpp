#include "game/popup/TwitterInsentive.h"

#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsTransaction.h"
#include "game/popup/PopupConstants.h"
#include "game/popup/PopupManager.h"
#include "game/user/UserData.h"
#include "game/user/UserDataKeys.h"
#include "game/util/Config.h"
#include "game/util/Localization.h"

namespace {

constexpr float kNoticeDelaySeconds = 1.0f;

// The message's first %s becomes the coin name and its first %d the number. The text comes
// from a message file, so it is never handed to printf as a format.
std::string fillCoinMessage(const std::string& format, const std::string& coinName, int number) {
    std::string text = format;
    if (const size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, coinName);
    }
    if (const size_t at = text.find("%d"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

}  // namespace

void addTwitterInsentive() {
    engine::SettingsStore* store = engine::SettingsStore::getInstance();
    if (store->getBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, false)) {
        return;
    }
    Config* config = Config::getInstance();
    const bool freeSeed = config->getBool("twitter_insentive", "is_free_seed", nullptr);
    const int presentNum = config->getInt("twitter_insentive", "present_num", nullptr);
    {
        // The bonus and the mark that today's is paid reach the store together, so a failed
        // write can neither pay twice nor mark a bonus that was never paid.
        engine::SettingsTransaction action;
        UserData* user = UserData::getInstance();
        if (freeSeed) {
            user->addFreeCoinNum(presentNum, true);
        } else {
            user->addChargeCoinNum(presentNum, true);
        }
        store->setBoolForKey(UserDataKeys::IS_SNS_TWITTER_POSTED, true);
        if (!action.commit()) {
            return;  // the store's failure notice tells the player
        }
    }

    const std::string coinName = LocalizedString(freeSeed ? "free_coin" : "gold_coin", "");
    PopupManager::getInstance()->showDelayPopup(
        kNoticeDelaySeconds, POPUP_COMMON_YES,
        fillCoinMessage(LocalizedString("popup_add_coin_text", ""), coinName, presentNum));
}

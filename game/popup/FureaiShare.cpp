/*
 * Posts to four social networks by gathering a text or a media file's full path and handing it to
 * SocialBridge with that network's own request code; three of the posts send a usage event first.
 */
#include "game/popup/FureaiShare.h"

#include <string>

#include "engine/platform/FileUtils.h"
#include "game/platform/SocialBridge.h"
#include "game/platform/TrackingController.h"
#include "game/popup/FureaiConstants.h"
#include "game/util/Config.h"
#include "game/util/FilePath.h"
#include "game/util/StringUtil.h"

namespace {

using namespace FureaiConstants;

std::string postText(const char* network) {
    // One numbered key serves every network, whose name picks the entry inside the section. A null
    // result becomes an empty text, so replaceSNSMessage is not handed a null pointer.
    const std::string key = formatString(kPostStringFormat, kPostStringNo);
    const char* text = Config::getInstance()->getString(kSnsSection, network, key.c_str(), nullptr);
    return replaceSNSMessage(text ? text : "");
}

std::string fullPath(const char* file) {
    return engine::FileUtils::getInstance()->fullPathForFilename(getFilePath(file));
}

}  // namespace

void FureaiShare::postFacebook() {
    TrackingController::sendEventTracking(EVENT_FUREAI_SNS_FACEBOOK);
    SocialBridge::postFaceBook(postText("facebook"), fullPath(kSnsPostImage), kRequestCodeFacebook);
}

void FureaiShare::postInstagram() {
    TrackingController::sendEventTracking(EVENT_FUREAI_SNS_INSTAGRAM);
    // Instagram gets the movie alone, so no text is looked up for it.
    SocialBridge::postInstagram(fullPath(kSnsMovie), true, true, kRequestCodeInstagram);
}

void FureaiShare::postLine() {
    TrackingController::sendEventTracking(EVENT_FUREAI_SNS_LINE);
    SocialBridge::postLine(postText("line"), kRequestCodeLine);
}

void FureaiShare::postTwitter() {
    SocialBridge::postTwitter(postText("twitter"), "", kRequestCodeTwitter);
}

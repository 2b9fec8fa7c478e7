/*
 * Hands social posts to the Java class NativeBridge, one method per service. Nothing is returned
 * here: outcomes arrive separately through the onSNSResult entry, whose request code lets
 * observers tell which post is meant.
 */
#include "game/platform/SocialBridge.h"

#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

void SocialBridge::postFaceBook(const std::string& text, const std::string& imagePath,
                                int requestCode) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "postFaceBook",
                       "(Ljava/lang/String;Ljava/lang/String;I)V", text, imagePath, requestCode);
}

void SocialBridge::postTwitter(const std::string& text, const std::string& imagePath,
                               int requestCode) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "postTwitter",
                       "(Ljava/lang/String;Ljava/lang/String;I)V", text, imagePath, requestCode);
}

// Takes no image path, so its signature has one string where the Facebook and Twitter ones have
// two.
void SocialBridge::postLine(const std::string& text, int requestCode) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "postLine", "(Ljava/lang/String;I)V",
                       text, requestCode);
}

// The two Z in the signature are isAsset and isMovie, in that order; swapping them would still
// compile.
void SocialBridge::postInstagram(const std::string& path, bool isAsset, bool isMovie,
                                 int requestCode) {
    JavaCall::callVoid(PlatformConstants::NATIVE_BRIDGE_CLASS, "postInstagram",
                       "(Ljava/lang/String;ZZI)V", path, isAsset, isMovie, requestCode);
}

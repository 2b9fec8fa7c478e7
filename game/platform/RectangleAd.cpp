/*
 * Forwards the rectangle ad's calls to Java, keeping no state here.
 */
#include "game/platform/RectangleAd.h"

#include "game/platform/JavaCall.h"
#include "game/platform/PlatformConstants.h"

void RectangleAd::initWithScale(int spotId, const std::string& sizeType,
                                const std::string& horizontalOrigin,
                                const std::string& verticalOrigin, int width, int height,
                                float scale) {
    JavaCall::callVoid(PlatformConstants::RECTANGLE_AD_CLASS, "initWithScale",
                       "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;IIF)V", spotId,
                       sizeType, horizontalOrigin, verticalOrigin, width, height, scale);
}

// All four margins are ints, so neither the compiler nor the signature notices swapped sides.
void RectangleAd::changeMargin(int left, int top, int right, int bottom) {
    JavaCall::callVoid(PlatformConstants::RECTANGLE_AD_CLASS, "changeMargin", "(IIII)V", left, top,
                       right, bottom);
}

void RectangleAd::show() {
    JavaCall::callVoid(PlatformConstants::RECTANGLE_AD_CLASS, "show", "()V");
}

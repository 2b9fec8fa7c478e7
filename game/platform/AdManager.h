#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Decides whether each ad placement is shown. Every placement has a switch in the remote
// configuration, read at every call. The persistent placements are counted, so a popup
// opened over a screen can show or hide one and put the screen's state back when it closes:
// a placement is visible exactly while its count is above 0.
class AdManager : public engine::Node {
public:
    static AdManager* getInstance();

    // Counted placements.
    void showHeaderBanner(bool show);
    void showFooterBanner(bool show);
    void showRectangle(bool show);
    void showMainIcon(bool show);
    // Uncounted placements.
    void showAdHeaderBtnSide(bool show);
    void showAdHeaderBackBtnSide(bool show);
    // Every N-th request shows one (N from the configuration) unless forced.
    void showInterstitial(bool force);
    void showAdWall();
    void showAid();
    bool isReadyAdMovie();
    void showAdMovie(int requestCode);
    // Once, at start: makes the rectangle ad, out of the screen.
    void initRectangle();

    int getHeaderBannerCount() const { return headerBannerCount_; }
    int getFooterBannerCount() const { return footerBannerCount_; }
    int getInterstitialCallCount() const { return interstitialCallCount_; }
    int getRectangleCount() const { return rectangleCount_; }
    int getMainIconCount() const { return mainIconCount_; }
    // Back to the state at creation (tests).
    void resetCounts();

private:
    AdManager() = default;

    int headerBannerCount_ = 0;
    int footerBannerCount_ = 0;
    int interstitialCallCount_ = 0;
    int rectangleCount_ = 0;
    int mainIconCount_ = 0;
};

#pragma once

// The Java side's ad views. Positions are in design units and reach Java in window pixels;
// -1 means "the Java side's default" and passes unchanged.
class AdBridge {
public:
    static void displayAdHeader(bool show);
    static void displayAdFooter(bool show);
    static void displayAGIcon(bool show, float scale, int x, int y);
    // Scale -1.0 and position (-1, -1).
    static void displayAGIcon(bool show);
    static void displayAGIcon2(bool show, float scale, int x, int y);
    static void displayAGIcon2(bool show);
    static void displayInfeedTextAd(bool show, int x, int y);
    // Position (-1, -1).
    static void displayInfeedTextAd(bool show);
    static void showInterstitialAd();
    static void showAid(bool show);
    static void showAppProm();
    static void showAdColony(int requestCode);
    static void showUnityAds(int requestCode);
    // False without a Java side.
    static bool isReadyAdColony();
    static bool isReadyUnityAds();

    // A design-unit coordinate in window pixels: trunc(c * window width / design width + 0.5)
    // for c >= 0; negative coordinates pass unchanged.
    static int toScreenPixels(int coordinate);

    AdBridge() = delete;
};

#pragma once

// The usage reports the cage screen sends. Kept apart from the screen's own source because the
// report numbering and the header's screen names share enumerator names.
class CageReports {
public:
    static void sendScreenView(bool cameraMode);
    static void sendHamListButton();
    static void sendShopButton();
    static void sendLayoutButton();

    CageReports() = delete;
};

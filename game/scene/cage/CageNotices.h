#pragma once

#include "game/rules/NewsNotice.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine
class MainScene;

// The cage screen's notices: the news icon at the bottom-left corner that points to the most
// useful next step and opens it when tapped, and the present box that offers seeds for a
// reward movie. Owned by its cage screen; neither exists in camera mode.
class CageNotices {
public:
    explicit CageNotices(MainScene* screen) : screen_(screen) {}

    // --- News icons -------------------------------------------------------------------------
    // The seven icons, hidden, on the button layer; the lottery and extension notices are
    // allowed as the settings say when the screen is made.
    void createNewsIcon(engine::Node* buttonLayer);
    // Shows the first kind that holds and hides the others; every header refresh. The lottery
    // and extension notices, once shown, are not offered again until the daily reset.
    void updateNewsIcon(engine::Node* buttonLayer);
    void onMenuBtnNews(engine::Ref* sender);
    // The kind shown, or 0 when none is.
    int getShownNewsKind() const { return shownKind_; }

    // --- Present box ------------------------------------------------------------------------
    // Counts this cage screen and adds the box when it is offered.
    void createPresentBox(engine::Node* menuLayer);
    // The box faces the way the cage scrolls.
    void mirrorPresentBox(engine::Node* presentBox, bool mirrored);
    void onBtnPresentBox(engine::Ref* sender);
    void onMovieShow(engine::Ref* sender);
    void onCancelMovieShow(engine::Ref* sender);
    // A reward movie ended: only a completed movie of the box's request pays, once.
    void onAdComplete(int network, int event, int requestCode);

private:
    void showNewsKind(engine::Node* buttonLayer, int kind);
    void storeNoticeShown(int kind);
    void addPresentBox(engine::Node* menuLayer);
    void removePresentBox();
    void showFureaiHamSelect();
    void openEmptyBowl();

    MainScene* screen_;
    NewsNotice::Allowed allowed_;
    // The notices not yet stored as shown today.
    NewsNotice::Allowed notStored_;
    int shownKind_ = 0;
};

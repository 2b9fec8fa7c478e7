#pragma once

#include <deque>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// Tells the player when the save went wrong: a damaged store that was salvaged at open, and a
// write that failed (the action is then undone: the player data is read back from the store, so
// that the screen shows what the store holds). Each problem is told once, with the standard
// message popup, as soon as a screen the player plays on is showing; a popup taken away by a
// scene change before its OK was pressed comes back on the next screen.
class SaveProblemNotice : public engine::Ref {
public:
    static constexpr const char* kSaveFailedMessage = "popup_save_failed";
    static constexpr const char* kSaveSalvagedMessage = "popup_save_salvaged";

    static SaveProblemNotice* getInstance();
    static void destroyInstance();

    // Takes over the store's write-failure handler, queues the notice of a salvage the store
    // did at open, and looks every frame for the moment to show what is queued.
    void install();

    // A commit failed on the calling thread: the player data is read back at once, and the
    // notice waits for the frame loop. Two failures before the player saw the first are told
    // once.
    void onWriteFailed();

    bool hasPending() const;

private:
    SaveProblemNotice() = default;

    void queue(const std::string& messageKey);
    void update();
    bool isPlayScreenShowing() const;

    std::deque<std::string> pending_;  // message keys, the one on screen first
    bool shown_ = false;
};

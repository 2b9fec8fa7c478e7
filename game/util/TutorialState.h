#pragma once

// The tutorial's stored progress and the one check of whether it is over. It sits low so
// that any layer may ask; the tutorial itself (TutorialManager) stores the checkpoints.

// The checkpoints of the main tutorial script, stored under "tutorial_state". 6 and 8 are
// never stored.
enum _e_tutorial_state_ {
    TUTORIAL_STATE_NOT_STARTED = 0,
    TUTORIAL_STATE_LAYOUT_FOOD_TAB = 1,
    TUTORIAL_STATE_LAYOUT_FOOD_ITEM = 2,
    TUTORIAL_STATE_LAYOUT_FOOD_PLACE = 3,
    TUTORIAL_STATE_LAYOUT_TOY_TAB = 4,
    TUTORIAL_STATE_LAYOUT_TOY_ITEM = 5,
    TUTORIAL_STATE_BACK_TO_CAGE = 7,
    TUTORIAL_STATE_CAMERA_BUTTON = 9,
    TUTORIAL_STATE_CAMERA_HAMSTER = 10,
    TUTORIAL_STATE_HAM_LIST_BUTTON = 11,
    TUTORIAL_STATE_SHOP_BUTTON = 12,
    TUTORIAL_STATE_FINISHED = 13,
};

class TutorialState {
public:
    static constexpr const char* kStateKey = "tutorial_state";
    static constexpr const char* kFureaiFinishedKey = "is_finish_fureai_tutorial";

    // The stored checkpoint; TUTORIAL_STATE_NOT_STARTED when none is stored.
    static int getState();
    static void setState(int state);
    // The main script has ended.
    static bool isFinished();
    static bool isFinished(int state) { return state == TUTORIAL_STATE_FINISHED; }
    // The petting script has ended.
    static bool isFureaiFinished();
    static void setFureaiFinished(bool finished);

    TutorialState() = delete;
};

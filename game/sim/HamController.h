#pragma once

#include <atomic>
#include <ctime>
#include <string>
#include <vector>

class ObjectMappingData;

// The catch-up of the cage while the game was closed: food is eaten away in 180-second steps,
// finished hamster actions leave thanks, and idle positions on pages with food get new actions.
// Static functions only; runs on the loading worker thread and is not re-entrant.
class HamController {
public:
    static constexpr int STEP_SECONDS = 180;
    static constexpr int ACTION_DURATION = 600;
    static constexpr int CATCH_UP_TAIL = 780;
    static constexpr int BUSY_TABLE_SIZE = 15;  // one entry per hamster id 1 to 15
    static constexpr const char* DAY_STEP = "1";
    static constexpr const char* NIGHT_STEP = "2";

    // The loading bar: denominator and numerator, advanced by the worker.
    static std::atomic<int> max_load_progress;
    static std::atomic<int> load_progress;

    // The whole catch-up run, saved to the store; moves "last_get_time" to now.
    static void updateHamsterState();
    // The steps since "last_get_time" as "1"/"2" (day/night) tokens joined by ','; sets now to
    // the current time rounded down to a step. Empty when the clock went back.
    static std::string countThresholdTime(std::time_t& now);
    // Runs the steps of countThresholdTime.
    static void createNewThanksHamData(const std::string& steps);
    // Eats every page's food for the given seconds (not saved); true if some page had food.
    static bool updateFoodTimeLeft(int seconds);
    static void updateActionExistTimeLeft(int seconds, ObjectMappingData* mapping);
    // Ends the mapping's actions when their time is up; each hamster of each action leaves thanks.
    static void setThanksHamData(ObjectMappingData* mapping);
    // The actions that start at an item of the page; never empty, [0] means none.
    static std::vector<int> selectActionNo(int page, int itemNo, bool isNight);
    // Starts actions at every idle position of the usable pages, for the current time.
    static void updateObjectMappingData();

    HamController() = delete;
};

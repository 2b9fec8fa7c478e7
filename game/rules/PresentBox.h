#pragma once

// The present box of the cage: now and then, when a reward movie is ready, a box offers seeds
// for watching it. The remote configuration sets whether it exists, how many cage screens come
// between two offers, the daily number of movies and the three presents with their weights.
// The settings store keeps the cage screens counted since the last tap and today's movies.
class PresentBox {
public:
    static constexpr int kMovieRequestCode = 500;
    static constexpr int kPresentKinds = 3;

    struct Present {
        bool isFreeSeed = false;
        int num = 0;
        int ratio = 0;
    };

    // Counts one more cage screen and says whether it offers the box: the box exists, enough
    // screens were opened before this one, a movie is ready (`movieReady`) and today's limit
    // is not passed. The count is stored whatever the answer.
    static bool countCageScreen(bool movieReady);
    // The present for an offered box by weight: 1 to 3, or 0 when the weights leave none.
    static int drawPresent();
    // The box was tapped: counting starts again.
    static void resetCageScreenCount();
    // Pays `present` (1 to 3) for a watched movie and counts the movie, in one store commit;
    // false, and nothing changed, for a number that is no present, a present worth nothing or
    // a commit that failed.
    static bool payReward(int present);

    static Present getPresent(int present);
    static int getCageScreenCount();
    static int getTodayMovieCount();

    PresentBox() = delete;
};

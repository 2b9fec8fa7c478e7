#pragma once

// The kinds of the cage's news icon, in the order they are tested: the first that holds is
// the one shown.
enum _e_news_kind_ {
    NEWS_THANKS = 1,
    NEWS_FUREAI = 2,
    NEWS_FOOD = 3,
    NEWS_GACHA = 4,
    NEWS_CAGE = 5,
    NEWS_CAMERA = 6,
    NEWS_NONE = 7,
};

// Which news the cage points to: the most useful next step the player's state allows.
class NewsNotice {
public:
    // Whether the lottery and the cage-extension notices may be offered on this screen.
    struct Allowed {
        bool gacha = true;
        bool extention = true;
    };

    // The first kind, 1 to 7, whose condition holds.
    static int chooseNewsKind(const Allowed& allowed);

    // The conditions, each on its own.
    static bool hasThanks();
    static bool canPetVisitor();
    static bool hasEmptyFood();
    // Room for one more hamster, the next draw affordable and the tutorial finished.
    static bool canAffordGacha();
    // The next cage extension exists and is affordable.
    static bool canAffordExtention();
    static bool hasVisitor();
    // The master item number of the next cage extension; 0 when there is none.
    static int nextExtentionItemNo();

    NewsNotice() = delete;
};

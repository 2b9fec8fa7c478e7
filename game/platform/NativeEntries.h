#pragma once

// The native methods of the Java class NativeBridge: how the Java side calls the game.
// Results are handed to every observer of MessageManager on the calling thread, which the
// Java side keeps to the frame loop.
class NativeEntries {
public:
    // Registers "veltoEnd", "changeLodingScene", "onAdResult", "onPurchase",
    // "onRestoreFinish", "onPrepared", "onReviewResult" and "onSNSResult"; false without a
    // Java side or when the class is missing.
    static bool registerAll();
    // What "changeLodingScene" runs: the app's reload of the cage through the loading screen.
    // The loading screen lives above this layer, so the app hands it in when it starts; until
    // then the entry does nothing.
    static void setChangeLodingScene(void (*reload)());

    NativeEntries() = delete;
};

#pragma once

// Tells the player when the settings store cannot keep what they did (a full disk, a save
// folder taken away): the standard message popup, once per run of failed writes. The store
// logs the reason itself.
class SaveFailureNotice {
public:
    // Hooks the notice to the process-wide store's failed writes.
    static void install();
    static void uninstall();

    // The message key of the popup's text.
    static constexpr const char* kMessageKey = "popup_save_failed";
};

#pragma once

#include <string>

// Opens a web page in the system browser. Its failures are logged (debug priority, tag
// "BrowserLauncher"), and then nothing is opened.
class BrowserLauncher {
public:
    static void launchUrl(const std::string& url);

    BrowserLauncher() = delete;
};

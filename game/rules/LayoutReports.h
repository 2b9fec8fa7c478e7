#pragma once

#include <string>

// The usage reports the layout editor sends. Kept apart from the editor's own sources because
// the report numbering and the header's screen names share enumerator names.
class LayoutReports {
public:
    static void sendScreenView();
    static void sendFoodSet(const std::string& itemName);
    static void sendToySet(const std::string& itemName);

    LayoutReports() = delete;
};

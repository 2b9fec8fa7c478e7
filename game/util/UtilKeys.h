#pragma once

// Settings-store keys of the application shell's services, in one place.
namespace UtilKeys {

// The last configuration text that parsed, for offline starts.
constexpr const char* CONF_JSON = "conf_json";
// The app version code seen at the last start (int, default 0).
constexpr const char* OLD_VERSION = "old_version";

}  // namespace UtilKeys

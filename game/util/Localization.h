#pragma once

#include <map>
#include <string>

// The device language as the game distinguishes it.
bool isLocalizedJapan();
bool isLocalizedChinese();
// "ja", "zh" or "en".
std::string getLocalizedFolder();

// The font for text labels: the system font (empty name) for Chinese, else "uzura.ttf".
std::string getLocalizedFont();

// The language's variant of an asset path when it exists, else the Japanese one.
std::string LocalizedRes(const std::string& path);

// The message text of key from "Localizable.strings", or defaultValue.
std::string LocalizedString(const std::string& key, const std::string& defaultValue);

// Drops the loaded message table so the next lookup reads the file again (tests, --lang).
void resetLocalizedStrings();

// Parses the message file format: entries ended by ';', key and value split at '=', each piece
// trimmed of blanks and quotes; the first entry of a key wins.
std::map<std::string, std::string> parseLocalizableStrings(const std::string& text);

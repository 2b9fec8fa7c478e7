#pragma once

#include <string>
#include <vector>

// Splits text at a delimiter the way a line reader does: empty pieces between delimiters are
// kept, a delimiter at the very end gives no trailing empty piece, empty text gives no piece.
std::vector<std::string> splitUtil(const std::string& text, char delimiter);

// Every occurrence of from replaced by to, resuming after the inserted text. An empty
// from leaves the text as it is.
std::string replaceString(const std::string& text, const std::string& from, const std::string& to);

// The two characters backslash and 'n' become a real line feed.
std::string replaceKaigyoCode(const std::string& text);
std::string replaceSNSMessage(const std::string& text);

// printf into a std::string.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

#pragma once

#include <string>
#include <vector>

// Readers for the columns of the master data rows and writers for their log lines. Numbers
// are read leniently: text that is not a number reads as 0.
namespace datacolumn {

int readInt(const std::string& text);
float readFloat(const std::string& text);
// Non-zero is true.
bool readFlag(const std::string& text);

// The column split at ','.
std::vector<std::string> readTextList(const std::string& text);
std::vector<int> readIntList(const std::string& text);
std::vector<float> readFloatList(const std::string& text);
std::vector<bool> readFlagList(const std::string& text);

// The elements joined by ',' (floats as "%f", flags as 0 or 1).
std::string join(const std::vector<std::string>& values);
std::string join(const std::vector<int>& values);
std::string join(const std::vector<float>& values);
std::string join(const std::vector<bool>& values);

}  // namespace datacolumn

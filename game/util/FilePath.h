#pragma once

#include <string>

// The localized variant of an asset path; every image, layout and data file goes through it.
std::string getFilePath(const std::string& path);

// The prefix before data file names: empty, the search paths find them.
std::string getDataPath();

/*
 * Asset paths resolve through LocalizedRes; data names get no prefix.
 */
#include "game/util/FilePath.h"

#include "game/util/Localization.h"

std::string getFilePath(const std::string& path) {
    return LocalizedRes(path);
}

std::string getDataPath() {
    return std::string();
}

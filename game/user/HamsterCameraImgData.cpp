/*
 * Keeps the list of one hamster's photo paths and turns it into a stored line and back. The remove
 * methods change this list and the disk together, but they do not save the record; that is left to
 * the owner of the collection. Appending keeps the order of age.
 */
#include "game/user/HamsterCameraImgData.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "game/util/StringUtil.h"

namespace {

constexpr char kPathDelimiter = ',';

void deleteImageFile(const std::string& path) {
    // A file that is already gone is fine: the entry goes either way.
    engine::FileUtils::getInstance()->removeFile(path);
}

}  // namespace

std::unique_ptr<HamsterCameraImgData> HamsterCameraImgData::create(int hamsterId) {
    auto record = std::make_unique<HamsterCameraImgData>();
    record->hamsterId = hamsterId;
    return record;
}

std::unique_ptr<HamsterCameraImgData> HamsterCameraImgData::parse(const std::string& line) {
    const std::vector<std::string> fields = splitUtil(line, '\t');
    if (fields.size() < 2) {
        return nullptr;
    }
    auto record = create(std::atoi(fields[0].c_str()));
    // The tab splits off the id and the comma then splits the paths, so the two delimiters must
    // stay different.
    record->photos = splitUtil(fields[1], kPathDelimiter);
    return record;
}

std::string HamsterCameraImgData::toString() const {
    std::string joined;
    for (size_t i = 0; i < photos.size(); ++i) {
        if (i > 0) {
            joined += kPathDelimiter;
        }
        joined += photos[i];
    }
    // Joined as strings, not through printf, so that no byte of a path is lost.
    return std::to_string(hamsterId) + "\t" + joined;
}

int HamsterCameraImgData::getCameraImgNum() const {
    return static_cast<int>(photos.size());
}

void HamsterCameraImgData::addCameraImg(const std::string& path) {
    photos.push_back(path);
}

void HamsterCameraImgData::removeCameraImg(const std::string& path) {
    const auto found = std::find(photos.begin(), photos.end(), path);
    if (found == photos.end()) {
        return;
    }
    // The file is deleted before the erase because found points into the list and is invalid
    // afterwards. If a path is listed twice, only its first entry goes.
    deleteImageFile(*found);
    photos.erase(found);
}

void HamsterCameraImgData::removeCameraImg(int index) {
    // Checked before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= getCameraImgNum()) {
        return;
    }
    deleteImageFile(photos[static_cast<size_t>(index)]);
    photos.erase(photos.begin() + index);
}

void HamsterCameraImgData::removeAllCameraImg() {
    // The paths exist only in this list, so the files must be deleted before it is cleared.
    for (const std::string& path : photos) {
        deleteImageFile(path);
    }
    photos.clear();
}

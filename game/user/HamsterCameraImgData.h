#pragma once

#include <memory>
#include <string>
#include <vector>

// The photos saved of one hamster, oldest first, as full paths of the image files.
class HamsterCameraImgData {
public:
    static std::unique_ptr<HamsterCameraImgData> create(int hamsterId);
    // Null for an empty line or one with fewer than two fields (so a record without photos).
    static std::unique_ptr<HamsterCameraImgData> parse(const std::string& line);

    // "id<TAB>path,path…"
    std::string toString() const;

    int getCameraImgNum() const;
    void addCameraImg(const std::string& path);
    // These delete the image file as well; an unknown path or index does nothing.
    void removeCameraImg(const std::string& path);
    void removeCameraImg(int index);
    void removeAllCameraImg();

    int hamsterId = 0;
    std::vector<std::string> photos;  // a path never holds ',' or a tab
};

#pragma once

#include <string>

#include "engine/render/PixelBuffer.h"
#include "support/CageFixture.h"

class AlbumScene;
class CageCameraMode;

// CageFixture for the camera and the album: the built asset tree behind the fixture's own
// pictures (the camera's and the album's pictures and layouts come from there), the review
// prompt connected to the popups, and helpers to open the camera and read photo files.
class CameraFixture : public CageFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    MainScene* openCamera(const engine::Vec2& position = engine::Vec2::ZERO);
    CageCameraMode& camera() const;
    // Taps the visible button of a camera control pair (2026 hamster, 2027 page, 2028 whole).
    void pressControl(int onTag);
    // Where a node's middle is on screen.
    static engine::Vec2 centreOf(engine::Node* node);

    // The files of the writable directory whose names contain `part`.
    std::vector<std::string> writableFiles(const std::string& part) const;
    static engine::PixelBuffer readPng(const std::string& path);
    // The photos the store keeps for a hamster, read back from the store itself.
    std::string storedPhotos() const;

    // A small picture saved in the writable directory and kept on the hamster; its path.
    std::string keepPhoto(int hamsterId, const std::string& name,
                          const engine::Color4B& color) const;
    // Runs the album of the hamster at once; null when it was not built.
    AlbumScene* openAlbum(int hamsterId);
    AlbumScene* album() const;
};

#pragma once

// Tags, node names, pictures, texts and sizes of the album, in one place.
namespace AlbumConstants {

// --- Node tree ------------------------------------------------------------------------------
constexpr int kAlbumLayerTag = 1000007;  // the AlbumScene layer in its scene
constexpr int kBannerTag = 10000000;
constexpr int kBannerZ = 1000000;

// --- Layouts and their nodes ----------------------------------------------------------------
constexpr const char* kSceneLayout = "SceneAlbumList.csb";
constexpr const char* kCellLayout = "ItemAlbumList.csb";
constexpr const char* kNodeRoot = "root";
constexpr const char* kNodeListView = "listview";
constexpr const char* kNodeBody = "base_body";
constexpr const char* kNodeFooter = "base_footer";
constexpr const char* kNodeHamster = "img_ham";
constexpr const char* kNodeTitle = "base_title";
constexpr const char* kNodeDelete = "btn_delete";
constexpr const char* kNodeCheckBox = "chk_delete";
constexpr const char* kNodeTape = "tape";
constexpr const char* kNodePhoto = "img_album";

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kBannerPicture = "Common/banner.png";
constexpr const char* kBackgroundPicture = "Library/zukan_bg.png";
constexpr const char* kTitlePicture = "AlbumScene/album_album_name.png";
constexpr const char* kHamsterPictureFormat = "Hamster/%s";

// --- Texts ----------------------------------------------------------------------------------
constexpr const char* kNothingCheckedMessage = "album_list_delete_notarget";
constexpr const char* kDeleteCheckedMessage = "album_list_delete";

// --- Layout ---------------------------------------------------------------------------------
constexpr float kTopOffset = 145.0f;  // the list hangs this far below the top
constexpr float kFooterY = 145.0f;    // the footer's bottom edge, on every screen height
constexpr float kRowHeight = 270.0f;
constexpr float kBackgroundSpeed = 1.0f;
constexpr float kBackgroundDirection = 45.0f;
// A photo is opened by a release at most this far from the press, in x and in y.
constexpr float kClickSlop = 20.0f;
// Tape angles: -10 to +10 degrees.
constexpr int kTapeAngleRange = 21;
constexpr int kTapeAngleLowest = -10;

}  // namespace AlbumConstants

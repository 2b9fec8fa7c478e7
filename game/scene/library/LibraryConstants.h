#pragma once

// Tags, z values, pictures, layout names and timings of the hamster encyclopedia: the hamster
// list, the hamster profile and the action list of one hamster. The tutorial and the tests find
// the screens' nodes by these.
namespace LibraryConstants {

// --- Scenes ---------------------------------------------------------------------------------
constexpr int kHamListLayerTag = 1000010;
constexpr int kHamDetailLayerTag = 1000011;
constexpr int kActionListLayerTag = 1000012;
constexpr int kScreenLayerZ = 0;

// --- Common frame ---------------------------------------------------------------------------
constexpr int kBannerTag = 10000000;  // the footer ad's placeholder; the scene change removes it
constexpr int kBannerZ = 1000000;
constexpr const char* kBannerPicture = "Common/banner.png";
constexpr const char* kBackgroundPicture = "Library/zukan_bg.png";
constexpr float kBackgroundSpeed = 1.0f;
constexpr float kBackgroundDirection = 45.0f;
// The layouts hang this far below the top; their footers end this high above the bottom.
constexpr float kLayoutTopOffset = 145.0f;
constexpr float kFooterTop = 145.0f;

// --- Layout files and the names looked up in them -------------------------------------------
constexpr const char* kSceneLibraryList = "SceneLibraryList.csb";
constexpr const char* kItemLibraryList = "ItemLibraryList.csb";
constexpr const char* kSceneHamDetail = "SceneHamDetail.csb";
constexpr const char* kSceneActionList = "SceneActionList.csb";
constexpr const char* kItemActionList = "ItemActionList.csb";

constexpr const char* kNodeRoot = "root";
constexpr const char* kNodeListView = "listview";
constexpr const char* kNodeScrollView = "scrollview";
constexpr const char* kNodeContent = "content";
constexpr const char* kNodeBody = "base_body";
constexpr const char* kNodeFooter = "base_footer";
constexpr const char* kNodeDetailButton = "btn_detail";
constexpr const char* kNodeAlbumButton = "btn_albam";
constexpr const char* kNodeActionButton = "btn_action";
constexpr const char* kNodeNew = "ic_new";
constexpr const char* kNodeName = "txt_name";
constexpr const char* kNodeHamster = "img_ham";
constexpr const char* kNodeBase = "img_base";
constexpr const char* kNodeProfileBack = "img_base_1";
constexpr const char* kNodeProfileBase = "img_base_2";
constexpr const char* kNodeKind = "txt_syurui";
constexpr const char* kNodeBuild = "txt_taikaku";
constexpr const char* kNodeCharacter = "txt_seikaku";
constexpr const char* kNodeFavourite = "txt_like";
constexpr const char* kNodeCheekPouch = "txt_hobukuro";
constexpr const char* kNodeRankFormat = "rank%d";
constexpr const char* kNodeFriendlyBar = "lb_natuki";
constexpr const char* kNodeFriendlyText = "txt_natuki";
constexpr const char* kNodeNameBase = "name_base";
constexpr const char* kNodeTitle = "base_title";
constexpr const char* kNodeNumber = "txt_no";

// --- Pictures -------------------------------------------------------------------------------
constexpr const char* kHamsterFormat = "Hamster/%s";
constexpr const char* kGachaBanner = "Library/zukan_ham_gacha.png";
constexpr const char* kProfileButton = "Library/zukan_btn_profile.png";
constexpr const char* kAlbumButton = "Library/zukan_btn_album.png";
constexpr const char* kActionButton = "Library/zukan_btn_action.png";
constexpr const char* kOwnedCellBase = "Library/zukan_ham_listbase.png";
constexpr const char* kUnknownCellBase = "Library/zukan_ham_listbase_b.png";
constexpr const char* kProfileBack = "Library/zukan_profilebg.png";
constexpr const char* kProfileBase = "Library/zukan_profile_base.png";
constexpr const char* kActionListTitle = "ActionScene/acthion_listname.png";
constexpr const char* kNameForm = "Common/form.png";
constexpr const char* kNumberFont = "uzura.ttf";
// The profile's headings: pictures "heading_<key>" drawn in each language.
constexpr const char* kHeadingNodeFormat = "heading_%s";
constexpr const char* kHeadingPictureFormat = "Library/zukan_heading_%s.png";
constexpr const char* kHeadingKeys[] = {"rank", "syurui",   "taikaku", "seikaku",
                                        "like", "hobukuro", "natuki"};

// --- List geometry --------------------------------------------------------------------------
constexpr float kHamRowHeight = 290.0f;
constexpr float kHamCellY = 145.0f;
constexpr float kLeftCellX = 0.25f;  // of the row's width
constexpr float kRightCellX = 0.75f;
constexpr int kGachaBannerCell = 0;
// While the tutorial runs, the list ends this many cells after the tutorial hamster's id.
constexpr int kTutorialCellsPastHamster = 3;
constexpr float kActionRowHeight = 162.0f;
constexpr float kActionCellY = 81.0f;
constexpr float kActionColumnStep = 162.0f;
constexpr int kActionColumns = 3;
constexpr float kActionListExtraShrink = 30.0f;
// A touch that moved further than this (in x or in y) scrolled the list; it opens nothing.
constexpr float kTapSlop = 20.0f;

// --- Names ----------------------------------------------------------------------------------
constexpr const char* kUnknownName = "???";
constexpr int kNameMaxLength = 8;
// The edit box of a list cell is this much larger than the name label.
constexpr float kNameBoxExtraWidth = 50.0f;
constexpr float kNameBoxExtraHeight = 10.0f;

// --- Profile --------------------------------------------------------------------------------
constexpr int kRankStars = 5;

// --- Timings --------------------------------------------------------------------------------
constexpr float kNewMarkRefreshSeconds = 1.0f;
constexpr float kNewMarkTurnSeconds = 0.2f;
constexpr float kNewMarkPauseSeconds = 2.0f;

}  // namespace LibraryConstants

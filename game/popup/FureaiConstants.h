#pragma once

// Tags, z-orders, sizes, pictures, keys and request codes of the petting popup and the
// hamster choice before it, in one place.
namespace FureaiConstants {

// --- The petting popup (popup 23) ---------------------------------------------------------
constexpr int kBodyHeight = 638;

// Nodes on the window body.
constexpr int kNamePlateTag = 600;
constexpr int kNameLabelTag = 601;    // on the plate
constexpr int kNameEditBoxTag = 613;  // on the plate
constexpr int kBackgroundTag = 602;
constexpr int kBalloonTag = 603;
constexpr int kBalloonTextTag = 604;  // on the balloon
constexpr int kShareBarTag = 610;
constexpr int kWaitingPanelTag = 611;
constexpr int kTwitterBadgeTag = 612;
constexpr int kHeartZ = 100;
constexpr int kBodyContentZ = 1;
constexpr int kBalloonZ = 2;

// Nodes on the background.
constexpr int kHamsterTag = 605;
constexpr int kHamsterZ = 2;
constexpr int kWaitingCoverTag = 606;
constexpr int kWaitingCoverZ = 1000;
constexpr int kSeedPriceTag = 607;
constexpr int kSeedPriceZ = 1001;
constexpr int kSeedButtonTag = 609;
constexpr int kSeedButtonZ = 1002;
constexpr int kMeterTag = 2036;
constexpr int kMeterBaseTag = 2037;  // in the meter
constexpr int kMeterBarTag = 2038;   // in the meter
constexpr int kFriendlyNumberTag = 2039;

// In the waiting panel.
constexpr int kCountDownTag = 608;

// Share buttons in the share bar: their menus carry these tags, their items the popup number.
constexpr int kFacebookTag = 620;
constexpr int kInstagramTag = 621;
constexpr int kLineTag = 622;
constexpr int kTwitterTag = 623;

// Touch units.
constexpr int kStrokeUnits = 50;
constexpr int kBalloonUnits = 100;
constexpr int kBalloonStart = 99;  // the first touch replaces the greeting at once
constexpr int kSoundUnits = 25;
constexpr int kTouchBeganUnits = 10;
constexpr int kTouchMovedUnits = 1;
constexpr int kStrokesPerOpening = 5;
constexpr float kAfterPettingDelay = 3.0f;
constexpr int kHeartsPerBurst = 5;
constexpr float kCountDownSeconds = 1.0f;
constexpr int kNameMaxLength = 8;

// The post texts of the remote configuration.
constexpr const char* kSnsSection = "sns";
constexpr const char* kPostStringFormat = "post_string_%d";
constexpr int kPostStringNo = 1;

// Request codes of the posts; Twitter's lies in the range whose results pay the bonus.
constexpr int kRequestCodeFacebook = 100;
constexpr int kRequestCodeInstagram = 101;
constexpr int kRequestCodeLine = 102;
constexpr int kRequestCodeTwitter = 1003;

// Pictures and files.
constexpr const char* kNameBase = "Popup/fureai/name_base.png";
constexpr const char* kNameForm = "Common/form.png";
constexpr const char* kBackground = "Popup/fureai/fureai_bg.png";
constexpr const char* kHamsterFrameFormat = "Hamster/fureai/%s";
constexpr const char* kWaitingCover = "Popup/fureai/fureai_movie_bg.png";
constexpr const char* kSeedButton = "Popup/fureai/fureai_btnseed.png";
constexpr const char* kMeterBase = "Popup/fureai/natukimeter_base.png";
constexpr const char* kMeterValue = "Popup/fureai/natukimeter_value.png";
constexpr const char* kBalloonFormat = "Popup/fureai/fureai_fukidashi_%d.png";
constexpr const char* kFacebookIcon = "Common/icon_fb.png";
constexpr const char* kInstagramIcon = "Common/icon_instagram.png";
constexpr const char* kLineIcon = "Common/icon_line.png";
constexpr const char* kTwitterIcon = "Common/icon_tw.png";
constexpr const char* kTwitterBadge = "Common/icon_tw_bonus.png";
constexpr const char* kWaitingHamsterFormat = "Popup/fureai/fureai_timeham_%d.png";
constexpr const char* kWaitingBalloon = "Popup/fureai/fureai_timeham_fukidashi.png";
constexpr const char* kSnsPostImage = "Sns/sns_post_img.png";
constexpr const char* kSnsMovie = "Movie/hamu_movie.mp4";
constexpr const char* kHeartArmature = "HeartAnime";
constexpr const char* kHeartMovementFormat = "heart%d";

// Messages.
constexpr const char* kShortSeedMessage = "fureai_short_seed";
constexpr const char* kNeedFreeSeedMessage = "fureai_need_seed_n";
constexpr const char* kNeedGoldSeedMessage = "fureai_need_seed_g";

// --- The hamster choice (popup 24) --------------------------------------------------------
constexpr int kSelectBodyHeight = 670;
constexpr int kSelectTitleTag = 800;
constexpr const char* kSelectTitle = "Popup/fureai/fureai_title_list.png";
constexpr const char* kRowFrame = "Popup/item_frame_base.png";
constexpr const char* kRowButton = "Popup/fureai/btn_you.png";
constexpr const char* kCanNadenadeMessage = "fureai_can_nadenade";

}  // namespace FureaiConstants

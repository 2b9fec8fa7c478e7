/*
 * Turns screen and event numbers into fixed report names and passes them to GAToolBridge. Two
 * constant tables, indexed directly by the enum values, hold the wording; getScreenName() and
 * getEventNames() are the bounds-checked way into them, and the send methods drop a number that
 * they reject. For events with a placeholder in their detail format, detailKind() decides which
 * arguments buildDetail() feeds into it. The tables, the enums in the header and the switch in
 * detailKind() therefore have to be changed together. No state is kept between calls.
 */
#include "game/platform/TrackingController.h"

#include "game/platform/GAToolBridge.h"
#include "game/util/StringUtil.h"

namespace {

// The numeric value of every event report; numbers travel inside the detail text.
constexpr int kEventValue = 0;

// The row position is the _e_screen_type value: SCREEN_SHOP is 2 and finds the third row.
// Inserting or moving a row shifts the name of every later screen. Too many rows do not compile,
// but too few do, and leave null names at the end.
constexpr const char* kScreenNames[SCREEN_TYPE_COUNT] = {
    "ケージ画面",
    "めにゅう画面",
    "おみせ画面",
    "もようがえ画面",
    "カメラ画面",
    "カメラ_撮影ハム選択ポップ",
    "カメラ_アルバム保存確認ポップ",
    "カメラ_アルバム保存完了ポップ",
    "もちもの画面",
    "お礼一覧ポップ",
    "課金（黄金のタネ購入）ポップ",
    "昼夜逆転ポップ",
    "ふれあいハム選択ポップ",
    "ふれあいポップ",
    "ふれあいポップクローズ",
    "ハムずかん画面",
    "ハムずかん_しょうさい画面",
    "ハムずかん_あるばむ画面",
    "ハムずかん_あるばむ画像詳細ポップ",
    "ハムずかん_あくしょん画面",
    "ハムずかん_あくしょん画像詳細ポップ",
    "ヘルプ画面",
    "ヘルプ_あそびかた画面",
    "ヘルプ_ふれあい画面",
    "ヘルプ_カメラ画面",
    "ヘルプ_おみせ＆もちもの画面",
    "ヘルプ_ハムずかん画面",
    "ヘルプ_お礼いちらん画面",
    "ヘルプ_その他画面",
    "チュートリアル（メイン）",
    "チュートリアル（ふれあい）",
    "ローディング",
};

// Indexed by _e_event_type in the same way, with columns in the order of EventNames: category,
// action, label, detail format. A placeholder in the last column needs a matching case in
// detailKind().
constexpr TrackingController::EventNames kEvents[EVENT_TYPE_COUNT] = {
    {"ケージ画面", "課金（黄金のタネ購入）", "ポップ", ""},
    {"ケージ画面", "ハムスターケージ拡張", "ハムスターケージ拡張画面", ""},
    {"ケージ画面", "広告", "動画広告ハムタップ", ""},
    {"ケージ画面", "広告", "動画広告「はい」（再生）", ""},
    {"ケージ画面", "メニューボタン", "もようがえ", ""},
    {"ケージ画面", "メニューボタン", "おみせ", ""},
    {"ケージ画面", "メニューボタン", "ずかん", ""},
    {"ケージ画面", "広告", "動画広告「いいえ」", ""},
    {"ふれあいポップ", "名前変更", "名前変更", ""},
    {"ふれあいポップ", "ふれあい", "ふれあいリセット", ""},
    {"ふれあいポップ", "ふれあい", "ふれあい完了", ""},
    {"ふれあいポップ", "SNS投稿", "Instagram", ""},
    {"ふれあいポップ", "SNS投稿", "twitter", ""},
    {"ふれあいポップ", "SNS投稿", "Facebook", ""},
    {"ふれあいポップ", "SNS投稿", "LINE", ""},
    {"ハムずかん画面", "名前変更", "名前変更", ""},
    {"ハムずかん_詳細画面", "名前変更", "名前変更", ""},
    {"ハムずかん_あるばむ画像詳細ポップ", "SNS投稿", "Instagram", ""},
    {"ハムずかん_あるばむ画像詳細ポップ", "SNS投稿", "twitter", ""},
    {"ハムずかん_あるばむ画像詳細ポップ", "SNS投稿", "Facebook", ""},
    {"ハムずかん_あるばむ画像詳細ポップ", "SNS投稿", "LINE", ""},
    {"ハムずかん_あくしょん画像詳細ポップ", "SNS投稿", "Instagram", ""},
    {"ハムずかん_あくしょん画像詳細ポップ", "SNS投稿", "twitter", ""},
    {"ハムずかん_あくしょん画像詳細ポップ", "SNS投稿", "Facebook", ""},
    {"ハムずかん_あくしょん画像詳細ポップ", "SNS投稿", "LINE", ""},
    {"カメラ_アルバム保存完了ポップ", "SNS投稿", "Instagram", ""},
    {"カメラ_アルバム保存完了ポップ", "SNS投稿", "twitter", ""},
    {"カメラ_アルバム保存完了ポップ", "SNS投稿", "Facebook", ""},
    {"カメラ_アルバム保存完了ポップ", "SNS投稿", "LINE", ""},
    {"めにゅう画面", "各メニューボタン", "おみせ", ""},
    {"めにゅう画面", "各メニューボタン", "もようがえ", ""},
    {"めにゅう画面", "各メニューボタン", "ハムずかん", ""},
    {"めにゅう画面", "各メニューボタン", "もちもの", ""},
    {"めにゅう画面", "各メニューボタン", "カメラ", ""},
    {"めにゅう画面", "広告", "ネコ_インタースティシャル広告", ""},
    {"めにゅう画面", "広告", "上ハム_インタースティシャル広告", ""},
    {"めにゅう画面", "広告", "上ハム_ウォール広告", ""},
    {"めにゅう画面", "広告", "下ハム_インタースティシャル広告", ""},
    {"めにゅう画面", "公式LINEスタンプ", "公式LINEスタンプ", ""},
    {"めにゅう画面", "公式Twitter", "公式Twitter", ""},
    {"めにゅう画面", "自社アプリ一覧", "自社アプリ一覧", ""},
    {"めにゅう画面", "課金", "課金（黄金のタネ購入）ポップ", ""},
    {"昼夜逆転ポップ", "昼夜逆転", "昼夜逆転「はい」", ""},
    {"昼夜逆転ポップ", "昼夜逆転", "昼夜逆転「いいえ」", ""},
    {"カメラ画面", "撮影モード選択", "ハム個別", ""},
    {"カメラ画面", "撮影モード選択", "ケージ個別", ""},
    {"カメラ画面", "撮影モード選択", "ケージ全体", ""},
    {"カメラ画面", "写真撮影種類", "ハム個別撮影", ""},
    {"カメラ画面", "写真撮影種類", "ケージ個別撮影", ""},
    {"カメラ画面", "写真撮影種類", "ケージ全体撮影", ""},
    {"おみせ画面", "課金", "課金（黄金のタネ購入）ポップ", ""},
    {"おみせ画面", "ごはん購入", "ごはん購入_前", "%s_前"},
    {"おみせ画面", "ごはん購入", "ごはん購入_確定", "%s_%d個購入"},
    {"おみせ画面", "おもちゃ購入", "おもちゃ購入_前", "%s_前"},
    {"おみせ画面", "おもちゃ購入", "おもちゃ購入_確定", "%s_%d個購入"},
    {"おみせ画面", "ハムガチャ購入", "ハムガチャ購入_前", ""},
    {"おみせ画面", "ハムガチャ購入", "ハムガチャ購入_確定", "%d回目"},
    {"おみせ画面", "ケージ拡張購入", "ケージ拡張購入_前", ""},
    {"おみせ画面", "ケージ拡張購入", "ケージ拡張購入_確定", "%d回目"},
    {"おみせ画面", "ハムスターリスト", "ハムスターリスト", ""},
    {"おみせ画面", "タネ交換", "タネ交換_前", "%s_前"},
    {"おみせ画面", "タネ交換", "タネ交換_確定", "%s_確定"},
    {"課金（黄金のタネ購入）ポップ", "課金", "課金", "%s"},
    {"もちもの画面", "課金", "課金（黄金のタネ購入）ポップ", ""},
    // The action is stored with a trailing tab and sent that way.
    {"もちもの画面", "ごはん選択\t", "ごはん選択", "%s選択"},
    {"もちもの画面", "おもちゃ選択", "おもちゃ選択", "%s選択"},
    {"もようがえ画面", "ごはん配置時", "ごはん選択", "%s選択"},
    {"もようがえ画面", "おもちゃ配置時", "おもちゃ選択", "%s選択"},
    {"レビューポップ", "レビュー", "レビューする", ""},
    {"レビューポップ", "レビュー", "あとで", ""},
};

// Which of buildDetail()'s arguments an event's format takes.
enum class DetailKind { NONE, NUMBER, TEXT, TEXT_AND_NUMBER };

// Has to agree with the placeholders in kEvents: %d alone is NUMBER, %s alone is TEXT, %s before
// %d is TEXT_AND_NUMBER. An event not listed falls to NONE and gets an empty detail, even if its
// row has a format.
DetailKind detailKind(_e_event_type event) {
    switch (event) {
        case EVENT_SHOP_GACHA_BUY:
        case EVENT_SHOP_CAGE_EXTENTION_BUY:
            return DetailKind::NUMBER;
        case EVENT_SHOP_FOOD_BEFORE:
        case EVENT_SHOP_TOY_BEFORE:
        case EVENT_SHOP_EXCHANGE_BEFORE:
        case EVENT_SHOP_EXCHANGE_DONE:
        case EVENT_PURCHASE:
        case EVENT_ITEM_FOOD_SELECT:
        case EVENT_ITEM_TOY_SELECT:
        case EVENT_LAYOUT_FOOD_SET:
        case EVENT_LAYOUT_TOY_SET:
            return DetailKind::TEXT;
        case EVENT_SHOP_FOOD_BUY:
        case EVENT_SHOP_TOY_BUY:
            return DetailKind::TEXT_AND_NUMBER;
        default:
            return DetailKind::NONE;
    }
}

}  // namespace

// Negative values and SCREEN_TYPE_COUNT itself give null, so callers test the result before using
// it.
const char* TrackingController::getScreenName(_e_screen_type screen) {
    return screen >= 0 && screen < SCREEN_TYPE_COUNT ? kScreenNames[screen] : nullptr;
}

// The pointer leads into the constant table: it stays valid for the whole run and is not the
// caller's to free.
const TrackingController::EventNames* TrackingController::getEventNames(_e_event_type event) {
    return event >= 0 && event < EVENT_TYPE_COUNT ? &kEvents[event] : nullptr;
}

// EVENT_SHOP_FOOD_BUY with number 3 and text "A" gives "A_3個購入"; EVENT_SHOP_GACHA_BUY with number
// 3 gives "3回目" and ignores the text. An unknown event gives an empty string.
std::string TrackingController::buildDetail(_e_event_type event, int number,
                                            const std::string& text) {
    const EventNames* names = getEventNames(event);
    if (!names) {
        return std::string();
    }
    switch (detailKind(event)) {
        case DetailKind::NUMBER:
            return formatString(names->detailFormat, number);
        case DetailKind::TEXT:
            return formatString(names->detailFormat, text.c_str());
        case DetailKind::TEXT_AND_NUMBER:
            // The text goes first because the formats have %s before %d, the reverse of this
            // method's parameter order.
            return formatString(names->detailFormat, text.c_str(), number);
        case DetailKind::NONE:
            break;
    }
    return std::string();
}

void TrackingController::sendScreenTracking(_e_screen_type screen, const std::string& label) {
    if (const char* name = getScreenName(screen)) {
        // No separator is added: SCREEN_SHOP with label "A" is sent as "おみせ画面A", so a caller
        // wanting one puts it in the label.
        GAToolBridge::sendScreen(name + label);
    }
}

// For events without a placeholder this sends the same as the longer overload, since their format
// is empty. For the others the raw format goes out, for example "%d回目", so a report with real
// values needs the longer overload.
void TrackingController::sendEventTracking(_e_event_type event) {
    if (const EventNames* names = getEventNames(event)) {
        GAToolBridge::sendEvent(names->category, names->action, names->label, names->detailFormat,
                                kEventValue);
    }
}

void TrackingController::sendEventTracking(_e_event_type event, int number,
                                           const std::string& text) {
    if (const EventNames* names = getEventNames(event)) {
        GAToolBridge::sendEvent(names->category, names->action, names->label,
                                buildDetail(event, number, text), kEventValue);
    }
}

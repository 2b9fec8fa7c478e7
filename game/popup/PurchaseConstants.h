#pragma once

// Layout files, node names, pictures and message keys of the coin purchase popup and the
// shop's exchange tab, in one place.
namespace PurchaseConstants {

// --- Coin purchase popup ("PopupPurchase.csb", rows "ItemPurchase.csb") ------------------
constexpr const char* kPopupPurchaseLayout = "PopupPurchase.csb";
constexpr const char* kItemPurchaseLayout = "ItemPurchase.csb";
constexpr const char* kNodeClose = "btn_close";
constexpr const char* kNodeTitle = "img_title";
constexpr const char* kNodeList = "listview";
constexpr const char* kNodeSellerInfo = "btn_tokuteisyo";
constexpr const char* kNodeIcon = "icon";
constexpr const char* kNodePrice = "price";
constexpr const char* kNodeSale = "img_sale";
constexpr const char* kNodeSaleText = "txt_sale";
constexpr const char* kNodeBase = "base";

constexpr const char* kTitle = "Purchase/shop_popup_seedbuy_title.png";
constexpr const char* kSellerInfoButton = "Purchase/shop_popup_seedbuy_tokutei.png";
constexpr const char* kCloseButton = "Popup/btn_x_close.png";
constexpr const char* kPackPictureFormat = "Purchase/%s";
constexpr const char* kSaleFormat = "%d%%";
// The row backgrounds: the first three packs have their own, every other pack the plain one.
constexpr const char* kRowBases[] = {"Purchase/shop_popup_seedbuybase_1.png",
                                     "Purchase/shop_popup_seedbuybase_2.png",
                                     "Purchase/shop_popup_seedbuybase.png"};
constexpr const char* kRowBaseOther = "Purchase/shop_popup_seedbuybase2.png";
// The request code of a purchase started from the popup.
constexpr int kPurchaseRequestCode = 0;

// --- Exchange tab ------------------------------------------------------------------------
constexpr const char* kExchangeOn = "Shop/shop_btn_tab_exchange_on.png";
constexpr const char* kExchangeOff = "Shop/shop_btn_tab_exchange_off.png";

}  // namespace PurchaseConstants

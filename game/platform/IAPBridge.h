#pragma once

#include <string>

// Store billing on the Java side. The result of a purchase comes back as onPurchase.
class IAPBridge {
public:
    static void purchase(const std::string& productId, int requestCode);
    // The store's localized price text; empty without a Java side.
    static std::string getPriceText(const std::string& productId);

    IAPBridge() = delete;
};

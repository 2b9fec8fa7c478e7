#pragma once

#include <string>

// Makes every later write of one key to the settings file fail, as a full disk would, through
// a trigger set by a second connection; the store's own connection notices nothing until it
// writes that key. Removed again when the object goes.
class FailingStoreWrite {
public:
    FailingStoreWrite(const std::string& storeFile, const std::string& key);
    ~FailingStoreWrite();
    FailingStoreWrite(const FailingStoreWrite&) = delete;
    FailingStoreWrite& operator=(const FailingStoreWrite&) = delete;

    bool isArmed() const { return armed_; }

private:
    bool run(const std::string& sql) const;

    std::string storeFile_;
    bool armed_ = false;
};

/*
 * Opens a store transaction on construction and ends it exactly once, at the first commit() or
 * else in the destructor; with a null store nothing is opened and commit() returns true.
 */
#include "engine/platform/SettingsTransaction.h"

#include "engine/platform/SettingsStore.h"

namespace engine {

SettingsTransaction::SettingsTransaction() : SettingsTransaction(SettingsStore::getInstance()) {}

SettingsTransaction::SettingsTransaction(SettingsStore* store) : store_(store) {
    if (store_) {
        store_->beginTransaction();
    }
}

SettingsTransaction::~SettingsTransaction() { commit(); }

bool SettingsTransaction::commit() {
    if (ended_ || !store_) {
        return committed_;
    }
    ended_ = true;
    committed_ = store_->endTransaction();
    return committed_;
}

}  // namespace engine

/*
 * Puts two aborting triggers for one key on the settings table and drops them in the destructor,
 * over a short-lived connection each time.
 */
#include "support/FailingStoreWrite.h"

#include <sqlite3.h>

FailingStoreWrite::FailingStoreWrite(const std::string& storeFile, const std::string& key)
    : storeFile_(storeFile) {
    // The key is a test's own constant; it is quoted for the trigger's condition.
    const std::string condition = "NEW.key = '" + key + "'";
    // A write can reach SQLite as an insert or as an update, so each needs its trigger; armed_
    // holds only when both were created.
    armed_ = run("CREATE TRIGGER fail_insert BEFORE INSERT ON settings WHEN " + condition +
                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END;") &&
             run("CREATE TRIGGER fail_update BEFORE UPDATE ON settings WHEN " + condition +
                 " BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
}

FailingStoreWrite::~FailingStoreWrite() {
    run("DROP TRIGGER IF EXISTS fail_insert; DROP TRIGGER IF EXISTS fail_update;");
}

bool FailingStoreWrite::run(const std::string& sql) const {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(storeFile_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
        // Waits up to two seconds for another connection's lock instead of failing at once.
        sqlite3_busy_timeout(db, 2000);
        ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // A failed open can still leave a handle to free; closing null does nothing.
    sqlite3_close(db);
    return ok;
}

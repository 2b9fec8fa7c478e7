#pragma once

namespace engine {

class SettingsStore;

// One action's writes to the settings store, grouped: everything this thread writes to the
// store while the outermost transaction lives reaches the file in one commit when it ends, or
// not at all. Transactions nest; an inner one joins the outer one. Reads on this thread see the
// action's own writes at once; other threads see them after the commit.
//
//     engine::SettingsTransaction action;
//     user->addFreeCoinNum(-price, true);
//     user->addPossessingItemNum(itemNo, count);
//     return action.commit();  // or let the scope end
class SettingsTransaction {
public:
    // On the process-wide store.
    SettingsTransaction();
    explicit SettingsTransaction(SettingsStore* store);
    // Commits, unless commit() did already.
    ~SettingsTransaction();
    SettingsTransaction(const SettingsTransaction&) = delete;
    SettingsTransaction& operator=(const SettingsTransaction&) = delete;

    // Ends the transaction now (a second call gives the first answer). False when its commit
    // failed: then nothing of it was written and the store's write-failure handler has run. An
    // inner transaction only leaves the outer one (true).
    bool commit();

private:
    SettingsStore* store_;
    bool ended_ = false;
    bool committed_ = true;
};

}  // namespace engine

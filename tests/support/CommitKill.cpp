/*
 * Runs store work in forked child processes, so that a test can see what is left in the store's
 * files after a sudden death. Each runner closes the parent's store and player data, forks, lets
 * the child open the files on a connection of its own and turns the wait status into a result.
 * Around the runs, a test takes the contents as text to compare, or copies the database files
 * aside and back.
 */
#include "support/CommitKill.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "desktop/SaveCommand.h"
#include "engine/platform/SettingsStore.h"
#include "game/user/UserData.h"

namespace CommitKill {

namespace {

constexpr int kFinishedCode = 0;
constexpr int kNeverCode = 3;

// The type number stands in front of the value, so an INT 1 and a BOOL 1 give different texts.
// Real values are printed with six decimals; a smaller difference does not show.
std::string entryText(const engine::SettingsStore::Entry& entry) {
    switch (entry.type) {
        case engine::SettingsStore::Type::INT:
        case engine::SettingsStore::Type::BOOL:
            return std::to_string(static_cast<int>(entry.type)) + ":" +
                   std::to_string(entry.intValue);
        case engine::SettingsStore::Type::FLOAT:
        case engine::SettingsStore::Type::DOUBLE:
            return std::to_string(static_cast<int>(entry.type)) + ":" +
                   std::to_string(entry.realValue);
        case engine::SettingsStore::Type::STRING:
            return "2:" + entry.textValue;
    }
    return {};
}

// An SQLite connection must not be carried across fork(), so both runners call this before
// forking, and each child calls it again before it exits.
void closeStore() {
    UserData::destroyInstance();
    engine::SettingsStore::resetInstance();
}

}  // namespace

std::map<std::string, std::string> snapshot() {
    std::map<std::string, std::string> contents;
    for (const engine::SettingsStore::Entry& entry :
         engine::SettingsStore::getInstance()->allEntries()) {
        contents[entry.key] = entryText(entry);
    }
    closeStore();
    return contents;
}

Outcome runKilledAfterCommit(int commit, const std::function<void()>& action) {
    closeStore();
    const pid_t child = fork();
    if (child < 0) {
        return Outcome::FAILED;
    }
    if (child == 0) {
        int commits = 0;
        engine::SettingsStore::getInstance()->setCommitObserver([&commits, commit] {
            // With commit = 2 the first commit only raises the counter to 1, and the second kills
            // the process inside the observer, before the action can go on.
            if (++commits == commit) {
                // SIGKILL cannot be caught, so no destructor, flush or exit handler runs.
                kill(getpid(), SIGKILL);
            }
        });
        action();
        // Taken off before closing: a commit made by the closing itself must not be counted, and
        // the observer refers to a local variable.
        engine::SettingsStore::getInstance()->setCommitObserver(nullptr);
        closeStore();
        // _exit() leaves out the exit handlers and stdio buffers inherited from the parent. A
        // commit number of 0 or less matches no commit and ends here with kNeverCode, which the
        // parent reports as FAILED.
        _exit(commits < commit ? kFinishedCode : kNeverCode);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return Outcome::KILLED;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == kFinishedCode ? Outcome::FINISHED
                                                                     : Outcome::FAILED;
}

int runInChild(const std::function<int()>& body) {
    closeStore();
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        const int code = body();
        closeStore();
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Only the low eight bits of an exit code reach the parent, so `body` has 0 to 255 to work
    // with; 256 would arrive as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string exportOpenStore(const std::string& without) {
    std::vector<engine::SettingsStore::Entry> entries =
        engine::SettingsStore::getInstance()->allEntries();
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&without](const auto& entry) { return entry.key == without; }),
                  entries.end());
    return exportSaveJson(entries);
}

void saveFiles(const std::string& storePath, const std::string& copyPath) {
    namespace fs = std::filesystem;
    // The old copy goes first even when the source has no such file: a leftover log beside a newer
    // database would not belong to it.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(copyPath + suffix, ignored);
        if (fs::exists(storePath + suffix)) {
            fs::copy_file(storePath + suffix, copyPath + suffix, ignored);
        }
    }
}

void restoreFiles(const std::string& copyPath, const std::string& storePath) {
    saveFiles(copyPath, storePath);
}

}  // namespace CommitKill

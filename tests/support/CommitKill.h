#pragma once

#include <functional>
#include <map>
#include <string>

// Crash tests of the settings store: an action run in a child process that is killed with
// SIGKILL right after a chosen commit, and the store's contents compared before and after.
namespace CommitKill {

// The store file's contents, key by key (type and value as one text); reads the process-wide
// store and closes it again, so that a child process opens the file afresh.
std::map<std::string, std::string> snapshot();

enum class Outcome { KILLED, FINISHED, FAILED };

// Closes the process-wide store and player data, then runs `action` in a child process whose
// store kills it right after its `commit`-th commit (1 = the first). FINISHED when the action
// ended before that commit, FAILED when the child ended otherwise (a test failure in it).
Outcome runKilledAfterCommit(int commit, const std::function<void()>& action);

// Closes the process-wide store and player data, runs `body` in a child process and gives its
// exit code (what `body` returned), or -1 when it did not exit by itself.
int runInChild(const std::function<int()>& body);

// The open process-wide store's contents as `save export` prints them, without the key
// `without` when one is named; the store stays open.
std::string exportOpenStore(const std::string& without = std::string());

// The store file and its log copied to / from a folder, so each run starts from the same state.
void saveFiles(const std::string& storePath, const std::string& copyPath);
void restoreFiles(const std::string& copyPath, const std::string& storePath);

}  // namespace CommitKill

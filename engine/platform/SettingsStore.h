#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value settings store: one SQLite file in the writable directory, opened at first
// use, in WAL mode, one prepared statement per write. Every value keeps the type it was
// written with; a read of another type converts leniently (a non-number reads as 0).
//
// Writes are committed one by one, except inside a transaction (SettingsTransaction): then
// what one thread writes is held back and reaches the file in one commit when its outermost
// transaction ends, or not at all. A commit that fails leaves the file as it was and calls the
// write-failure handler.
//
// At open the file is checked (SQLite's integrity check, bounded in time). A damaged store is
// salvaged: every row that can still be read goes into a fresh store, the damaged file is kept
// aside, and salvageReport() says what was lost.
class SettingsStore {
public:
    enum class Type { INT = 0, BOOL = 1, STRING = 2, FLOAT = 3, DOUBLE = 4 };

    struct Entry {
        std::string key;
        Type type = Type::STRING;
        long long intValue = 0;  // INT and BOOL
        double realValue = 0.0;  // FLOAT and DOUBLE
        std::string textValue;   // STRING
    };

    // What a salvage at open kept and lost.
    struct SalvageReport {
        std::string asidePath;              // where the damaged file was kept
        std::vector<std::string> lostKeys;  // keys known to exist whose rows were unreadable
        bool unnamedLost = false;           // rows were lost whose keys could not be read either
        int keptKeys = 0;
    };

    static constexpr const char* kFileName = "settings.sqlite";
    // The integrity check at open gives up after this long (the store is then used as it is).
    static constexpr int kIntegrityCheckMilliseconds = 500;

    // The process-wide store in FileUtils' writable directory.
    static SettingsStore* getInstance();
    // Closes the process-wide store so that the next getInstance() opens the writable
    // directory anew (tests and the save tool switch directories).
    static void resetInstance();

    // A store on the given file; used by the process-wide instance and by tests.
    explicit SettingsStore(std::string filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Public surface: typed reads with defaults
    int getIntegerForKey(const char* key, int defaultValue = 0);
    bool getBoolForKey(const char* key, bool defaultValue = false);
    std::string getStringForKey(const char* key, const std::string& defaultValue = std::string());
    float getFloatForKey(const char* key, float defaultValue = 0.0f);
    double getDoubleForKey(const char* key, double defaultValue = 0.0);
    bool hasKey(const char* key);

    // Public surface: typed writes (each one committed at once)
    void setIntegerForKey(const char* key, int value);
    void setBoolForKey(const char* key, bool value);
    void setStringForKey(const char* key, const std::string& value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void deleteValueForKey(const char* key);
    void flush();

    // Public surface: transactions of this thread (SettingsTransaction is the way to use them)
    void beginTransaction();
    // Ends the innermost transaction; the outermost commits what it holds. False when that
    // commit failed: nothing of it was written.
    bool endTransaction();
    bool isInTransaction();

    // Public surface: what happens around commits
    // Called on the writing thread after a commit failed (the file is as it was before it).
    void setWriteFailureHandler(std::function<void()> handler);
    // Called after every commit that reached the file.
    void setCommitObserver(std::function<void()> observer);
    // The file may not grow beyond about this many bytes; a write that needs more fails as on a
    // full disk. 0 lifts the limit.
    bool setSizeLimit(long long bytes);

    // Public surface: whole-store access for the save tool
    std::vector<Entry> allEntries();
    // Writes all entries in one transaction; nothing is written when any write fails.
    bool writeEntries(const std::vector<Entry>& entries);
    // Every entry of the store file at `filePath`, read only: nothing is created, moved or
    // changed. False, with the reason, for a file that cannot be opened, fails the integrity
    // check or cannot be read whole.
    static bool readStoreFile(const std::string& filePath, std::vector<Entry>& entries,
                              std::string& error);

    // The salvage done at open, if the file was damaged; empty otherwise.
    const std::optional<SalvageReport>& salvageReport() const { return salvageReport_; }

    const std::string& filePath() const { return filePath_; }
    bool isOpen() const { return db_ != nullptr; }

private:
    // One thread's transaction: its depth and the writes it holds (nullopt: deleted).
    struct Pending {
        int depth = 0;
        std::map<std::string, std::optional<Entry>> writes;
    };

    bool open();
    bool openFile();
    void close();
    // Where the file went (empty when it could not be moved); `why` completes the log line.
    std::string moveBrokenFileAside(const char* why);
    bool isIntact();
    void salvage();
    bool readEntry(const char* key, Entry& entry);
    void write(const Entry& entry);
    void remove(const char* key);
    bool writeEntry(const Entry& entry);
    bool deleteEntry(const std::string& key);
    bool commitPending(const Pending& pending);
    Pending* pendingOfThisThread();
    void reportCommit(bool committed);

    std::string filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectStatement_ = nullptr;
    sqlite3_stmt* upsertStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    int lastError_ = 0;
    std::map<std::thread::id, Pending> pending_;
    std::function<void()> failureHandler_;
    std::function<void()> commitObserver_;
    bool inFailureHandler_ = false;
    std::optional<SalvageReport> salvageReport_;
    std::recursive_mutex mutex_;
};

}  // namespace engine

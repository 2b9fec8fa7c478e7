#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value settings store: one SQLite file in the writable directory, opened at first
// use, in WAL mode, one prepared statement per write. Every value keeps the type it was
// written with; a read of another type converts leniently (a non-number reads as 0).
class SettingsStore {
public:
    enum class Type { INT = 0, BOOL = 1, STRING = 2, FLOAT = 3, DOUBLE = 4 };

    struct Entry {
        std::string key;
        Type type = Type::STRING;
        long long intValue = 0;    // INT and BOOL
        double realValue = 0.0;    // FLOAT and DOUBLE
        std::string textValue;     // STRING
    };

    static constexpr const char* kFileName = "settings.sqlite";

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

    // Public surface: grouped writes. Every write between beginGroup and the matching
    // endGroup reaches the file in one transaction, so one player action is stored whole or
    // not at all. Groups nest; only the outermost one commits. endGroup is false when the
    // group was rolled back because one of its writes failed.
    void beginGroup();
    bool endGroup();
    bool isInGroup();

    // Holds a group for the lifetime of a scope.
    class Group {
    public:
        explicit Group(SettingsStore* store);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;

    private:
        SettingsStore* store_;
    };

    // Public surface: whole-store access for the save tool
    std::vector<Entry> allEntries();
    // Writes all entries in one transaction; nothing is written when any write fails.
    bool writeEntries(const std::vector<Entry>& entries);

    const std::string& filePath() const { return filePath_; }
    bool isOpen() const { return db_ != nullptr; }

private:
    bool open();
    bool openFile();
    void close();
    void moveBrokenFileAside();
    bool readEntry(const char* key, Entry& entry);
    bool writeEntry(const Entry& entry);

    std::string filePath_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* selectStatement_ = nullptr;
    sqlite3_stmt* upsertStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    int lastError_ = 0;
    int groupDepth_ = 0;
    bool groupFailed_ = false;
    std::recursive_mutex mutex_;
};

}  // namespace engine

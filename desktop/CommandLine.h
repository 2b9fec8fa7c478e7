#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct GameEnvironment;

// Long options ("--name value" or "--name=value"), flags ("--name") and positional arguments.
// Problems are collected as messages naming the bad argument; callers print them and exit 2.
class CommandLine {
public:
    CommandLine(const std::vector<std::string>& arguments, const std::set<std::string>& valueOptions,
                const std::set<std::string>& flagOptions);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    bool has(const std::string& name) const;
    std::optional<std::string> value(const std::string& name) const;
    const std::vector<std::string>& positional() const { return positional_; }

    // The option's value as a whole integer; sets the error when it is not one.
    std::optional<long long> integer(const std::string& name);
    void fail(const std::string& message);

    // --- The Java side's options, shared by every command that starts the game -------------
    // "--java-class-path PATH" and "--libjvm FILE" added to `valueOptions`.
    static std::set<std::string> withJavaValueOptions(std::set<std::string> valueOptions);
    // "--java-fail" and "--no-java" added to `flagOptions`.
    static std::set<std::string> withJavaFlagOptions(std::set<std::string> flagOptions);
    // Copies the Java options given into `environment`; the others keep their defaults.
    void readJavaOptions(GameEnvironment& environment) const;

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
    std::string error_;
};

#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

private:
    std::map<std::string, std::string> values_;
    std::set<std::string> flags_;
    std::vector<std::string> positional_;
    std::string error_;
};

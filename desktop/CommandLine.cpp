/*
 * Sorts the arguments into flags, valued options and positional words, using the names the caller
 * allows. The first problem is kept as the error and stops the parsing, so callers check ok()
 * before they use the results. Integer conversion can still set the error later, which calls for
 * another check after the numbers are read.
 */
#include "desktop/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "desktop/GameEnvironment.h"

namespace {

constexpr const char* kJavaClassPath = "java-class-path";
constexpr const char* kLibjvm = "libjvm";
constexpr const char* kJavaFail = "java-fail";
constexpr const char* kNoJava = "no-java";

}  // namespace

CommandLine::CommandLine(const std::vector<std::string>& arguments,
                         const std::set<std::string>& valueOptions,
                         const std::set<std::string>& flagOptions) {
    for (size_t i = 0; i < arguments.size() && ok(); ++i) {
        const std::string& argument = arguments[i];
        // Anything shorter than three characters or without the two dashes is positional,
        // including "--" alone and "-5".
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0) {
            positional_.push_back(argument);
            continue;
        }
        std::string name = argument.substr(2);
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--name=a=b" gives the value "a=b".
        if (const size_t equals = name.find('='); equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        if (flagOptions.count(name)) {
            if (inlineValue) {
                fail("--" + name + " takes no value");
            }
            flags_.insert(name);
        } else if (valueOptions.count(name)) {
            if (inlineValue) {
                values_[name] = *inlineValue;
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken as it stands, even if it begins with dashes, and the
                // loop then skips it.
                values_[name] = arguments[++i];
            } else {
                fail("--" + name + " needs a value");
            }
        } else {
            fail("unknown option --" + name);
        }
    }
}

bool CommandLine::has(const std::string& name) const {
    return flags_.count(name) > 0 || values_.count(name) > 0;
}

std::optional<std::string> CommandLine::value(const std::string& name) const {
    // Flags are not looked up here: for a given flag has() is true, yet this returns nothing.
    const auto found = values_.find(name);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<long long> CommandLine::integer(const std::string& name) {
    const std::optional<std::string> text = value(name);
    if (!text) {
        return std::nullopt;
    }
    // strtoll sets errno on overflow but does not clear it, so an old ERANGE would make a good
    // number fail.
    errno = 0;
    char* end = nullptr;
    const long long number = std::strtoll(text->c_str(), &end, 10);
    // Empty text needs its own test, as the end pointer then already stands on the terminator.
    // "12x" stops at the 'x' and is refused.
    if (text->empty() || *end != '\0' || errno == ERANGE) {
        fail("--" + name + " " + *text + ": not a whole number");
        return std::nullopt;
    }
    return number;
}

void CommandLine::fail(const std::string& message) {
    // Later messages are dropped in favour of the first.
    if (error_.empty()) {
        error_ = message;
    }
}

std::set<std::string> CommandLine::withJavaValueOptions(std::set<std::string> valueOptions) {
    valueOptions.insert({kJavaClassPath, kLibjvm});
    return valueOptions;
}

std::set<std::string> CommandLine::withJavaFlagOptions(std::set<std::string> flagOptions) {
    flagOptions.insert({kJavaFail, kNoJava});
    return flagOptions;
}

void CommandLine::readJavaOptions(GameEnvironment& environment) const {
    // All four fields are written: a path option that was not given leaves an empty string.
    environment.javaEnabled = !has(kNoJava);
    environment.javaClassPath = value(kJavaClassPath).value_or("");
    environment.libjvmPath = value(kLibjvm).value_or("");
    environment.javaFailing = has(kJavaFail);
}

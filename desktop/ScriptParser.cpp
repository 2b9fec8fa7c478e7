/*
 * Turns the text of an input script into a list of ScriptCommand values without carrying any of
 * them out. ScriptParser::parse goes through the lines, parseLine deals with blank lines, comments
 * and the raw string of `text`, and parseWords interprets the words of the rest with the help of
 * Reader. A script is taken whole or not at all: the first bad line empties the list and leaves an
 * error with its line number.
 */
#include "desktop/ScriptParser.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// Splits at any run of whitespace, so "tap  10 20" gives three words. There is no quoting: a file
// name with a space becomes two words and fails the count.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> pieces;
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        pieces.push_back(word);
    }
    return pieces;
}

bool readNumber(const std::string& word, double& value) {
    // strtod sets errno only on trouble and never clears it, so an old ERANGE would otherwise
    // spoil a good number.
    errno = 0;
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The whole word must be used up: "12px" stops at the p and is refused. isfinite turns away
    // "inf" and "nan", which strtod accepts.
    return !word.empty() && *end == '\0' && errno != ERANGE && std::isfinite(value);
}

bool readInteger(const std::string& word, long long& value) {
    errno = 0;
    char* end = nullptr;
    // Base 10 is fixed, so "010" is 10 and "0x10" is refused at the x. 9223372036854775808
    // overflows and is caught through ERANGE.
    value = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && errno != ERANGE;
}

// Reads the arguments of one command, where args[0] is its name. Each method returns false after
// setting error, so calls can be chained with && and the first failure keeps its message. It holds
// references only and must not outlive the words or the error string.
struct Reader {
    const std::vector<std::string>& args;
    std::string& error;

    // Has to succeed before the other methods run, because they index args without a bounds check.
    // expected leaves out the name: "tap 10" has two words where three are needed and gives "tap
    // takes X Y".
    bool count(size_t expected, const char* usage) {
        if (args.size() != expected + 1) {
            error = std::string(args[0]) + " takes " + usage;
            return false;
        }
        return true;
    }
    bool coordinate(size_t index, float& value) {
        double number = 0.0;
        if (!readNumber(args[index], number)) {
            error = args[0] + ": " + args[index] + " is not a coordinate";
            return false;
        }
        value = static_cast<float>(number);
        return true;
    }
    // Uses two words, index for x and index + 1 for y.
    bool point(size_t index, engine::Vec2& value) {
        return coordinate(index, value.x) && coordinate(index + 1, value.y);
    }
    bool seconds(size_t index, double& value) {
        // Zero is allowed; a negative duration is not.
        if (!readNumber(args[index], value) || value < 0.0) {
            error = args[0] + ": " + args[index] + " is not a number of seconds";
            return false;
        }
        return true;
    }
};

bool parseClock(Reader& reader, ScriptCommand& command) {
    if (!reader.count(1, "+SECONDS or UNIX_SECONDS")) {
        return false;
    }
    const std::string& value = reader.args[1];
    // The plus sign alone decides: "+60" advances the clock by 60 seconds, "1700000000" sets it. A
    // lone "+" leaves an empty word, which readInteger refuses.
    const bool relative = value[0] == '+';
    long long number = 0;
    if (!readInteger(relative ? value.substr(1) : value, number) || number < 0) {
        reader.error = "clock: " + value + " is neither +SECONDS nor UNIX_SECONDS";
        return false;
    }
    command.kind = relative ? Kind::CLOCK_ADVANCE : Kind::CLOCK_SET;
    command.number = number;
    return true;
}

// May set the kind before the arguments are checked, so after a false return the command is half
// filled and must be thrown away.
bool parseWords(const std::vector<std::string>& args, ScriptCommand& command, std::string& error) {
    Reader reader{args, error};
    const std::string& name = args[0];
    if (name == "wait") {
        command.kind = Kind::WAIT;
        return reader.count(1, "SECONDS") && reader.seconds(1, command.seconds);
    }
    if (name == "frames") {
        command.kind = Kind::FRAMES;
        if (!reader.count(1, "N")) {
            return false;
        }
        if (!readInteger(args[1], command.number) || command.number < 0) {
            error = "frames: " + args[1] + " is not a number of frames";
            return false;
        }
        return true;
    }
    if (name == "tap" || name == "down" || name == "move" || name == "up") {
        command.kind = name == "tap"    ? Kind::TAP
                       : name == "down" ? Kind::DOWN
                       : name == "move" ? Kind::MOVE
                                        : Kind::UP;
        return reader.count(2, "X Y") && reader.point(1, command.point);
    }
    if (name == "drag") {
        command.kind = Kind::DRAG;
        // Words 1 and 2 are the start, 3 and 4 the end, 5 the duration; count has made sure that
        // all five exist.
        return reader.count(5, "X1 Y1 X2 Y2 SECONDS") && reader.point(1, command.point) &&
               reader.point(3, command.to) && reader.seconds(5, command.seconds);
    }
    if (name == "key") {
        // A wrong number of words becomes an empty key, which fails the test below and so shares
        // its message. KEY_RETURN also catches unknown words for a moment, until that test refuses
        // them.
        const std::string key = args.size() == 2 ? args[1] : std::string();
        command.kind = key == "back"        ? Kind::KEY_BACK
                       : key == "backspace" ? Kind::KEY_BACKSPACE
                                            : Kind::KEY_RETURN;
        if (key != "back" && key != "backspace" && key != "return") {
            error = "key takes back, backspace or return";
            return false;
        }
        return true;
    }
    if (name == "clock") {
        return parseClock(reader, command);
    }
    if (name == "shot" || name == "dump" || name == "export") {
        command.kind = name == "shot" ? Kind::SHOT : name == "dump" ? Kind::DUMP : Kind::EXPORT;
        if (!reader.count(1, "FILE")) {
            return false;
        }
        command.text = args[1];
        return true;
    }
    if (name == "quit") {
        command.kind = Kind::QUIT;
        return reader.count(0, "nothing");
    }
    error = "unknown command " + name;
    return false;
}

}  // namespace

bool ScriptParser::parseLine(const std::string& line, int lineNumber, ScriptCommand& command,
                             std::string& error) {
    // Clears whatever the caller's command held. A blank or comment line returns true with line
    // still 0, which tells parse that there is nothing to add.
    command = ScriptCommand();
    std::string text = line;
    // getline removes only the '\n', so a script with Windows line endings still has a '\r' here,
    // which would end up in the string of `text`.
    if (!text.empty() && text.back() == '\r') {
        text.pop_back();
    }
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] == '#') {
        return true;
    }
    // The string of `text` is the rest of its line, '#' and all.
    if (text.compare(first, 4, "text") == 0 &&
        (text.size() == first + 4 || text[first + 4] == ' ' || text[first + 4] == '\t')) {
        command.kind = Kind::TEXT;
        // Skips the four letters and exactly one separator, so further spaces belong to the
        // string: "text  hi" gives " hi". A bare "text" gives an empty string.
        command.text = text.size() > first + 5 ? text.substr(first + 5) : std::string();
        command.line = lineNumber;
        return true;
    }
    // A '#' starts a comment even inside a word, so "shot a#1.png" names the file "a".
    const std::vector<std::string> args = words(text.substr(0, text.find('#')));
    if (!parseWords(args, command, error)) {
        return false;
    }
    command.line = lineNumber;
    return true;
}

ScriptParser::Result ScriptParser::parse(const std::string& text) {
    Result result;
    std::istringstream in(text);
    std::string line;
    // Skipped lines are counted too, so the numbers agree with what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        ScriptCommand command;
        std::string error;
        if (!parseLine(line, number, command, error)) {
            result.error = "line " + std::to_string(number) + ": " + error;
            // Drops the commands already read, so a caller cannot run the first part of a faulty
            // script.
            result.commands.clear();
            return result;
        }
        if (command.line != 0) {
            result.commands.push_back(command);
        }
    }
    return result;
}

#pragma once

#include <iosfwd>

class ScriptRunner;

// Runs script commands as they arrive on a stream (the standard input of `--script -`), so an
// outside driver can look at a dump before it decides the next tap. After each command it
// writes one line: "ok N" when it ran, "error N: reason" when it could not be read or carried
// out (N is the line number); the run goes on after an error. A `dump -` or `export -` prints
// its JSON between "begin N" and "end N" before its "ok N". The end of the input, `quit` or the
// end of the game ends the run.
class LiveScript {
public:
    LiveScript(ScriptRunner& runner, std::istream& in, std::ostream& out);

    // True when the input ended or said quit; false when the game ended first.
    bool run();

private:
    ScriptRunner& runner_;
    std::istream& in_;
    std::ostream& out_;
};

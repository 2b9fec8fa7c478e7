#pragma once

#include <string>

#include "engine/base/Vec2.h"

// One line of an input script, read. Coordinates are design units with the origin at the
// bottom left; files are relative to the output directory.
struct ScriptCommand {
    enum class Kind {
        WAIT,           // wait SECONDS
        FRAMES,         // frames N
        TAP,            // tap X Y
        DRAG,           // drag X1 Y1 X2 Y2 SECONDS
        DOWN,           // down X Y
        MOVE,           // move X Y
        UP,             // up X Y
        KEY_BACK,       // key back
        KEY_BACKSPACE,  // key backspace (in the focused edit box)
        KEY_RETURN,     // key return (in the focused edit box)
        CLOCK_ADVANCE,  // clock +SECONDS
        CLOCK_SET,      // clock UNIX_SECONDS
        TEXT,           // text STRING
        SHOT,           // shot FILE
        DUMP,           // dump FILE
        EXPORT,         // export FILE
        QUIT,           // quit
    };

    Kind kind = Kind::QUIT;
    int line = 0;          // 1-based line of the script
    double seconds = 0.0;  // WAIT, DRAG
    long long number = 0;  // FRAMES, CLOCK_ADVANCE, CLOCK_SET
    engine::Vec2 point;    // TAP, DOWN, MOVE, UP; DRAG's start
    engine::Vec2 to;       // DRAG's end
    std::string text;      // TEXT's string, or the file of SHOT, DUMP and EXPORT
};

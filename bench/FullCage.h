#pragma once

class UserData;

// The heaviest cage the rules allow, for the benchmarks: three pages, every position filled
// (bowls with the longest-eating food, other positions with a toy of their placement kind),
// every page fed with that food, all fifteen hamsters owned and at full friendliness. The
// records are saved; the caller sets the time of the last visit.
void fillWholeCage(UserData* user);

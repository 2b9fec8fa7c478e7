#pragma once

// The reward for the day's first Twitter post: seeds of the kind and number the remote
// configuration names, once a day, with a notice a second later.
void addTwitterInsentive();

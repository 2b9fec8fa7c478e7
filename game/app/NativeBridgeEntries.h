#pragma once

// What the Java side's native entries of NativeBridge run on the engine's thread.

// Reloads the cage through the loading screen, once the tutorial is finished; before that it
// does nothing.
void changeLodingScene();

#pragma once

#include <QtGlobal>

#include <functional>

// The computer's two clocks as the program reads them. The chart's time
// takes "now" from the universal clock and paces the clock updates and the
// animation by the steady one; tests give frozen clocks and move them
// themselves.
struct SClocks {
    // Universal time: milliseconds since 1970-01-01 00:00:00 UTC, leap
    // seconds not counted (the system's own count).
    std::function<qint64()> universalMs;
    // Milliseconds of a clock that never goes back; its zero means nothing.
    std::function<qint64()> steadyMs;
};

// The operating system's clocks.
SClocks SystemClocks();

// The clocks each new reader starts with: the system's, unless a program
// installed others for its whole run (the test programs install frozen
// ones, so that no test reads the real time by accident). A member left
// empty stands for the system's. Relies on the single UI thread.
const SClocks& DefaultClocks();
void SetDefaultClocks(SClocks clocks);

#pragma once
// Starts what the command line asked for: a file written without a window, or the first window,
// opened through the directory of windows (wiring/windows.h), which makes and connects the others.

#include "program/commandline.h"

namespace Launcher {

/** Runs the program in the mode chosen and returns its exit status. */
int run(const commandline::Options& options);

} // namespace Launcher

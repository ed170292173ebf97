#pragma once
// Starts what the command line asked for and connects the windows that do not know each other:
// the main window is made here and handed to the wiring of the windows (wiring/windows.h),
// which connects the others.

#include "program/commandline.h"

namespace Launcher {

/** Runs the program in the mode chosen and returns its exit status. */
int run(const commandline::Options& options);

} // namespace Launcher

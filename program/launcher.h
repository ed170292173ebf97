#pragma once
// Starts what the command line asked for and connects the windows that do not know each other:
// the main window's context menu opens the practice, progress, printing and settings windows,
// and those present flags in the main window. Owns the one sound player of the program.

#include "program/commandline.h"

namespace Launcher {

/** Runs the program in the mode chosen and returns its exit status. */
int run(const commandline::Options& options);

} // namespace Launcher

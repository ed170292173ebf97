#pragma once
// Helpers for the program's windows: work a window can leave until it is up, and the one rule of
// a first size. Windows are created and raised by the directory of windows (wiring/) alone.

#include <QWidget>

#include <functional>

namespace windows {

/** Runs `action` once the window has painted its first frame, for work that can wait until
 *  the window is up (a timer started at show time fires before the first frame on X11). */
void afterFirstFrame(QWidget* window, std::function<void()> action);

/** Gives a window its first size: `preferred`, cut down to the available area of the screen it
 *  opens on (less room for the window frame), and no smaller than its layout needs where the
 *  screen allows. Call before the window is shown. */
void setFirstSize(QWidget* window, QSize preferred);

} // namespace windows

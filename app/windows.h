#pragma once
// Helpers for the program's windows: work a window can leave until it is up, and a scrolled body
// for a window whose content can need more room than a small screen has. Windows are created,
// raised and given their first size by the directory of windows (wiring/) alone.

#include <QWidget>

#include <functional>

namespace windows {

/** Runs `action` once the window has painted its first frame, for work that can wait until
 *  the window is up (a timer started at show time fires before the first frame on X11). */
void afterFirstFrame(QWidget* window, std::function<void()> action);

/** Fills `window` with a frameless scroll area and returns the widget inside it, to take the
 *  window's layout: on a screen smaller than the content needs, the window still fits and
 *  scrolls. */
QWidget* scrolledBody(QWidget* window);

} // namespace windows

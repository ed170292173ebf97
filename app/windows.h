#pragma once
// The window conventions of the program: a secondary window is created when it is first opened,
// shown without modality, only brought forward while it is open, and discarded when it closes.
// There is at most one window of each class.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace windows {

/** Brings a window to the front of the window order and gives it the focus. */
void bringForward(QWidget* window);

/** Runs `action` once the window has painted its first frame, for work that can wait until
 *  the window is up (a timer started at show time fires before the first frame on X11). */
void afterFirstFrame(QWidget* window, std::function<void()> action);

/** Gives a learning window its first size: `preferred`, cut down to the available area of the
 *  screen it opens on (less room for the window frame), and no smaller than its layout needs
 *  where the screen allows. Call before the window is shown. */
void setFirstSize(QWidget* window, QSize preferred);

/** The open window of class W, or nullptr when none is open. */
template <class W> QPointer<W>& instance()
{
    static QPointer<W> window;
    return window;
}

/** Opens the one window of class W: creates and shows it, or brings the open one forward. */
template <class W> W* open()
{
    QPointer<W>& window = instance<W>();
    if (!window) {
        window = new W();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
    }
    bringForward(window);
    return window;
}

} // namespace windows

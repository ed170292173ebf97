/*
 * Opens an X connection of its own and listens for structure changes of the root's children. It
 * reports the first Damage event in a window that was both created and mapped while watched.
 * State::drain is the only place events are handled. Creation attaches a damage object, the first
 * map stamps the time, damage after the map yields the FirstFrame, and destruction forgets the
 * window. reset drops everything seen so far, and waitFirstFrame alternates draining with a poll
 * on the connection's socket until a frame arrives or the deadline passes.
 */
#include "framewatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>

#include <map>

namespace {

// Windows come and go under the watch (a damage object dies with its window): errors about
// windows that are gone are expected, not fatal.
int ignoreError(Display*, XErrorEvent*)
{
    // Returning, instead of Xlib's default handler that exits, lets the watch go on.
    return 0;
}

struct Watched
{
    Damage damage = 0;
    bool mapped = false;
    Clock::time_point mappedAt;
};

} // namespace

struct FrameWatch::State
{
    Display* display = nullptr;
    int damageEventBase = 0;
    std::map<Window, Watched> windows;

    // Handles the queued events; true once a mapped window has been drawn into.
    bool drain(FirstFrame& frame)
    {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == CreateNotify) {
                const Window window = event.xcreatewindow.window;
                // NonEmpty reporting sends one event when damage becomes non-empty and no more
                // until it is subtracted.
                windows[window].damage = XDamageCreate(display, window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify) {
                auto found = windows.find(event.xmap.window);
                // Windows not seen being created are absent from the map and ignored. Only the
                // first map is stamped.
                if (found != windows.end() && !found->second.mapped) {
                    found->second.mapped = true;
                    found->second.mappedAt = now;
                }
            } else if (event.type == damageEventBase + XDamageNotify) {
                const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                auto found = windows.find(damage->drawable);
                if (found == windows.end())
                    continue;
                // Subtracting even before the map means drawing done while unmapped does not
                // suppress the report after the map.
                XDamageSubtract(display, damage->damage, None, None);
                if (found->second.mapped) {
                    // Remaining events stay queued, and the next drain picks them up.
                    frame = {found->first, found->second.mappedAt, now};
                    return true;
                }
            } else if (event.type == DestroyNotify) {
                // Its damage object went with it.
                windows.erase(event.xdestroywindow.window);
            }
        }
        return false;
    }
};

FrameWatch::FrameWatch() : m_state(std::make_unique<State>())
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &m_state->damageEventBase, &errorBase)) {
        XCloseDisplay(display);
        return;
    }
    m_state->display = display;
    XSetErrorHandler(ignoreError);
    // Root substructure events are the create, map and destroy notifications of top-level windows.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
}

FrameWatch::~FrameWatch()
{
    if (m_state->display)
        XCloseDisplay(m_state->display);
}

bool FrameWatch::ok() const
{
    return m_state->display != nullptr;
}

void FrameWatch::reset()
{
    if (!ok())
        return;
    // Draining first means windows whose creation was already queued are handled and then
    // forgotten too.
    FirstFrame ignored;
    m_state->drain(ignored);
    for (auto& [window, watched] : m_state->windows) {
        if (watched.damage)
            XDamageDestroy(m_state->display, watched.damage);
    }
    m_state->windows.clear();
    XSync(m_state->display, False);
}

std::optional<FirstFrame> FrameWatch::waitFirstFrame(Clock::time_point deadline)
{
    if (!ok())
        return std::nullopt;
    FirstFrame frame;
    pollfd connection{ConnectionNumber(m_state->display), POLLIN, 0};
    for (;;) {
        // Sends queued requests, such as damage subtractions, before waiting.
        XFlush(m_state->display);
        if (m_state->drain(frame))
            return frame;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // The time left is truncated to whole ms, so a deadline under 1 ms away ends the wait.
        if (left.count() <= 0)
            return std::nullopt;
        poll(&connection, 1, int(left.count()));
    }
}

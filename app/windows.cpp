#include "app/windows.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>

namespace windows {

namespace {

// Watches a window for its first paint and then runs an action, once, after the frame is out.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget* window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Paint) {
            m_window->removeEventFilter(this);
            // The frame is painted and shown when control is back in the event loop.
            QTimer::singleShot(0, m_window, std::move(m_action));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_window;
    std::function<void()> m_action;
};

} // namespace

void afterFirstFrame(QWidget* window, std::function<void()> action)
{
    new FirstFrameWatch(window, std::move(action));
}

void setFirstSize(QWidget* window, QSize preferred)
{
    // Room for the title bar and borders that the window manager adds around the window.
    constexpr QSize kFrame(16, 48);
    const QScreen* screen = window->screen();
    if (!screen) {
        window->resize(preferred);
        return;
    }
    const QSize room = screen->availableGeometry().size() - kFrame;
    window->resize(preferred.boundedTo(room).expandedTo(window->minimumSizeHint().boundedTo(room)));
}

} // namespace windows

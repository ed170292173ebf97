#include "app/windows.h"

#include <QEvent>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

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

QWidget* scrolledBody(QWidget* window)
{
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("windowScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The controls inside take the focus, never the area around them.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("windowBody"));
    scroll->setWidget(body);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return body;
}

} // namespace windows

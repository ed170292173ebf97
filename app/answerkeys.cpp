#include "app/answerkeys.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace answerkeys {

namespace {

// The key codes of the top row's keys 1 to 4 under X11. Wayland's compositors send the kernel's
// key codes (KEY_1 is 2), which Qt hands on shifted by the same 8 that X11 adds, so they match.
constexpr quint32 kTopRowOne = 10;
constexpr int kTopRowKeys = 4;

bool sendsKeyCodes(const QString& platform)
{
    return platform == QStringLiteral("xcb") || platform.startsWith(QStringLiteral("wayland"));
}

} // namespace

int choiceNumber(const QKeyEvent& event, int count, const QString& platform)
{
    int number = 0;
    const quint32 code = event.nativeScanCode();
    if (sendsKeyCodes(platform) && code >= kTopRowOne && code < kTopRowOne + kTopRowKeys)
        number = int(code - kTopRowOne) + 1;
    else if (event.key() >= Qt::Key_1 && event.key() <= Qt::Key_9)
        number = event.key() - Qt::Key_0; // the keypad, or a digit where the place is unknown
    return number >= 1 && number <= count ? number : 0;
}

int choiceNumber(const QKeyEvent& event, int count)
{
    return choiceNumber(event, count, QGuiApplication::platformName());
}

} // namespace answerkeys

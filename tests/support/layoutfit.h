#pragma once
// Checks that a window's texts fit: every visible label shows all of its text (a wrapped one is
// tall enough for its lines at its width), every visible button is wide enough for its text, and
// the window lies inside the screen's available area.

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QWidget>

/** What does not fit in `window`, one line each; empty when everything fits. `onScreen` also
 *  asks that the window lie inside the screen's available area. */
inline QStringList clippedTexts(QWidget* window, bool onScreen = true)
{
    QStringList problems;
    auto name = [](const QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        QString plain = label->text();
        plain.remove(QLatin1Char('&'));
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height())
                problems << QStringLiteral("%1: %2 px high, needs %3: %4")
                                .arg(name(label))
                                .arg(label->height())
                                .arg(needed)
                                .arg(label->text());
            // A single word longer than the line is cut even when wrapped.
            for (const QString& word : plain.split(QRegularExpression(QStringLiteral("\\s+"))))
                if (metrics.horizontalAdvance(word) > room.width())
                    problems << QStringLiteral("%1: the word \"%2\" is wider than %3 px")
                                    .arg(name(label), word)
                                    .arg(room.width());
        } else {
            const QSize needed = metrics.size(0, plain);
            if (needed.width() > room.width() || needed.height() > room.height())
                problems << QStringLiteral("%1: %2x%3 px, needs %4x%5: %6")
                                .arg(name(label))
                                .arg(room.width())
                                .arg(room.height())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(label->text());
        }
    }
    // Nothing stands partly outside the window (a button below its bottom edge).
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow() ||
            (!qobject_cast<QLabel*>(widget) && !qobject_cast<QAbstractButton*>(widget)))
            continue;
        const QRect place(widget->mapTo(window, QPoint()), widget->size());
        if (!window->rect().contains(place))
            problems << QStringLiteral("%1 lies outside the window").arg(name(widget));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        QString plain = button->text();
        plain.remove(QLatin1Char('&'));
        const int needed = QFontMetrics(button->font()).horizontalAdvance(plain) +
                           (button->icon().isNull() ? 0 : button->iconSize().width());
        if (needed > button->width())
            problems << QStringLiteral("%1: %2 px wide, needs %3: %4")
                            .arg(name(button))
                            .arg(button->width())
                            .arg(needed)
                            .arg(button->text());
    }
    const QRect available = window->screen()->availableGeometry();
    if (onScreen && !available.contains(window->frameGeometry()))
        problems << QStringLiteral("the window (%1,%2 %3x%4) is outside the screen's %5x%6")
                        .arg(window->frameGeometry().x())
                        .arg(window->frameGeometry().y())
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height())
                        .arg(available.width())
                        .arg(available.height());
    return problems;
}

#pragma once
// What the settings dialogs share: naming a control for tests and screen readers at once, the
// room the window manager takes around a dialog, kept free when a first size is cut to the
// screen, and the Close button.

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QWidget>

namespace dialogparts {

/** Room for the title bar and borders that the window manager adds around a dialog. */
inline constexpr QSize kFrame(16, 48);

/** `size` cut to the available area of `dialog`'s screen, room for its frame kept. */
inline QSize withinScreen(const QWidget& dialog, QSize size)
{
    if (const QScreen* where = dialog.screen())
        size = size.boundedTo(where->availableGeometry().size() - kFrame);
    return size;
}

/** `widget` with its object name and accessible name set. */
template <class W> W* named(W* widget, const char* objectName, const QString& accessibleName)
{
    widget->setObjectName(QLatin1String(objectName));
    widget->setAccessibleName(accessibleName);
    return widget;
}

/** A Close button for `dialog`, its default button (Enter), that rejects it. */
inline QDialogButtonBox* closeButtons(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("close"));
    close->setAccessibleName(QCoreApplication::translate("PreferencesDialog", "Close"));
    close->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

} // namespace dialogparts

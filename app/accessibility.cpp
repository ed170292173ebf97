#include "app/accessibility.h"

#include "app/imagecontrol.h"
#include "app/labels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace accessibility {

namespace {

QString translated(const char* text)
{
    return QCoreApplication::translate("accessibility", text);
}

// What a window said a widget is: a button with its press, or a graphic with its description.
// It is a child of the widget, so that it goes with it.
class Behaviour : public QObject
{
    Q_OBJECT
public:
    explicit Behaviour(QWidget* widget) : QObject(widget) {}

    std::function<void()> press;
    QString description;
};

Behaviour* behaviourOf(QObject* object)
{
    return object->findChild<Behaviour*>(QString(), Qt::FindDirectChildrenOnly);
}

Behaviour* makeBehaviour(QWidget* widget)
{
    Behaviour* behaviour = behaviourOf(widget);
    return behaviour ? behaviour : new Behaviour(widget);
}

// The program's own widgets. What they are is asked each time, since a window may mark a widget
// after screen readers first met it, and a picture becomes a button when a window listens to it.
class WidgetInterface : public QAccessibleWidget
{
public:
    enum class Kind { Picture, Label, Plain };

    WidgetInterface(QWidget* widget, Kind kind) : QAccessibleWidget(widget), m_kind(kind) {}

    QAccessible::Role role() const override
    {
        if (const Behaviour* behaviour = behaviourOf(widget()))
            return behaviour->press ? QAccessible::Button : QAccessible::Graphic;
        switch (m_kind) {
        case Kind::Picture:
            return picture()->isClickable() ? QAccessible::Button : QAccessible::Graphic;
        case Kind::Label:
            return QAccessible::StaticText;
        case Kind::Plain:
            break;
        }
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        QWidget* w = widget();
        const QAccessible::Role r = role();
        if (t == QAccessible::Description && r == QAccessible::Graphic &&
            w->accessibleDescription().isEmpty()) {
            if (const Behaviour* behaviour = behaviourOf(w))
                return behaviour->description;
            return picture()->flag() >= 0
                       ? translated(QT_TRANSLATE_NOOP("accessibility", "A flag"))
                       : translated(QT_TRANSLATE_NOOP("accessibility", "A picture"));
        }
        if (r == QAccessible::StaticText)
            return labelText(t);
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (pressable())
            return {pressAction()};
        return role() == QAccessible::Graphic ? QStringList{} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (const Behaviour* behaviour = behaviourOf(widget())) {
            pressLater(widget(), behaviour->press);
            return;
        }
        ImageControl* control = picture();
        pressLater(control, [control] { control->click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    ImageControl* picture() const { return static_cast<ImageControl*>(widget()); }

    bool pressable() const { return role() == QAccessible::Button; }

    // A label's text is its name, or its value (and description) when it has a name.
    QString labelText(QAccessible::Text t) const
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Value:
            return label->text();
        case QAccessible::Description:
            // Read with the name by screen readers that do not read a label's value.
            if (label->accessibleDescription().isEmpty() && !label->accessibleName().isEmpty())
                return label->text();
            break;
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }

    Kind m_kind;
};

// Whether Qt knows the widget only as a plain QWidget: the first of its classes that is Qt's own.
bool isPlainWidget(const QWidget* widget)
{
    const QMetaObject* meta = widget->metaObject();
    while (meta && !QByteArray(meta->className()).startsWith('Q'))
        meta = meta->superClass();
    return meta == &QWidget::staticMetaObject;
}

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // One interface for the object, chosen at its own class rather than a base class.
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    using Kind = WidgetInterface::Kind;
    if (qobject_cast<ImageControl*>(widget))
        return new WidgetInterface(widget, Kind::Picture);
    if (qobject_cast<labels::Label*>(widget))
        return new WidgetInterface(widget, Kind::Label);
    // Widgets Qt knows only as QWidget: windows, and the few a window marks (outlines, lamps).
    if (isPlainWidget(widget) || behaviourOf(widget))
        return new WidgetInterface(widget, Kind::Plain);
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setPressAction(QWidget* widget, std::function<void()> press)
{
    install();
    makeBehaviour(widget)->press = std::move(press);
}

void setGraphic(QWidget* widget, const QString& description)
{
    install();
    Behaviour* behaviour = makeBehaviour(widget);
    behaviour->press = nullptr;
    behaviour->description = description;
}

void announceTextChange(QLabel* label)
{
    // A label without a name of its own is named by its text.
    if (label->accessibleName().isEmpty()) {
        QAccessibleEvent name(label, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        return;
    }
    QAccessibleValueChangeEvent value(label, label->text());
    QAccessible::updateAccessibility(&value);
    QAccessibleEvent description(label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

void pressLater(QWidget* widget, std::function<void()> action)
{
    // A press arrives as a call from the screen reader, which waits for the answer: it is
    // answered first, and the press then acts as a click would, from the event loop.
    QTimer::singleShot(0, widget, [widget, action = std::move(action)] {
        if (widget->isVisible() && widget->isEnabled())
            action();
    });
}

} // namespace accessibility

#include "accessibility.moc"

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

// A control that is a push button while it can be pressed and a graphic otherwise.
class ControlInterface : public QAccessibleWidget
{
public:
    explicit ControlInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty() &&
            !pressable())
            return graphicDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return pressable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && pressable())
            press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    virtual bool pressable() const = 0;
    virtual void press() = 0;
    virtual QString graphicDescription() const = 0;
};

// A widget that a window marked with setPressAction() or setGraphic().
class MarkedInterface : public ControlInterface
{
public:
    using ControlInterface::ControlInterface;

protected:
    bool pressable() const override
    {
        const Behaviour* behaviour = behaviourOf(widget());
        return behaviour && behaviour->press;
    }
    void press() override
    {
        if (Behaviour* behaviour = behaviourOf(widget()))
            pressLater(widget(), behaviour->press);
    }
    QString graphicDescription() const override
    {
        const Behaviour* behaviour = behaviourOf(widget());
        return behaviour ? behaviour->description : QString();
    }
};

// The picture control: a button while anything listens to its click.
class PictureInterface : public ControlInterface
{
public:
    using ControlInterface::ControlInterface;

protected:
    ImageControl* control() const { return static_cast<ImageControl*>(widget()); }
    bool pressable() const override { return control()->isClickable(); }
    void press() override
    {
        ImageControl* c = control();
        pressLater(c, [c] { c->click(); });
    }
    QString graphicDescription() const override
    {
        return control()->flag() >= 0 ? translated("A flag") : translated("A picture");
    }
};

// A label of a layout table: its text is its name, or its value when the label has a name.
class LabelInterface : public QAccessibleWidget
{
public:
    explicit LabelInterface(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* label = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        case QAccessible::Value:
            return label->text();
        case QAccessible::Description:
            // Read out with the name by screen readers that do not read a label's value.
            if (label->accessibleDescription().isEmpty() && !label->accessibleName().isEmpty())
                return label->text();
            break;
        default:
            break;
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // One interface for the object, chosen at its own class rather than a base class.
    if (!object || !object->isWidgetType() ||
        className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (behaviourOf(widget))
        return new MarkedInterface(widget);
    if (qobject_cast<ImageControl*>(widget))
        return new PictureInterface(widget);
    if (qobject_cast<labels::Label*>(widget))
        return new LabelInterface(widget);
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
    // A label without a name of its own is named by its text; QLabel announces that change.
    if (label->accessibleName().isEmpty())
        return;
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
